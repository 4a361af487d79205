/*
 * Sets up how the people of the streets sound and what follows each of their animations. Most
 * constructors pair start reactions, which play a voice, with completion reactions, which return
 * to an idle. Some endings also carry the story on: they mark a person as spoken to, bring the
 * receptionist to her desk and open the second room, or take Elliot out of the scene. Elliot alone
 * also changes frame by frame, through a material value.
 */
#include "chapters/ch07_08/street/street_people.h"

#include "chapters/ch07_08/city/hologram.h"
#include "core/scene_controller.h"
#include "heroes/weighted_idle.h"
#include "interface/dialogue_mgr.h"
#include "platform/audio/audio.h"
#include "platform/skeleton/skeleton.h"

namespace {

/// The story's sound sections in which these are heard.
constexpr int kLowerStreetSection = 2;
constexpr int kUpperStreetSection = 3;
constexpr int kBlockSection = 7;
constexpr int kFatWoman = 8110;
constexpr int kIceCreamHidden = 82021;

}  // namespace

// The section is read each time the reaction runs, so one listener falls silent or is heard again
// as the story moves. The sound's name is kept as a pointer and must outlive the listener, as a
// literal does.
Reaction CityBystander::SoundInSection(const char* sound, int section) {
    return [=, this] {
        if (SceneController::Get().soundSection == section) Audio::Play(sound, Position());
    };
}

// Subclasses supply just the voice; one sound serves all four talk animations and is heard in the
// upper street's section.
ChattyBystander::ChattyBystander(const char* voice) {
    OnAnimationStart({
        {{"talk03", "talk02", "talk_yes", "talk_no"}, SoundInSection(voice, kUpperStreetSection)},
    });
    OnAnimationComplete({
        {{"stay", "stay_eyeblink", "stay_02"}, ThenIdle()},
        // They turn back to face the way they stand.
        {{"talk03", "talk02", "talk_yes", "talk_no"}, FaceRight(), ThenIdle()},
    });
}

// Draws from the talk states by their own weights, apart from the idle ones, so both lists must
// match in order.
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
    // Of her three talk animations, "talk_yes" alone marks her as spoken to, and it does so when
    // it ends, not when it starts.
    OnAnimationComplete({
        {{"stay", "stay_eyeblink", "talk02", "talk03"}, ThenIdle()},
        {"talk_yes", [this] { hasInteracted = true; }, ThenIdle()},
    });
}

FatWomanAnimationStateListener::FatWomanAnimationStateListener() {
    OnAnimationStart({
        {"stay_dustoff", SoundInSection("FatWomanFlap", kLowerStreetSection)},
        {"stay_randem", SoundInSection("FatWomanAkimbo", kLowerStreetSection)},
        {{"talk02", "talk03"}, SoundHere("FatWomanTalk1")},
        {"callicecream", SoundHere("FatWomanMakIcecrem")},
    });
    // Either talk marks her as spoken to once it has played to its end. No reaction to the end of
    // "callicecream" is set here.
    OnAnimationComplete({
        {{"stay", "stay_eyeblink", "stay_dustoff", "stay_randem", "geticeream"}, ThenIdle()},
        {{"talk02", "talk03"}, [this] { hasInteracted = true; }, ThenIdle()},
    });
    // Fired from within an animation, so her line appears at that moment and not at the
    // animation's start or end.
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
        {{"sit_stay", "sit_stay2", "sit_talk", "sit_talk2"}, ThenIdle()},
    });
}

ReceptionistListener::ReceptionistListener() {
    OnAnimationStart({
        {{"salute2", "talk01", "patpat"}, SoundInSection("ReceptionistTalk", kBlockSection)},
        {"climbup", SoundHere("ReceptionistClimbUp")},
    });
    OnAnimationComplete({
        {{"stay", "stay2", "patpat", "talk01", "talk02", "salute2", "surprised"},
         [this] { ChangeToState(RandomIdleState(), 0, true); }},
        {"climbup", [this] { ClimbedUp(); }},
    });
}

// Makes the place reached by the climb her real one. The bone is read before the owner moves,
// because moving the owner would carry the bone along and give a wrong place. Its x and z are
// kept, while the height is set to the fixed -76.16. Then her rotation is cleared, she idles, and
// the intro and the second room's field are opened.
void ReceptionistListener::ClimbedUp() {
    constexpr float kAtHerDesk = -76.16f;
    constexpr int kSecondRoom = 8303;
    const Vec3 bone = m_Animation->BoneInWorld("bone12");
    Owner().SetPosition({bone.x, kAtHerDesk, bone.z});
    Owner().SetLocalRotation(Vec3(0));
    ChangeToState(RandomIdleState(), 0, true);
    intro->SetActive(true);
    SceneController::Get().SetInteractiveFieldByID(kSecondRoom, true);
}

// Needs a HologramControl on the same object, which is started anew at each "talk02". The last
// talk ends in its own loop, "lasttalk_stay", and not in the weighted idles. After standing up she
// is just flipped; no next state is chosen here.
ZeeListener::ZeeListener() {
    OnAnimationStart({
        {"talk02", [this] { Sibling<HologramControl>()->StartHologram(); }},
        {"stay02", SoundAttached("ZeeHatOff")},
    });
    OnAnimationComplete({
        {{"lasttalk_talk", "lasttalk"}, FaceRight(), ThenLoop("lasttalk_stay")},
        {{"talk02", "talk03", "stay", "stay02"}, ThenIdle()},
        {"sit_changtostand", [this] { m_Animation->flipX = true; }},
    });
}

ElliotListener::ElliotListener() {
    OnAnimationStart({
        {{"talk02", "talk_no", "talk03"}, SoundHere("ElliotTalk")},
    });
    // The end of "start" switches his whole object off, while his talks return to "stay".
    OnAnimationComplete({
        {{"talk02", "talk_no", "talk03"}, ThenLoop("stay")},
        {"start", [this] { Owner().SetActive(false); }},
    });
}

// Sets the threshold to 0 before the first Step, so the material does not begin with a leftover
// value.
void ElliotListener::OnStart() {
    ReactingListener::OnStart();
    WriteTo(m_Animation->material);
    m_Animation->material.SetFloat("_Threshold", 0);
}

// The curve is read at the seconds gathered so far: after two frames of 0.1 s, at 0.2. The time is
// not reset here, so the curve is followed once.
void ElliotListener::Step() {
    m_Time += Time::Delta();
    m_Animation->material.SetFloat("_Threshold", curve.Evaluate(m_Time));
}

VandriverListener::VandriverListener() {
    OnAnimationStart({
        {"carrybox",
         [this] {
             if (SceneController::Get().soundSection == kUpperStreetSection)
                 Audio::Play("VandriverMoveBox", Position());
         }},
    });
    // The next state is the one that has just ended, so the change is forced to start it over.
    // Each round runs the start reaction afresh and so checks the sound section again.
    OnAnimationComplete({
        {"carrybox", [this] { ForceChangeToState("carrybox", Track()); }},
    });
}

GreenRobotListener::GreenRobotListener() {
    OnAnimationStart({
        {"stay_random", SoundHere("LajicheTalk")},
    });
    // Goes back to "stay" after its random animation; nothing here starts that animation again by
    // itself.
    OnAnimationComplete({
        {"stay_random", ThenLoop("stay")},
    });
}
