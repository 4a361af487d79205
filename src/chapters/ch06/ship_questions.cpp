/*
 * Answers the questions that the ship's steps share, reading the heroes, buttons, prompts and
 * items afresh on each call. Tests that are handed a hero accept null and answer false, so callers
 * can pass on whatever `Kyo` or `DD` returned.
 */
#include <algorithm>

#include "chapters/ch06/ship_steps.h"
#include "chapters/common/carrying.h"
#include "core/scene_controller.h"
#include "heroes/input_controller.h"
#include "heroes/ios_move_controller.h"
#include "interaction/scene_trigger.h"
#include "platform/physics/rigid_body.h"

namespace Ship {

Ref<KYO_Character06> Kyo() {
    return KYO_Character06::Get();
}

Ref<DD_Character06> DD() {
    return DD_Character06::Get();
}

bool E() {
    return InputController::Get()->Ebutton;
}

bool T() {
    return InputController::Get()->Tbutton;
}

bool FieldPressed(int field) {
    return SceneController::Get().JudgeInteractiveByID({field});
}

bool IsUnderControl(const Character* hero) {
    return hero && hero->canControl;
}

bool IsReady(const Character* hero) {
    return IsUnderControl(hero) && hero->isGrounded;
}

// The id alone proves nothing: `EnterElectricRoomInit` empties Kyo's hands by clearing
// `holdTinyObject` and leaves the id as it is.
bool Carries(const Hero* hero, const std::vector<int>& items) {
    return hero && hero->holdTinyObject && std::ranges::find(items, hero->pickUpItemTriggerID) != items.end();
}

// False also when the item or its body is missing, so false does not prove that it lies loose.
bool IsFixed(int item) {
    const Ref<Object> object = ItemOfTrigger(item);
    const Ref<RigidBody> body = object ? object->Get<RigidBody>() : nullptr;
    return body && body->kinematic;
}

void StopTheWalk() {
    if (const Ref<IOSMoveController> walk = IOSMoveController::Get()) walk->SetMoving(false);
}

}  // namespace Ship
