#include "interface/letter_panel.h"

#include "heroes/input_controller.h"
#include "heroes/ios_move_controller.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/tween.h"

void UI_CloseLetter::OnCreate() {
    m_Scale = Sibling<ScaleTween>();
    m_Alpha = Sibling<AlphaTween>();
}

void UI_CloseLetter::OnClick() {
    if (!IOSMoveController::Get()->WhetherMove()) return;
    m_Scale->Play({1, 1, 1}, {1.2f, 1.2f, 1}, 0.3f, curve_1);
    m_Alpha->Play(0.8f, 1, 0.3f, curve_1);
    StartRoutine(Press());
}

Routine UI_CloseLetter::Press() {
    SetButton(true);
    co_await NextFrame();
    SetButton(false);
}

void UI_CloseLetter::SetButton(bool pressed) {
    if (m_Button == Button::E) InputController::Get()->Ebutton = pressed;
}

void ResetScrollViewPosition::OnEnable() {
    Owner().Parent()->Get<ScrollView>()->ResetPosition();
}
