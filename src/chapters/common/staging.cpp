/*
 * Small changes to the stage that condition nodes share: the camera's look points, the heroes'
 * following, and the on-screen controls.
 */
#include "chapters/common/staging.h"

#include "camera/camera_gradients.h"
#include "core/ids.h"
#include "heroes/character.h"
#include "heroes/follow_object.h"
#include "interface/ui_change_character.h"
#include "interface/ui_controller.h"
#include "interface/ui_setting_controller.h"

// The path must lead to an object with a CameraPointController under it, since the result is used
// at once.
void SetLookPoint(std::string_view path, bool enable) {
    Find(path)->GetInChildren<CameraPointController>()->SetEnabled(enable);
}

void StopFollowingEachOther() {
    // Both heroes must be in the scene here, unlike in riding, where a missing one is skipped.
    for (const int hero : {kKyo, kDD}) SceneController::Get().GetCharacterByID(hero)->follow->SetTarget(nullptr);
}

void ShowHud() {
    UIController::Instance->changeCha->Visible(true);
    UI_SettingController::Get()->Owner().SetActive(true);
}
