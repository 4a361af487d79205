#include "camera/camera_controller.h"
#include "chapters/ch09_10/finale/finale_ids.h"
#include "chapters/ch09_10/finale/finale_steps.h"
#include "chapters/ch09_10/finale/heroes10.h"
#include "chapters/common/progress.h"
#include "core/scene_controller.h"
#include "interface/ui_change_character.h"
#include "interface/ui_controller.h"
#include "interface/ui_throw_controller.h"
#include "platform/audio/sound_source.h"
#include "platform/storage/prefs.h"
#include "platform/ui/click_area.h"
#include "platform/ui/tween.h"

namespace Finale {
namespace {

constexpr const char* kSwitchButton = "UI Root/UI/Head";
/// Human Jamie glows a little once DD is back.
constexpr float kHumanGlow = 1.1f;

UI_ChangeCharacter& SwitchButton() {
    return *UIController::Instance->changeCha;
}

}  // namespace

void FrameLaboratory() {
    CameraController& camera = Camera();
    camera.limitVerticalPos = true;
    camera.followY = true;
    camera.topPos = Find("Scene/Puzzles/Puzzle-6/Points/EnterLaboratoryCameraTop");
    camera.bottomPos = Find("Scene/Puzzles/Puzzle-6/Points/EnterLaboratoryCameraBottom");
}

void BackToStorageRoomAsRobot() {
    RefreshSwitchButton(true);
    SwitchButton().ResetState(true, false);
    Find(kSwitchButton)->Get<ClickArea>()->SetEnabled(true);
    StartQuake();
}

void LightUpHuman() {
    SceneController::Get().GetCharacterByID(kHumanJamie)->ani->material.SetFloat("_Light", kHumanGlow);
}

void PrepareForCorridor() {
    RefreshSwitchButton(false);
    SwitchButton().ChangeCharacter(false);
    if (SceneController::Get().curCharacter->holdTinyObject) UIController::Instance->throwCtrl->Remove();
}

void FadeCorridorDialog() {
    Find("UI Root/EnterCorridorDialog")->Get<AlphaTween>()->SetEnabled(true);
}

void ClearGramophoneMusic() {
    const Ref<Object> music = Find("AudioObject:bgm_S10_PhonoPlay");
    if (!music) return;
    if (const Ref<HighPassFilter> muffle = music->Get<HighPassFilter>()) muffle->Destroy();
}

void GoToMainMenu() {
    // The game is over: "continue" leads back to the corridor, and the whole chapter list is open.
    SceneController::Get().UpdateCompleteScene(10);
    LeaveFor("MainScene");
    Use<Prefs>().Save();
}

}  // namespace Finale
