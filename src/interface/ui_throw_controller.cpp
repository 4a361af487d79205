/*
 * Shows and hides the throw button to match what the hero under control carries, and turns a tap
 * into one frame of Tbutton. Visible and Remove both start an animation and leave the rest to
 * Leave, which switches the object off when it ends. While m_Remove is set, taps and further
 * removals are ignored; OnEnable clears it.
 */
#include "interface/ui_throw_controller.h"

#include "core/scene_controller.h"
#include "heroes/input_controller.h"
#include "heroes/ios_move_controller.h"
#include "interaction/prompt_motion.h"

namespace {

constexpr float kRemovalSeconds = 0.2f;

}  // namespace

void UI_ThrowController::SetPickUp(int heroID, bool carries) {
    if (heroID == kKyo) KYOPickUp = carries;
    if (heroID == kDD) DDPickUp = carries;
    if (heroID == kJamie) JamiePickUp = carries;
}

bool UI_ThrowController::CurrentHeroCarries() const {
    const int hero = SceneController::Get().CurCharacterID();
    return (hero == kKyo && KYOPickUp) || (hero == kDD && DDPickUp) || (hero == kJamie && JamiePickUp);
}

void UI_ThrowController::Visible(bool visible) {
    if (visible && CurrentHeroCarries()) {
        // One that is still leaving would otherwise go on to vanish, with the thing in the hero's hands.
        if (m_Remove) Owner().SetActive(false);
        Owner().SetActive(true);
        PromptMotion(Owner()).Appear(curve_2);
    } else if (IsRunning() && !m_Remove) {
        PromptMotion(Owner()).Disappear(curve_3);
        StartRoutine(Leave(PromptMotion::kFadeSeconds));
    }
}

void UI_ThrowController::Remove() {
    if (!IsRunning() || m_Remove) return;
    PromptMotion(Owner()).Appear(curve_1, kRemovalSeconds);
    StartRoutine(Leave(kRemovalSeconds));
}

void UI_ThrowController::OnClick() {
    if (!m_Remove && IOSMoveController::Get()->WhetherMove()) StartRoutine(PressThrow());
}

// Being switched off can cut PressThrow short between its two halves, so the press is released
// here too. The input controller may already be gone by then.
void UI_ThrowController::OnDisable() {
    if (const Ref<InputController> input = InputController::Get()) input->Tbutton = false;
}

Routine UI_ThrowController::PressThrow() {
    InputController::Get()->Tbutton = true;
    co_await NextFrame();
    InputController::Get()->Tbutton = false;
}

Routine UI_ThrowController::Leave(float duration) {
    m_Remove = true;
    // A press made just before the removal still gets its frame before it is released.
    co_await NextFrame();
    InputController::Get()->Tbutton = false;
    co_await Seconds(duration);
    Owner().SetActive(false);
}
