#include "chapters/common/staging.h"

#include "camera/camera_gradients.h"
#include "interface/ui_change_character.h"
#include "interface/ui_controller.h"
#include "interface/ui_setting_controller.h"

void SetLookPoint(std::string_view path, bool enable) {
    Find(path)->GetInChildren<CameraPointController>()->SetEnabled(enable);
}

void ShowHud() {
    UIController::Instance->changeCha->Visible(true);
    UI_SettingController::Get()->Owner().SetActive(true);
}
