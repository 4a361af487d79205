/*
 * Notes which permitted heroes are inside a jump area, and in a second kind of area presses the
 * jump input on the hero's behalf.
 */
#include "interaction/jump_field_test.h"

#include "core/scene_controller.h"
#include "heroes/input_controller.h"
#include "heroes/ios_move_controller.h"
#include "interaction/body.h"
#include "platform/render/art.h"

void JumpFieldTest::OnCreate() {
    SceneController::Get().AddJumpFieldByID(ID, *this);
}

void JumpFieldTest::Lint() {
    Art::Find(spriteName);
}

void JumpFieldTest::OnTriggerEnter(Shape& other) {
    const Body body = BodyOf(other);
    if ((KYOCanJump && body.IsHero(kKyo)) || (DDCanJump && body.IsHero(kDD))) chaDic.insert(body.id);
}

void JumpFieldTest::OnTriggerExit(Shape& other) {
    // Erasing an id that was never noted does nothing, so permission need not be checked again.
    chaDic.erase(BodyOf(other).id);
}

void JumpTrigger::OnTriggerEnter(Shape& other) {
    if (BodyOf(other).IsHero(isDD ? kDD : kKyo)) StartRoutine(PressJump());
}

Routine JumpTrigger::PressJump() {
    IOSMoveController::Get()->SetMoving(false);
    InputController::Get()->jump = true;
    // The press lasts until the next frame, so that code polling the flag can see it, and then
    // ends.
    co_await NextFrame();
    InputController::Get()->jump = false;
}
