#include "chapters/ch07_08/street/street_people.h"

#include "core/scene_controller.h"
#include "heroes/weighted_idle.h"
#include "interface/dialogue_mgr.h"
#include "platform/audio/audio.h"

namespace {

/// The story's sound sections in which these are heard.
constexpr int kLowerStreetSection = 2;
constexpr int kUpperStreetSection = 3;
constexpr int kFatWoman = 8110;
constexpr int kIceCreamHidden = 82021;

}  // namespace

std::string CityBystander::RandomIdleState() const {
    return DrawIdle(idleState, idleWeight);
}

Reaction CityBystander::Idle() {
    return [this] { ChangeToState(RandomIdleState(), Track(), true); };
}

Reaction CityBystander::SoundInSection(const char* sound, int section) {
    return [=, this] {
        if (SceneController::Get().soundSection == section) Audio::Play(sound, Position());
    };
}

ChattyBystander::ChattyBystander(const char* voice) {
    OnAnimationStart({
        {{"talk03", "talk02", "talk_yes", "talk_no"}, SoundInSection(voice, kUpperStreetSection)},
    });
    OnAnimationComplete({
        {{"stay", "stay_eyeblink", "stay_02"}, Idle()},
        // They turn back to face the way they stand.
        {{"talk03", "talk02", "talk_yes", "talk_no"}, FaceRight(), Idle()},
    });
}

std::string ChattyBystander::RandomTalkState() const {
    return DrawIdle(talkState, talkWeight);
}

void ChattyBystander::ChangeIdle() {
    ChangeToState(RandomIdleState(), 0, true);
}

BlackGirlAnimationStateListener::BlackGirlAnimationStateListener() {
    OnAnimationStart({
        {"talk_yes", SoundAttached("BlackGirlTalk1")},
        {"talk02", SoundAttached("BlackGirlTalk2")},
        {"talk03", SoundAttached("BlackGirlTalk3")},
    });
    OnAnimationComplete({
        {{"stay", "stay_eyeblink", "talk02", "talk03"}, Idle()},
        {"talk_yes", [this] { hasInteracted = true; }, Idle()},
    });
}

FatWomanAnimationStateListener::FatWomanAnimationStateListener() {
    OnAnimationStart({
        {"stay_dustoff", SoundInSection("FatWomanFlap", kLowerStreetSection)},
        {"stay_randem", SoundInSection("FatWomanAkimbo", kLowerStreetSection)},
        {{"talk02", "talk03"}, SoundHere("FatWomanTalk1")},
        {"callicecream", SoundHere("FatWomanMakIcecrem")},
    });
    OnAnimationComplete({
        {{"stay", "stay_eyeblink", "stay_dustoff", "stay_randem", "geticeream"}, Idle()},
        {{"talk02", "talk03"}, [this] { hasInteracted = true; }, Idle()},
    });
    OnEvent({
        {"hide_icecream",
         [] {
             DialogueMgr::Get()->AddDialogue(kFatWoman, kIceCreamHidden,
                                             {.boneName = "face", .locType = LocationType::LeftTop});
         }},
    });
}

HeadsetBoyConsoleAnimationStateListener::HeadsetBoyConsoleAnimationStateListener() {
    OnAnimationStart({
        {"sit_talk", SoundAttached("HeadSetBoyTalk1")},
        {"sit_talk2", SoundAttached("HeadSetBoyTalk2")},
    });
    OnAnimationComplete({
        {{"sit_stay", "sit_stay2", "sit_talk", "sit_talk2"}, Idle()},
    });
}

VandriverListener::VandriverListener() {
    OnAnimationStart({
        {"carrybox",
         [this] {
             if (SceneController::Get().soundSection == kUpperStreetSection)
                 Audio::Play("VandriverMoveBox", Position());
         }},
    });
    OnAnimationComplete({
        {"carrybox", [this] { ForceChangeToState("carrybox", Track()); }},
    });
}

GreenRobotListener::GreenRobotListener() {
    OnAnimationStart({
        {"stay_random", SoundHere("LajicheTalk")},
    });
    OnAnimationComplete({
        {"stay_random", ThenLoop("stay")},
    });
}
