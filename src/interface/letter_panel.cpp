/*
 * Turns a tap on a letter's close button into a brief press of `Ebutton`, ignored while
 * `WhetherMove` is false, and rewinds the scroll view.
 */
#include "interface/letter_panel.h"

#include "heroes/input_controller.h"
#include "heroes/ios_move_controller.h"
#include "interaction/prompt_motion.h"
#include "platform/ui/scroll_view.h"

void UI_CloseLetter::OnClick() {
    if (!IOSMoveController::Get()->WhetherMove()) return;
    PromptMotion(Owner()).Swell(curve_1);
    StartRoutine(Press());
}

Routine UI_CloseLetter::Press() {
    SetButton(true);
    co_await NextFrame();
    // Held across one frame boundary, so that code polling the flag can see it.
    SetButton(false);
}

void UI_CloseLetter::SetButton(bool pressed) {
    if (m_Button == Button::E) InputController::Get()->Ebutton = pressed;
}

void ResetScrollViewPosition::OnEnable() {
    Owner().Parent()->Get<ScrollView>()->ResetPosition();
}
