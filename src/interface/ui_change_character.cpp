/*
 * Switches the two faces of the hero button and turns a tap into a press of `Qbutton`. The tap
 * does not move the faces itself: `ChangeCharacter` does that once the hero has changed. `Partner`
 * picks the second face from `exchangeJamie`, and both faces trade the places `kFront` and
 * `kBehind`.
 */
#include "interface/ui_change_character.h"

#include "core/scene_controller.h"
#include "heroes/character.h"
#include "heroes/input_controller.h"
#include "heroes/ios_move_controller.h"
#include "heroes/jump_controller.h"
#include "interaction/interactive_each_other_field.h"
#include "interaction/kyo_jamie_each_other.h"
#include "interface/ui_intro_controller.h"
#include "platform/ui/sprite_widget.h"
#include "platform/ui/tween.h"

namespace {

struct Place {
    int depth;
    Color tint;
    Vec3 position, scale;
};
constexpr Place kFront{10, {1, 1, 1, 1}, {115, -115, 0}, {1, 1, 1}};
constexpr Place kBehind{9, {0.5f, 0.5f, 0.5f, 1}, {195, -140, 0}, {0.6f, 0.6f, 1}};

}  // namespace

void UI_ChangeCharacter::OnCreate() {
    m_Ta = Sibling<AlphaTween>();
    if (introController) introController->Init();
}

void UI_ChangeCharacter::OnClick() {
    // A hidden button is only faded out and stays active, so the tap has to be checked against
    // `m_Visible`.
    if (m_Visible) InputController::Get()->Qbutton = m_Qbutton = true;
}

void UI_ChangeCharacter::Step() {
    // The first step after a tap only clears `m_Qbutton`; the second releases Q. Readers thus get
    // a full round of steps to see it, whichever phase they run in.
    if (!std::exchange(m_Qbutton, false)) InputController::Get()->Qbutton = false;
}

void UI_ChangeCharacter::ChangeCharacter(bool isKyo) {
    // Releases Q early, so that the tap behind this switch is not taken for another.
    InputController::Get()->Qbutton = false;
    ChangePosition(*KYO, isKyo);
    ChangePosition(Partner(), !isKyo);
    IOSMoveController::Get()->ResetMoveParam();

    const SceneController& scene = SceneController::Get();
    if (const auto jump = scene.curCharacter->jumpCtrl) jump->JudgeVisible(scene.CurCharacterID());
    if (const auto eachOther = InteractiveEachOtherField::Get()) eachOther->DisableHint(false);
    if (const auto withJamie = KYOJamieEachOther::Get()) withJamie->DisableHint();
}

void UI_ChangeCharacter::ChangeCharacterImmediately(bool isKyo) {
    ChangePositionImmediately(*KYO, isKyo);
    ChangePositionImmediately(Partner(), !isKyo);
}

void UI_ChangeCharacter::ChangePosition(SpriteWidget& sprite, bool forward) {
    const Place& from = forward ? kBehind : kFront;
    const Place& to = forward ? kFront : kBehind;
    // Depth and tint jump at once; only position and scale are animated.
    sprite.depth = to.depth;
    sprite.tint = to.tint;
    sprite.Sibling<PositionTween>()->Play(from.position, to.position);
    sprite.Sibling<ScaleTween>()->Play(from.scale, to.scale);
}

void UI_ChangeCharacter::ChangePositionImmediately(SpriteWidget& sprite, bool forward) {
    ChangePosition(sprite, forward);
    // The tweens must have been given their new ends by `ChangePosition` before they can skip to
    // them.
    sprite.Sibling<PositionTween>()->SkipToEnd();
    sprite.Sibling<ScaleTween>()->SkipToEnd();
}

Ref<SpriteWidget> UI_ChangeCharacter::GetJamieIcon() const {
    return SceneController::Get().selectHuman ? Human : Jamie;
}

void UI_ChangeCharacter::Visible(bool visible) {
    // A repeated call must not start the fade again.
    if (visible == m_Visible) return;
    m_Visible = visible;
    if (visible) Owner().SetActive(true);
    visible ? m_Ta->PlayForward() : m_Ta->PlayReverse();
}

void UI_ChangeCharacter::ResetState(bool jamieChange, bool isKYO) {
    Owner().SetActive(true);
    m_Visible = true;
    m_Ta->SkipToEnd();
    // Set before the faces are placed, because `Partner` reads it.
    exchangeJamie = jamieChange;
    KYO->Owner().SetActive(true);
    DD->Owner().SetActive(!jamieChange);
    GetJamieIcon()->Owner().SetActive(jamieChange);
    ChangeCharacterImmediately(isKYO);
}
