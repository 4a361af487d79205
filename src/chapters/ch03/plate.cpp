/*
 * Drives the conveyor plate between its two ends and keeps its riders in step with it. `Move`
 * picks the end and sets `startUp`; while that flag holds, the physics step shifts the plate, and
 * the late step watches for the end and starts `Stop`. Riders add the same `StepX` to their own x,
 * so they keep their place on the deck.
 */
#include "chapters/ch03/plate.h"

#include "chapters/ch03/lab_ids.h"
#include "core/scene_controller.h"
#include "heroes/character.h"
#include "heroes/jump_controller.h"
#include "interaction/scene_trigger.h"
#include "platform/audio/audio.h"
#include "platform/scene/clock.h"

namespace {

/// Left of this, a jump from the plate reaches the ledge.
constexpr float kJumpPromptsBelowX = 113;

}  // namespace

void MovingPlateController::OnCreate() {
    const Ref<Object> prompts = ::Find("Scene_03/Introductions/IOS/Jump");
    if (!prompts) return;
    m_JumpTrigger1 = prompts->Child("Intro_8");
    m_JumpTrigger2 = prompts->Child("Intro_8_1");
}

Ref<MovingPlateController> MovingPlateController::Find(SceneTrigger& deck) {
    for (Ref<Object> object = deck.Owner(); object; object = object->Parent()) {
        if (const Ref<MovingPlateController> plate = object->Get<MovingPlateController>()) return plate;
    }
    return nullptr;
}

// Signed by `direction`: with a speed of 2 and a delta of 0.02 it gives -0.04 towards `leftPoint`
// and 0.04 towards `rightPoint`.
float MovingPlateController::StepX() const {
    return startUp ? speed * (direction ? -1.f : 1.f) * Time::Delta() : 0.f;
}

void MovingPlateController::Move() {
    const bool wasLeft = direction;
    direction = !wasLeft;
    targetPos = wasLeft ? rightPoint : leftPoint;
    startUp = true;
    Audio::Play("conveyor_start", Position());
    Audio::Play("conveyor_loop", Position());
}

void MovingPlateController::PhysicsStep() {
    if (!startUp) return;
    Owner().SetX(Position().x + StepX());
    const bool reachable = Position().x < kJumpPromptsBelowX;
    for (const Ref<Object>& prompt : {m_JumpTrigger1, m_JumpTrigger2}) {
        if (prompt) prompt->SetActive(reachable);
    }
}

void MovingPlateController::LateStep() {
    if (!startUp) return;
    // A step can carry the plate past its end, so this compares by side, not for equality: with a
    // target of 100, going left from 100.01 to 99.99 counts as arrived.
    const bool arrived = direction ? Position().x <= targetPos : Position().x >= targetPos;
    if (!arrived) return;
    StartRoutine(Stop());
    Audio::Stop("conveyor_loop");
    Audio::Play("conveyor_stop", Position());
}

Routine MovingPlateController::Stop() {
    // `startUp` stays set until the frame ends, so `StepX` does not drop to zero in the middle of
    // it.
    co_await EndOfFrame();
    startUp = false;
    if (!direction) co_return;
    // At the left end Kyo may jump off towards the ledge: his prompt says so.
    const Ref<Character> kyo = SceneController::Get().GetCharacterByID(kKyo);
    if (kyo && kyo->jumpCtrl) kyo->jumpCtrl->JudgeVisible(kKyo);
}

void FollowMovingPlate::OnStart() {
    curTrigger = Owner().GetInChildren<SceneTrigger>();
}

void FollowMovingPlate::PhysicsStep() {
    if (!trigger21) trigger21 = SceneController::Get().GetTriggerByID(Lab::Zone::kPlate);
    // The overlap is looked up by the name of the deck trigger's owner, so that name matters here.
    if (!trigger21 || !curTrigger || !curTrigger->GetConnetObjectByName(trigger21->Owner().Name())) return;
    if (!plate) plate = MovingPlateController::Find(*trigger21);
    if (plate) Owner().SetX(Position().x + plate->StepX());
}
