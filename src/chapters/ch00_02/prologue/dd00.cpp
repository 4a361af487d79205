/*
 * Runs DD's part in the prologue. While he stands, his distance to Kyo decides when the lesson on
 * switching heroes starts. His listener ties names of animations and events to actions, and the
 * event of the opening door leads through `FadeOut` and `ChangeScene` out of the scene.
 */
#include "chapters/ch00_02/prologue/dd00.h"

#include <cmath>

#include "chapters/common/kyo_character.h"
#include "chapters/common/progress.h"
#include "core/scene_controller.h"
#include "core/scene_splash.h"
#include "interface/introduction_controller.h"
#include "interface/ui_change_character.h"
#include "interface/ui_controller.h"
#include "interface/ui_setting_controller.h"

namespace {

constexpr int kSwitchHint = 1;
constexpr float kMeetingDistance = 6;
constexpr int kBrickDust = 10002;
constexpr int kOpeningScene = 2;

}  // namespace

void DD_Character00::ShowStanding() {
    DDCharacter::ShowStanding();
    const bool taught = IntroductionController::Get()->canChange;
    // Distance counts along x alone, whatever the height between them: 5.5 apart starts the
    // lesson, exactly 6 does not. `taught` is tested first, so Kyo is not looked up once the
    // lesson has been given.
    if (!taught && std::abs(Position().x - KyoCharacter::Get()->Position().x) < kMeetingDistance) TeachSwitching();
}

void DD_Character00::TeachSwitching() {
    IntroductionController& tutorial = *IntroductionController::Get();
    // This is the flag that `ShowStanding` reads, so setting it keeps the lesson from starting
    // again the next time he stands.
    tutorial.canChange = true;
    SceneController::Get().canChangeCharacter = true;

    const Ref<Object> keyboardTutorials = Find("Scene_00/InDoor/Introductions/PC");
    // An active keyboard picture selects the lesson anchored to DD. If it is absent or inactive,
    // the lesson goes through the HUD.
    if (keyboardTutorials && keyboardTutorials->IsActive()) {
        tutorial.SetData(IntroductionController::kSwitch, kKyo, Owner().Child("Anchor7"), Vec3(0), Vec3(0));
    } else {
        UIController& hud = *UIController::Instance;
        // Without a setting control the hint is left out, but the head is still shown.
        if (hud.settingControl) hud.settingControl->StartHint({kSwitchHint});
        hud.changeCha = Find("UI Root/UI/Head")->Get<UI_ChangeCharacter>();
        hud.changeCha->Visible(true);
    }
}

DD_AnimationStateListener00::DD_AnimationStateListener00() {
    // Here he jumps in silence; his landing is heard through "DD_shaketheground".
    OnAnimationStart({
        {"DD_jump1_1", Crouch()},
        {"DD_jump1_3", KickUpDust()},
    });
    // The obstacle goes when the pickup has run to its end, not when it starts, so the way stays
    // blocked while he lifts.
    OnAnimationComplete({
        {"DD_pickupbrick", Deactivate("Scene_00/InDoor/Obstacles/TubeObstacle"), Then("DD_stay")},
    });
    OnEvent({
        {"DD_shaketheground", Shake(1, 1), SoundHere("DD_jump1_3")},
        {"DD_opendoor", FadeOut, Activate("Scene_00/InDoor/Light/lights 3")},
        {"E_DD_dust", Effect(kBrickDust)},
        {"S_DD_carryup", SoundHere("DD_handup")},
        {"S_DD_putdown1", SoundHere("Metal_drop_a")},
        {"S_DD_putdown2", SoundHere("Metal_drop_b")},
        {"S_DD_hitdoor", SoundHere("DD_opendoor")},
    });
}

void DD_AnimationStateListener00::FadeOut() {
    // `ChangeScene` is handed over, not called, so the scene is not left from here. It can be
    // passed as a plain function because it is static.
    SceneSplash::Get()->StartSplash(SceneSplash::FadeMode::SceneEnd, false, ChangeScene);
}

void DD_AnimationStateListener00::ChangeScene() {
    LeaveFor(kOpeningScene);
}
