/*
 * Moves the lift's state between its animations and its controller. When the listener sees
 * "liftup" or "put down" finish, it writes `up` on the LiftController beside it, and ShowParked
 * and ShowRolling read that flag to pick their animations. The controller also drops its standing
 * places onto the floor on each step, judges by its own x whether a leap to the seesaw is
 * possible, and switches the deck and border per hero.
 */
#include "chapters/ch00_02/town/lift.h"

#include "chapters/ch00_02/town/town_ids.h"
#include "core/scene_controller.h"
#include "interaction/scene_trigger.h"
#include "platform/physics/raycast.h"

using namespace Town;

namespace {

constexpr int kJumpFieldsOntoLift[] = {3, 4, 5, 6};

// The ray starts above the point, so a point that has sunk slightly into the floor still finds it.
// The point ends 0.001 above the hit; with no hit it stays where it was.
void KeepOnFloor(Object& point) {
    static const LayerMask kFloor{"Floor"};
    const std::optional<RayHit> hit = CastRay(point.Position() - kDown, kDown, 2, kFloor);
    if (hit) point.SetPosition(hit->point + Vec3(0, 0.001f, 0));
}

}  // namespace

void LiftController::Step() {
    for (const Ref<Object>& point : {pushPoint, liftPoint1, liftPoint2}) KeepOnFloor(*point);
}

// Both ends of the range count. While `robotPlay` is set the answer is no, wherever the lift
// stands.
bool LiftController::CanJumpToSeesaw() const {
    return !robotPlay && Position().x >= canJumpToSeesawLeftPoint && Position().x <= canJumpToSeesawRightPoint;
}

// Any value but Who::Kyo picks the second pair.
void LiftController::SetSolidFor(Who hero, bool solid) {
    (hero == Who::Kyo ? Platform1 : Platform2)->SetEnabled(solid);
    (hero == Who::Kyo ? LeftBorder1 : LeftBorder2)->SetEnabled(solid);
}

// This can only turn the shapes on. If no trigger has the id `reach`, nothing changes.
void LiftController::CatchIfAbove(Who hero, int reach) {
    const Ref<SceneTrigger> around = SceneController::Get().GetTriggerByID(reach);
    const bool clearOfRail = around && !around->GetConnetObjectByName("LeftBorderTrigger16");
    if (clearOfRail && IsClearOf(Zone::kLift, hero)) SetSolidFor(hero, true);
}

void LiftController::ShowParked() {
    SceneController::Get().PlayAnimation(Cast::kLift, up ? "stay_up" : "stay");
}

void LiftController::ShowRolling(bool backwards) {
    const char* raised = backwards ? "move_up_revert" : "move_up";
    const char* lowered = backwards ? "move_revert" : "move";
    SceneController::Get().PlayAnimation(Cast::kLift, up ? raised : lowered, true);
}

Lift_AnimationStateListener::Lift_AnimationStateListener() {
    OnAnimationStart({
        {"liftup", SoundHere("liftcontroller_up")},
        {"put down", SoundHere("liftcontroller_down")},
    });
    OnAnimationComplete({
        {"liftup", [this] { Arrive(true); }},
        {"put down", [this] { Arrive(false); }},
    });
}

// The jump fields work against `up`: Arrive(true) turns fields 3 to 6 off, and Arrive(false) turns
// them on again.
void Lift_AnimationStateListener::Arrive(bool up) {
    Sibling<LiftController>()->up = up;
    for (const int field : kJumpFieldsOntoLift) SceneController::Get().SetJumpFieldByID(field, !up);
}
