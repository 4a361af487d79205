/*
 * Connects story trees to the cinematic bars, the retry panel, the menu's hints and the throw
 * button. Apart from WaitRetry, which keeps running until the button is tapped, the nodes act and
 * succeed within one tick. The throw button may be absent, and the nodes that use it then succeed
 * without doing anything.
 */
#include "interface/hud_nodes.h"

#include "camera/camera_controller.h"
#include "core/game_controller.h"
#include "core/scene_controller.h"
#include "heroes/character.h"
#include "interface/ui_controller.h"
#include "interface/ui_setting_controller.h"
#include "interface/ui_throw_controller.h"

namespace {

Status LetGo(int heroID, bool iconRemove) {
    if (const Ref<UI_ThrowController> button = UIController::Instance->throwCtrl) {
        button->SetPickUp(heroID, false);
        if (iconRemove) button->Remove();
    }
    return Status::Success;
}

void LintHint(int hintID) {
    if (!GameController::Get().GetHintByID(hintID)) ReportFault("there is no {} among the hints", hintID);
}

}  // namespace

Status SetMask::Tick() {
    // The exchange reads and sets the flag in one step, so further ticks in the same run do not
    // restart the bars or the camera's move.
    if (!std::exchange(m_Execute, true)) {
        UIController::Instance->SetMask(isStart);
        CameraController::Get()->StartChangeZ(isStart);
    }
    return Status::Success;
}

Status WaitRetry::Tick() {
    if (!UIController::Instance->retryComplete) return Status::Running;
    UIController::Instance->ShowRetry(false);
    return Status::Success;
}

Status StartHint::Tick() {
    UI_SettingController::Get()->StartHint(hintList);
    return Status::Success;
}

void StartHint::Lint() {
    for (const int hintID : hintList) LintHint(hintID);
}

Status CompleteHint::Tick() {
    UI_SettingController::Get()->CompleteHint(hintID);
    return Status::Success;
}

void CompleteHint::Lint() {
    LintHint(hintID);
}

Status IOSPickUp::Tick() {
    const Ref<UI_ThrowController> button = UIController::Instance->throwCtrl;
    // The button is tested first, so the current hero is not looked at when there is no button to
    // show.
    if (button && SceneController::Get().curCharacter->holdTinyObject) {
        button->SetPickUp(SceneController::Get().CurCharacterID(), true);
        button->Visible(true);
    }
    return Status::Success;
}

Status IOSThrowAway::Tick() {
    // Here the icon always goes too, whereas CharacterThrowAway leaves that to iconRemove.
    return LetGo(SceneController::Get().CurCharacterID(), true);
}

Status CharacterThrowAway::Tick() {
    return LetGo(id, iconRemove);
}
