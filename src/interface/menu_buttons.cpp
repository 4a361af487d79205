/*
 * Handles the taps and fades of the menu's parts and leaves the decisions to the
 * `UI_SettingController` they point to. The menu button and the hint button only pass their tap
 * on. The panel starts its tweens here, but its controller times when the buttons go live.
 */
#include "interface/menu_buttons.h"

#include "interface/ui_intro_controller.h"
#include "interface/ui_setting_controller.h"
#include "platform/ui/click_area.h"
#include "platform/ui/tween.h"

void UI_OpenMenuController::Show(bool colliderEnable) {
    Owner().SetActive(true);
    // Without its collider the button can be seen but not tapped, as in the last 0.2 seconds of
    // folding.
    Sibling<ClickArea>()->SetEnabled(colliderEnable);
}

void UI_OpenMenuController::OnClick() {
    mainController->OpenDetailUI();
}

void UI_DetailController::Show() {
    Owner().SetActive(true);
    tweenAlpha->PlayForward();
    tweenPos->PlayForward();
}

void UI_DetailController::EnableButtons() {
    EnablePageButtons(true);
    hints->SetEnabled(true);
}

void UI_DetailController::Hidden() {
    tweenAlpha->PlayReverse();
    tweenPos->PlayReverse();
    EnablePageButtons(false);
}

void UI_DetailController::Reset() {
    Owner().SetActive(false);
    tweenAlpha->Rewind();
    tweenPos->Rewind();
    EnablePageButtons(false);
}

void UI_DetailController::EnablePageButtons(bool enable) {
    for (const Ref<ClickArea>& button : {returnMain, language, privacy}) {
        if (button) button->SetEnabled(enable);
    }
}

void UI_HintController::OnCreate() {
    // A caption has no start-up step of its own, so its button fills it.
    if (introController) introController->Init();
}

void UI_HintController::OnClick() {
    detailController->mainController->ShowHint();
}

void UI_CloseHint::OnCreate() {
    m_Scale = Sibling<ScaleTween>();
    m_Alpha = Sibling<AlphaTween>();
}

void UI_CloseHint::OnClick() {
    m_Scale->Play({1, 1, 1}, {1.2f, 1.2f, 1}, 0.3f, curve_1);
    m_Alpha->Play(0.8f, 1, 0.3f, curve_1);
    Center->Get<AlphaTween>()->PlayReverse();
    // Waits so that the fade can be seen before the page goes.
    After(0.2f, [this] { Center->SetActive(false); });
}
