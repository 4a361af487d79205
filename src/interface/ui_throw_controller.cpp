#include "interface/ui_throw_controller.h"

#include "core/scene_controller.h"
#include "heroes/input_controller.h"
#include "heroes/ios_move_controller.h"
#include "platform/ui/tween.h"

namespace {

constexpr Vec3 kSmall{0.8f, 0.8f, 1}, kFull{1, 1, 1};
constexpr float kShownAlpha = 0.8f;
constexpr float kFadeTime = 0.1f, kRemovalTime = 0.2f;

}  // namespace

void UI_ThrowController::OnCreate() {
    m_Scale = Sibling<ScaleTween>();
    m_Alpha = Sibling<AlphaTween>();
}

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
        Grow(kFadeTime, curve_2);
    } else if (IsRunning() && !m_Remove) {
        m_Scale->Play(kFull, kSmall, kFadeTime, curve_3);
        m_Alpha->Play(kShownAlpha, 0, kFadeTime, curve_3);
        StartRoutine(Leave(kFadeTime));
    }
}

void UI_ThrowController::Remove() {
    if (!IsRunning() || m_Remove) return;
    Grow(kRemovalTime, curve_1);
    StartRoutine(Leave(kRemovalTime));
}

void UI_ThrowController::Grow(float duration, const Curve& curve) {
    m_Scale->Play(kSmall, kFull, duration, curve);
    m_Alpha->Play(0, kShownAlpha, duration, curve);
}

void UI_ThrowController::OnClick() {
    if (!m_Remove && IOSMoveController::Get()->WhetherMove()) StartRoutine(PressThrow());
}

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
    co_await NextFrame();
    InputController::Get()->Tbutton = false;
    co_await Seconds(duration);
    Owner().SetActive(false);
}
