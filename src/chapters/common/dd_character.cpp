/*
 * Fits `Hero`'s frame to a hero who crouches before he jumps and whose body and feet can play on
 * separate tracks. `StartJump` stores his speed and stops him, and `DDListener::LiftOff` gives the
 * speed back when the crouch is over. For walking and standing, a look for the carried item comes
 * before the split animations, and those before the plain ones.
 */
#include "chapters/common/dd_character.h"

#include <algorithm>

#include "core/scene_controller.h"
#include "heroes/input_controller.h"

Ref<DDCharacter> DDCharacter::Get() {
    return SceneController::Get().GetCharacterByID(kDD).As<DDCharacter>();
}

void DDCharacter::OnCreate() {
    Hero::OnCreate();
    mask = {"Floor", "Platform2"};
}

void DDCharacter::Step() {
    // To follow Kyo he lets go of whatever he was pushing.
    if (startFollow && !specialState) holdObject = false;
    // `holdObject` is cleared before this call because `WantsToJump` reads it during the step.
    Hero::Step();
}

void DDCharacter::SetHeadPlatform(bool isEnable) {
    headPlatform->SetEnabled(isEnable);
}

void DDCharacter::Land() {
    velocity.x = 0;
    Hero::Land();
}

bool DDCharacter::IsTakingOff() const {
    // If the split name were missing here, `Hero::ChooseAnimation` would take a split crouch for
    // an interrupted take-off and drop the jump.
    return Hero::IsTakingOff() || IsShowing("DD_jump1_1_body");
}

bool DDCharacter::IsLanding() const {
    return isGrounded && (Hero::IsLanding() || IsShowing("DD_jump1_3_body"));
}

void DDCharacter::StartJump() {
    // Stored before the next line zeroes it; the other way round each jump would go straight up.
    m_PrepareJumpSpeed = velocity.x;
    velocity.x = 0;
    Hero::StartJump();
}

bool DDCharacter::JumpFromLanding() {
    if (!jumpButtonDown || lockBody) return false;
    const float direction = InputController::Get()->x;
    // The take-off gives him back this speed as he leaves the ground.
    velocity.x = m_PrepareJumpSpeed = walkSpeed * glm::sign(direction);
    // With the stick at -0.4 the sign is -1, so he leaves at `-walkSpeed` facing left. At 0 he
    // jumps straight up and keeps his facing.
    if (direction != 0) ani->flipX = direction < 0;
    // The base version is called directly, because his own would zero the velocity just set.
    Hero::StartJump();
    return true;
}

void DDCharacter::ShowTakeOff() {
    splitBody ? ShowSplit("DD_jump1_1_body", "DD_jump1_1_feet", false) : Hero::ShowTakeOff();
}

void DDCharacter::ShowLanding() {
    splitBody ? ShowSplit("DD_jump1_3_body", "DD_jump1_3_feet", false) : Hero::ShowLanding();
}

const DDCarryLook* DDCharacter::CarryLook() const {
    if (!holdTinyObject) return nullptr;
    for (const DDCarryLook& look : carryLooks) {
        // The search ends at the first fit, so a row without items hides those after it and
        // belongs last.
        if (look.items.empty() || std::ranges::find(look.items, pickUpItemTriggerID) != look.items.end()) return &look;
    }
    return nullptr;
}

void DDCharacter::ShowWalking() {
    if (const DDCarryLook* look = CarryLook()) {
        if (!look->walk.empty()) ShowLoop(look->walk);
        // Returns even when the row names no animation, or the usual walk would replace the pose.
        return;
    }
    splitBody ? ShowSplit("DD_walk_body", "DD_walk_feet", true) : Hero::ShowWalking();
}

void DDCharacter::ShowStanding() {
    if (const DDCarryLook* look = CarryLook()) {
        if (!look->stand.empty()) ShowLoop(look->stand);
        return;
    }
    splitBody ? ShowSplit("DD_stay_body", "DD_stay_feet", true) : Hero::ShowStanding();
}

void DDCharacter::ShowSplit(std::string_view body, std::string_view feet, bool loop) {
    // The body plays on track 0 and the feet on track 1. `DDListener` sets `lockBody` while he
    // talks, so his feet can change under the talking body.
    if (!lockBody) aniStateListener->ChangeToState(body, 0, loop);
    aniStateListener->ChangeToState(feet, 1, loop);
}
