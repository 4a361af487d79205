/*
 * Ties each prop's clips to what follows them: the constructors register reactions to a clip's
 * start, its end or an event inside it, and these play a sound, start an effect or lead to a
 * resting state. The two picture screens also count stages, and ChangeStage picks the next clip
 * from that count. Their counters are separate, so the two screens keep step only if both are
 * changed together.
 */
#include "chapters/ch03/lab_props.h"

#include <utility>
#include "interaction/skeleton_animation.h"

#include "core/ids.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio.h"

namespace {

/// The machine whose start is heard for all four.
constexpr int kLoudMachine = 45;
constexpr const char* kFactory = "amb_factory";

/// The next of three pictures, round and round.
template <std::size_t N>
void ShowNext(ReactingListener& screen, int& stage, const char* const (&pictures)[N]) {
    // The stage is the index of the clip to play now, and it moves on afterwards. With three
    // pictures, stage 2 plays the third clip and (2 + 1) % 3 brings it back to 0.
    screen.ChangeToState(pictures[stage]);
    stage = (stage + 1) % int(N);
}

// Each clip ends on the following picture: "p1" comes to rest in "p2_stay", from which "p2" then
// starts. The order here must match the chain in the constructor, or the picture would jump.
constexpr const char* kPictures[] = {"p1", "p2", "p3"};
constexpr const char* kControlPictures[] = {"mp1", "mp2", "mp3"};

}  // namespace

JamieScreen_AnimationStateListener::JamieScreen_AnimationStateListener() {
    OnAnimationComplete({
        {"p1", Then("p2_stay"),
         [this] {
             // The exchange sets the flag and returns its old value, so the remark comes only when
             // the flag was still false, although the clip ends again on every round.
             if (!std::exchange(talkDialogue1, true)) Bubble(kKyo, 30131)();
         }},
        {"p2", Then("p3_stay"),
         [this] {
             if (!std::exchange(talkDialogue2, true)) Bubble(kKyo, 30132)();
         }},
        {"p3", Then("p1_stay")},
    });
}

void JamieScreen_AnimationStateListener::ChangeStage() {
    ShowNext(*this, stage, kPictures);
}

JamieScreenController_AnimationStateListener::JamieScreenController_AnimationStateListener() {
    OnAnimationComplete({
        {"mp1", Then("mp2_stay")},
        {"mp2", Then("mp3_stay")},
        {"mp3", Then("mp1_stay")},
    });
}

void JamieScreenController_AnimationStateListener::ChangeStage() {
    ShowNext(*this, stage, kControlPictures);
}

Screen_AnimationStateListener::Screen_AnimationStateListener() {
    OnAnimationComplete({{"on", ThenLoop("stay")}});
}

void Screen_AnimationStateListener::OnStart() {
    ReactingListener::OnStart();
    // The base class starts first, while the object is still active; after that the screen stays
    // hidden until other code activates it.
    Owner().SetActive(false);
}

HelpScreen_AnimationStateListener::HelpScreen_AnimationStateListener() {
    OnAnimationComplete({
        {"helpscreen_interact", ThenLoop("helpscreen_interact_stay")},
        {{"helpscreen_interact2", "helpscreen_interact3"}, ThenLoop("helpscreen_stay")},
    });
}

// These are clips that the help screen's listener also names, but here they only make sounds; what
// follows each clip is not set here.
TV03_AnimationStateListener::TV03_AnimationStateListener() {
    OnAnimationStart({
        {"helpscreen_interact", SoundHere("tv_signal")},
        {"helpscreen_interact2", SoundHere("tv_noise")},
    });
}

Shield_AnimationStateListener::Shield_AnimationStateListener() {
    // The two endings rest in different loops: a failed try goes back to "stay", while an opened
    // cabin keeps to "stay2".
    OnAnimationComplete({
        {"wrong", ThenLoop("stay")},
        {"open", ThenLoop("stay2")},
    });
    OnEvent({
        {"A_cabin_open", Effect(30001)},
        {"S_cabin_unlock", SoundHere("cabin_unlock")},
        {"S_cabin_open", SoundHere("cabin_open")},
    });
}

Machine_AnimationStateListener::Machine_AnimationStateListener() {
    OnAnimationStart({
        {"start",
         [this] {
             // Each machine with this listener runs this at its own start, and the id lets one of
             // them through, so the sound is not stacked.
             if (Sibling<SkeletonAnimation>()->globalID == kLoudMachine) SoundHere("machine_power_restoration")();
         }},
    });
    OnAnimationComplete({
        {"start", ThenLoop("stay")},
        {"warning", ThenLoop("warning stay"),
         [] {
             // The lab's hum gives way to its alarm, unless it is quiet already.
             const std::string ambience = Audio::CurrentAmbience();
             // Several machines may finish their warning one after another. The first one switches
             // the ambience, and the later ones find it already set and leave it alone.
             if (!ambience.empty() && ambience != kFactory) Audio::PlayAmbience(kFactory);
         }},
    });
}

destroy_AnimationStateListener::destroy_AnimationStateListener() {
    OnAnimationStart({
        {"start2", [] { Find("Scene_03/Lights/lab02/alarm")->Get<ClipPlayer>()->Play("alarm_1"); },
         SoundHere("common_alarm_long")},
        {"push", SoundHere("kyo_stick")},
    });
    // The sound hangs on an event within the clip, not on the clip's start, so it stays with the
    // movement if the clip is retimed.
    OnEvent({{"S_destroy_down", SoundHere("paperdrop")}});
}

lab04_AnimationStateListener::lab04_AnimationStateListener() {
    OnAnimationStart({{"2", SoundHere("elevator_butoon")}});
}

lab04_kjdb_AnimationStateListener::lab04_kjdb_AnimationStateListener() {
    OnEvent({{"S_db_down", SoundHere("machine_mechanicalarm")}});
}

superarmor_AnimationStateListener::superarmor_AnimationStateListener() {
    OnEvent({{"S_armor_move", SoundHere("machine_mechanicalarm_jump")}});
}

Ptczg_AnimationStateListener::Ptczg_AnimationStateListener() {
    OnEvent({{"S_czg_start", SoundHere("common_handle")}});
}
