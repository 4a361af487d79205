#include "interface/ui_controller.h"

#include "interface/ui_change_character.h"
#include "interface/ui_setting_controller.h"
#include "interface/ui_throw_controller.h"
#include "platform/ui/click_area.h"
#include "platform/ui/tween.h"

void UIController::SetMask(bool isStart) {
    maskStart = isStart;
    for (const Ref<AlphaTween>& bar : {topSprite, downSprite}) {
        if (bar) isStart ? bar->Restart() : bar->PlayReverse();
    }
    if (settingControl) settingControl->Owner().SetActive(!isStart);
    if (changeCha) changeCha->Visible(!isStart);
    if (throwCtrl && throwCtrl->CurrentHeroCarries()) throwCtrl->Visible(!isStart);
}

void UIController::ShowRetry(bool enable) {
    // A tap on the fading panel, or its pending close, must not reach into the next failure.
    retryComplete = false;
    StopRoutines();
    if (enable) retry->SetActive(true);
    // The story goes on as soon as the panel starts to fade: from then on the player's taps are for the game.
    for (Object* part : retry->Children()) {
        if (const Ref<ClickArea> area = part->Get<ClickArea>()) area->SetEnabled(enable);
    }
    retry->Get<AlphaTween>()->Play(!enable, enable);
    if (!enable) StartRoutine(CloseRetry());
}

Routine UIController::CloseRetry() {
    co_await Seconds(1);
    retry->SetActive(false);
}
