/*
 * Locks, hides and brings back prompts in groups: the fields in the scene's dictionary, the
 * heroes' own prompts, and the button between Kyo and Jamie. The wider calls are built from the
 * narrower ones, and whatever a scene lacks is skipped.
 */
#include "interaction/prompts.h"

#include "core/scene_controller.h"
#include "heroes/character.h"
#include "heroes/jump_controller.h"
#include "interaction/interactive_each_other_field.h"
#include "interaction/interactive_field_test.h"
#include "interaction/kyo_jamie_each_other.h"

namespace Prompts {

namespace {

template <class Visit>
void ForEachJumpPrompt(Visit visit) {
    for (const int id : {kKyo, kDD}) {
        const Ref<Character> hero = SceneController::Get().GetCharacterByID(id);
        if (hero && hero->jumpCtrl) visit(*hero->jumpCtrl, id);
    }
}

void LockFields(bool lock) {
    for (const auto& [id, field] : SceneController::Get().GetInteractiveFieldDic()) field->lockTrigger = lock;
}

}  // namespace

// Does not touch the button between Kyo and Jamie; `Resume` adds that.
void CompleteAll() {
    for (const auto& [id, field] : SceneController::Get().GetInteractiveFieldDic()) field->CompleteHint();
    CompleteHeroes();
}

void LockAll(bool lock) {
    LockFields(lock);
    LockHeroes(lock);
    if (const Ref<KYOJamieEachOther> withJamie = KYOJamieEachOther::Get()) {
        withJamie->lockTrigger = lock;
        // Runs when unlocking too. It forgets that Kyo is inside, so he must enter again before
        // the button returns.
        withJamie->CloseHint();
    }
}

void HideAll() {
    HideHeroes();
    for (const auto& [id, field] : SceneController::Get().GetInteractiveFieldDic()) field->DisableHint();
}

void Suspend() {
    // Locks come before hiding, so that no trigger event can offer a prompt again once it is
    // hidden.
    LockFields(true);
    LockHeroes(true);
    HideAll();
    if (const Ref<KYOJamieEachOther> withJamie = KYOJamieEachOther::Get()) {
        withJamie->lockTrigger = true;
        // Not `CloseHint`, which would forget that Kyo is inside and leave `Resume` with nothing
        // to show.
        withJamie->DisableHint();
    }
}

void Resume() {
    CompleteAll();
    if (const Ref<KYOJamieEachOther> withJamie = KYOJamieEachOther::Get()) withJamie->CompleteHint();
}

void HideHeroes() {
    if (const auto eachOther = InteractiveEachOtherField::Get()) eachOther->DisableHint();
    ForEachJumpPrompt([](JumpController& jump, int) { jump.DisableHint(false); });
}

void LockHeroes(bool lock) {
    if (const auto eachOther = InteractiveEachOtherField::Get()) eachOther->lockTrigger = lock;
    ForEachJumpPrompt([lock](JumpController& jump, int) { jump.lockTrigger = lock; });
}

void CompleteHeroes() {
    if (const auto eachOther = InteractiveEachOtherField::Get()) eachOther->CompleteHint();
    ForEachJumpPrompt([](JumpController& jump, int id) { jump.CompleteHint(id); });
}

}  // namespace Prompts
