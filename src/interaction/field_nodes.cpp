/*
 * Lets the story switch triggers, fields and prompts, and pair Kyo with DD, each step finishing
 * within one tick. Triggers and fields are switched one by one through the SceneController,
 * whereas locking and completing go to all prompts at once.
 */
#include "interaction/field_nodes.h"

#include "core/scene_controller.h"
#include "heroes/character.h"
#include "interaction/interactive_each_other_field.h"
#include "interaction/lint.h"
#include "interaction/prompts.h"

Status TriggerControl::Tick() {
    for (const auto& [triggerID, open] : triggerList) SceneController::Get().SetTriggerByID(triggerID, open);
    return Status::Success;
}

void TriggerControl::Lint() {
    for (const Data& entry : triggerList) LintTrigger(entry.triggerID);
}

Status IOSSetInteractiveField::Tick() {
    for (const auto& [id, open] : fieldList) SceneController::Get().SetInteractiveFieldByID(id, open);
    return Status::Success;
}

void IOSSetInteractiveField::Lint() {
    for (const Data& entry : fieldList) LintField(entry.id);
}

Status IOSLockInteractiveField::Tick() {
    Prompts::LockAll(Lock);
    return Status::Success;
}

Status IOSInteractiveComplete::Tick() {
    Prompts::CompleteAll();
    return Status::Success;
}

Status InterActiveEachOther::Tick() {
    const SceneController& scene = SceneController::Get();
    const Ref<Character> kyo = scene.GetCharacterByID(kKyo);
    const Ref<Character> dd = scene.GetCharacterByID(kDD);
    // Nothing is changed before all the tests have passed, so a failure leaves both heroes as they
    // were. The null checks must precede StandLevel, which takes references.
    if (!scene.TriggerHolds(kEachOtherTrigger, kKyo) || !kyo || !dd || !StandLevel(*kyo, *dd)) return Status::Failure;

    // Only one side is given a partner: Kyo if he is under control, otherwise DD.
    if (scene.curCharacter == kyo) {
        kyo->curInteractive = dd->Owner();
    } else {
        dd->curInteractive = kyo->Owner();
    }
    kyo->dontChangeState = true;
    dd->dontChangeState = true;
    return Status::Success;
}
