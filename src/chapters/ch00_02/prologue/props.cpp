/*
 * Ties the prologue's props to their animations and to taps. The constructors fill tables that
 * pair an animation's start, its completion or a named event with reactions. The tube's struggles
 * go through Gust() to WindMgr, whose subscribers do the blowing, while the pictures fade on a tap
 * and are switched off by a later call.
 */
#include "chapters/ch00_02/prologue/props.h"

#include <utility>

#include "chapters/ch00_02/prologue/wind.h"
#include "core/ids.h"
#include "platform/audio/audio.h"
#include "platform/ui/tween.h"

namespace {

constexpr int kFirstTubeDust = 10003;
constexpr int kSecondTubeDust = 10004;
constexpr float kGustSeconds = 5;
constexpr Vec3 kPipeRattle{21.4f, 5.5f, 0};

}  // namespace

Tube_AnimationStateListener::Tube_AnimationStateListener() {
    OnAnimationStart({
        {"CLEANER_stay02", Gust(0.5f)},
        {"CLEANER_standup3", Gust(1)},
    });
    OnAnimationComplete({
        {"CLEANER_kyointeract", ThenLoop("CLEANER_stayup")},
        {{"CLEANER_stay_fnl", "CLEANER_stay_fnl3"}, ThenLoop("CLEANER_stay_fnl2")},
        {{"CLEANER_standup", "CLEANER_standup2"}, ThenLoop("CLEANER_standup_stay")},
    });
    OnEvent({
        {"A_KYOdoingpushtube02", Plays(kKyo, "KYO_pushtube02")},
        {"A_KYOhappy", Plays(kKyo, "KYO_happyafterseeingbeingrescued")},
        {"E_tube_dust01", Effect(kFirstTubeDust)},
        {"E_tube_dust02", Effect(kSecondTubeDust)},
        {"S_tube_fall", SoundHere("Lajiche_down")},
    });
}

/// Every gust brings its own stop, which cuts short any later gust.
Reaction Tube_AnimationStateListener::Gust(float force) {
    // The force is copied in because the reaction runs after Gust() has returned.
    return [=, this] {
        WindMgr::DoStartWind(force);
        // With gusts at 0 and 3 seconds, the first one's stop comes at 5 and leaves the second
        // only 2 seconds.
        StartRoutine(StopWind());
    };
}

Routine Tube_AnimationStateListener::StopWind() {
    co_await Seconds(kGustSeconds);
    WindMgr::DoStopWind();
}

Toptube_AnimationStateListener::Toptube_AnimationStateListener() {
    OnAnimationStart({
        {{"windbig", "windsmall"}, SoundAt("Pipeline_shaking", kPipeRattle)},
    });
}

void Scene00SoundEventListener::LampSound() {
    Audio::Play("walllamp", Owner());
}

void DisableIntroduction::OnClick() {
    // exchange() hands back the old value, so the first tap gets through and later ones return
    // here.
    if (std::exchange(m_Click, true)) return;
    for (const Ref<SpriteWidget>& picture : introList) picture->Sibling<AlphaTween>()->PlayForward();
}

void DisableIntroduction::DisableIntro() {
    for (const Ref<SpriteWidget>& picture : introList) picture->Owner().SetActive(false);
}
