/*
 * Fades a page by running one tween along an opening or a closing curve, and passes a chosen
 * language to `SceneController` before the page and its menu close.
 */
#include "core/menus/language_controller.h"

#include "core/localization.h"
#include "core/platform_async.h"
#include "core/scene_controller.h"
#include "interface/ui_setting_controller.h"
#include "platform/ui/tween.h"

void LanguageController::Active(bool enable) {
    // Drops a hide still pending from a close, which would otherwise switch off a page reopened
    // within those 0.3 seconds.
    CancelCalls();
    if (enable) {
        Owner().SetActive(true);
    } else {
        After(0.3f, [this] { Owner().SetActive(false); });
    }
    ta->curve = enable ? ta_Start : ta_Close;
    ta->Restart();
}

void LanguageController::SelectLanguage(Ref<LanguageType> type) {
    type->Sibling<ScaleTween>()->Restart();
    SceneController::Get().SetLanguage(type->type);
    Active(false);
    if (const Ref<UI_SettingController> menu = UI_SettingController::Get()) menu->closeLanguage();
}

void ProcessLanguageButton::OnStart() {
    if (PlatformAsync::CheckChinaChannel()) langBtn->SetActive(false);
}

Status ChooseLanguage::Tick() {
    if (!std::exchange(m_Execute, true)) SceneController::Get().language();
    return Status::Success;
}
