/*
 * Chains the slope's animations through tables that each constructor fills, from an animation's
 * name to what follows when it starts or completes. A leap or a flip straightens the hero as it
 * begins; on completion Land moves his object to where the animation left him, and he goes back to
 * his running loop. The triggers begin the stunts, and these tables finish them. The heroes are
 * also linked: DD's getting up frees Kyo, and DD's last glide ends the chapter.
 */
#include "chapters/ch00_02/slide/slide_listeners.h"

#include "chapters/ch00_02/slide/sliding_heroes.h"
#include "chapters/ch00_02/slide/slip_triggers.h"
#include "chapters/common/progress.h"
#include "core/scene_controller.h"
#include "core/scene_splash.h"

namespace {

constexpr int kWheelTrack = 1;
constexpr int kGlanceBackPercent = 30;

/// If DD gets past the snag first, it lets Kyo by.
void CloseSnag() {
    SceneController::Get().SetTriggerByID(Slope::kKyoSnagged, false);
}

void FadeToNextChapter() {
    SceneSplash::Get()->StartSplash(SceneSplash::FadeMode::SceneEnd2, false,
                                    DD_AnimationStateLisener02_01::ChangeScene);
}

}  // namespace

void SlidingListener::OnCreate() {
    // The constructors have built their reactions before this runs, so those capture `this` and
    // look up m_Cha when they fire.
    m_Cha = Sibling<SlidingHero>();
}

Reaction SlidingListener::Straighten(float seconds) {
    return [=, this] { m_Cha->RotateBody(Vec3(0), seconds); };
}

Reaction SlidingListener::Halt() {
    return [this] { m_Cha->canControl = false; };
}

Reaction SlidingListener::RunOn() {
    return [this] { m_Cha->canControl = true; };
}

Reaction SlidingListener::Land(Vec2 distance) {
    return [=, this] {
        // Depth stays the same: from (100, 50), a landing of (10.5627, -4.6909) puts him at
        // (110.5627, 45.3091).
        Owner().Translate(Vec3(distance, 0));
        m_Cha->lockRotation = false;
        m_Cha->canControl = true;
    };
}

Reaction SlidingListener::Lean(float degrees) {
    return [=, this] { Owner().SetRotation({0, 0, degrees}); };
}

KYO_AnimationStateLisener02_01::KYO_AnimationStateLisener02_01() {
    const Reaction resume = [this] { Resume(); };

    OnAnimationStart({
        {{"KYO_walk_event02_start", "KYO_walk_event02_fail"}, Straighten(0.2f)},
        {{"KYO_walk_event04", "KYO_walk_event04_fail"}, Straighten(0.1f)},
    });
    // KYO_walk_event01_fail2 loops with no way out in this table; DD's getting up plays
    // KYO_walk_event01_fail3 on Kyo, and its completion gives back control.
    OnAnimationComplete({
        {"KYO_walk1_body2", [this] { CoastOn(); }},
        {{"KYO_walk1_body3", "KYO_walk_event03"}, Then("KYO_walk1_body2")},

        {"KYO_walk_event02_start", Then("KYO_walk_event02"), Halt()},
        {"KYO_walk_event02", Land({10.5627f, -4.6909f}), Then("KYO_walk_event02_extra_end")},
        {"KYO_walk_event02_extra_end", resume},
        {"KYO_walk_event02_fail", Land({9.8138f, -4.6704f}), resume},

        {"KYO_walk_event01_fail", ThenLoop("KYO_walk_event01_fail2")},
        {"KYO_walk_event01_fail3", RunOn(), resume},

        {"KYO_walk_event04", Land({14.1705f, -9.1568f}), Lean(-40.49f), resume},
        {"KYO_walk_event04_fail", Land({9.4381f, -4.2943f}), Lean(-11.4f), resume},
    });
}

void KYO_AnimationStateLisener02_01::Resume() {
    ChangeToState("KYO_walk1_body2");
    // The triggers stop this track when a stunt takes over the whole body, so the wheels must be
    // started again.
    m_Animation->State().SetAnimation(kWheelTrack, "KYO_walk1_wheels2", true);
}

void KYO_AnimationStateLisener02_01::CoastOn() {
    // A roll of 29 glances back, a roll of 30 runs on. KYO_walk1_body3 leads back to
    // KYO_walk1_body2 when it completes, and then the roll comes round again.
    if (Random::Int(0, 100) < kGlanceBackPercent) {
        ChangeToState("KYO_walk1_body3");
    } else {
        ForceChangeToState("KYO_walk1_body2");
    }
}

DD_AnimationStateLisener02_01::DD_AnimationStateLisener02_01() {
    // DD has no second track to restart, as Kyo has his wheels, so looping DD_walk_glide2 is
    // enough to rejoin the run.
    const Reaction glide = ThenLoop("DD_walk_glide2");

    OnAnimationStart({
        {{"DD_walk_event02_start", "DD_walk_event02_fail"}, Straighten(0.2f)},
        {{"DD_walk_event04", "DD_walk_event04_fail"}, Straighten(0.1f)},
        // Getting up, he jolts Kyo, snagged or not.
        {"DD_walk_glide_getup", Plays(kKyo, "KYO_walk_event01_fail3"), CloseSnag},
    });
    OnAnimationComplete({
        {{"DD_walk_event02_end", "DD_walk_event03", "DD_walk_event04_end", "DD_walk_glide_getup2"}, glide},

        {"DD_walk_event02_start", Then("DD_walk_event02"), Halt()},
        {"DD_walk_event02", Land({12.1716f, -5.5217f}), Then("DD_walk_event02_end")},
        {"DD_walk_event02_fail", Land({9.7348f, -4.592f}), Lean(-14.63f), glide},

        {"DD_walk_glide_getdown", ThenLoop("DD_walk_glide3")},
        {"DD_walk_glide_getup", RunOn(), Then("DD_walk_glide_getup2")},

        {"DD_walk_event04", Land({13.6031f, -8.0513f}), Then("DD_walk_event04_end")},
        {"DD_walk_event04_fail", Land({10.2222f, -4.7003f}), glide},

        {"DD_walk_glide4", FadeToNextChapter},
    });
}

void DD_AnimationStateLisener02_01::ChangeScene() {
    EndChapter({.nextSceneID = 3, .unlocks = 2}, "Scene_03");
}
