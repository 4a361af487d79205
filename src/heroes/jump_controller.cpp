/*
 * Decides when the jump prompt floats over a hero, and feeds a held jump into the input.
 * `JudgeVisible` asks the scene for a jump field that suits the current hero's place and facing,
 * and shows or hides the prompt by the answer. `Step` hides it in every frame that another hero is
 * under control. `HoldJump` runs as a routine across frames and writes to the shared
 * `InputController`.
 */
#include "heroes/jump_controller.h"

#include "core/scene_controller.h"
#include "heroes/character.h"
#include "heroes/input_controller.h"
#include "heroes/ios_move_controller.h"
#include "interaction/jump_field_test.h"

namespace {

constexpr float kPressSeconds = 0.1f;

}  // namespace

void JumpController::OnCreate() {
    m_Cha = Owner().GetInParents<Character>();
}

void JumpController::Step() {
    if (SceneController::Get().curCharacter != m_Cha) DisableHint();
}

void JumpController::JudgeVisible(int characterID) {
    const SceneController& scene = SceneController::Get();
    if (lockTrigger || !scene.curCharacter || scene.curCharacter->ID() != characterID) return;

    const Ref<JumpFieldTest> field = scene.IntheJumpField(characterID, scene.curCharacter->ani->flipX);
    // While this trigger holds Kyo, only a field with `ignoreZ` gets him a prompt; DD is not
    // subject to the test.
    const bool besideDD = characterID == kKyo && scene.TriggerHolds(kEachOtherTrigger, kKyo);
    if (field && (field->ignoreZ || !besideDD)) {
        EnableHint(*field);
    } else {
        DisableHint();
    }
}

void JumpController::EnableHint(const JumpFieldTest& field) {
    if (m_Prompt.IsShown()) return;
    m_Prompt.Show(jumpPrefab, *this,
                  {.button = field.button,
                   .spriteName = field.spriteName,
                   .target = Owner(),
                   .interactivePoint = field.interactivePoint,
                   .judgeFlip = field.judgeFlip,
                   .flip = field.finalFlip});
}

void JumpController::CompleteHint(int characterID) {
    // Unlocking has to come first, since `JudgeVisible` returns at once while the lock is set.
    lockTrigger = false;
    if (!IOSMoveController::Get()->IsMoving()) JudgeVisible(characterID);
}

Routine JumpController::HoldJump(UI_Interactive::Button button) {
    const Ref<InputController> input = InputController::Get();
    if (button == UI_Interactive::Button::JumpRight) input->x = 1;
    if (button == UI_Interactive::Button::JumpLeft) input->x = -1;

    // Pressed anew each frame: the idle right pad would let go of it before a hero who steps earlier had seen it.
    for (float held = 0; held < kPressSeconds - Time::kFrame / 2; held += Time::Delta()) {
        input->jump = true;
        co_await NextFrame();
    }
    // The loop's limit is half a frame short of the full time, so that rounding can't add a frame:
    // at 1/60 s a frame, jump is held for six.
    input->jump = false;
    input->x = 0;
}
