/*
 * Treats the run as a walk along a list of points, with `nextIndex` naming the one ahead. The
 * first `OverObstacle` call opens the first stretch, and until then `Step` does nothing. From
 * there a tap in time or a collision marks the point ahead and opens the next stretch, while
 * `Step` redraws the ring and the sign. The last obstacle calls `BounceFly`, which passes the
 * motion from DD to Kyo.
 */
#include "chapters/ch09_10/snow/skiing.h"

#include <algorithm>

#include "chapters/ch09_10/snow/heroes09.h"
#include "chapters/ch09_10/snow/snow_ids.h"
#include "core/scene_controller.h"
#include "interaction/body.h"
#include "platform/physics/capsule_mover.h"
#include "platform/physics/rigid_body.h"

namespace {

/// DD's push down the slope after a tumble; at the start it is 17.
constexpr Vec3 kPushAfterTumble{15, 0, 0};
/// How DD and Kyo are flung at the end.
constexpr Vec3 kDDFlung{50, 50, 0};
constexpr Vec3 kDDFlungVelocity{40, 0, 0};
constexpr Vec3 kKyoFlung{500, 350, 0};
constexpr float kKyoDrag = 0.4f;
constexpr float kKyoDepth = -0.1f;

void Glide(DD_Character09& dd, const char* animation, bool loop) {
    dd.aniStateListener->ChangeToState(animation, 0, loop);
}

}  // namespace

Ref<UISkiingJumpController> UISkiingJumpController::Find() {
    return ::Find(Snow::kSkiingPanelPath)->Get<UISkiingJumpController>();
}

// The order of the children is the order of the points, and an obstacle's `index` counts in the
// same list. Each child needs a Shape.
void UISkiingJumpController::OnCreate() {
    colliders.clear();
    states.clear();
    for (const Object* point : ::Find(Snow::kSkiingPointsPath)->Children()) {
        colliders.push_back(point->Get<Shape>());
        states.push_back(kPending);
    }
}

// The index moves first, so the length is measured from the point just passed to the new one
// ahead. Clearing point 5 moves it to 6, so at least seven points must exist, or `at` throws.
void UISkiingJumpController::NextStretch() {
    ++nextIndex;
    distance = glm::distance(colliders.at(nextIndex - 1)->Position(), colliders.at(nextIndex)->Position());
}

void UISkiingJumpController::OverObstacle() {
    states.at(nextIndex) = kCleared;
    NextStretch();
}

void UISkiingJumpController::Tumble() {
    states.at(nextIndex) = kFailed;
    Glide(*dd, "DD_walk_glide_getdown", false);
    // The force is set to zero, not removed, because `GetUp` sets a new push on the same
    // component.
    dd->Sibling<SteadyForce>()->relativeForce = Vec3(0);
    NextStretch();
}

void UISkiingJumpController::GetUp() {
    Glide(*dd, "DD_walk_glide2", true);
    dd->Sibling<SteadyForce>()->relativeForce = kPushAfterTumble;
}

// The window starts at the point's own position and runs one width to the right, both ends
// excluded. For a point at x = 40 that is 3 wide, 41 counts, but 40 and 43 do not. `Step` caps the
// ring at 1, so the first test means a full ring.
bool UISkiingJumpController::CheckJumpValid() const {
    const Shape& point = *colliders.at(nextIndex);
    const float x = dd->Position().x;
    return innerCircle->LocalScale().x >= 1 && x > point.Position().x &&
           x < point.Position().x + point.WorldBounds().size.x;
}

void UISkiingJumpController::Step() {
    if (nextIndex == 0) return;
    if (!dd) dd = DD_Character09::Get();
    if (!dd) return;
    const float fromLast = glm::distance(dd->Position(), colliders.at(nextIndex - 1)->Position());
    // With a stretch of 20, DD at 15 from the last point gives 0.75, and at 24 the cap holds it at
    // 1. This comes before the sign, whose test reads the new scale.
    innerCircle->SetLocalScale(Vec3(std::min(1.f, fromLast / distance)));
    icon->SetActive(CheckJumpValid());
}

void UISkiingJumpController::OnClick() {
    // Requiring the glide animation means that taps during a jump or a tumble are ignored.
    if (nextIndex > kLastJumpPoint || !dd || dd->aniStateListener->curState != "DD_walk_glide2") return;
    // He jumps whenever the player taps, but only a jump in time clears the point.
    Glide(*dd, "DD_walk_glide_jump", false);
    // A mistimed tap leaves the point pending, so its obstacle can still tumble him.
    if (CheckJumpValid()) OverObstacle();
}

// Needs the run to have started, since the force and the body that it reads from DD are added by
// `StartSleighRun`.
void UISkiingJumpController::BounceFly() {
    dd->Sibling<SteadyForce>()->Destroy();
    RigidBody& sleigh = *dd->Sibling<RigidBody>();
    sleigh.AddForce(kDDFlung);
    sleigh.velocity = kDDFlungVelocity;
    Owner().SetActive(false);
    Glide(*dd, "DD_walk_glide_jump_fail", false);
    dd->cameraFollowed = false;

    KYO_Character09& kyo = *KYO_Character09::Get();
    kyo.controller->SetEnabled(false);
    kyo.Owner().SetActive(true);
    kyo.Owner().SetPosition(dd->Position());
    kyo.Owner().SetLocalPosition({dd->Owner().LocalPosition().x, dd->Owner().LocalPosition().y, kKyoDepth});
    kyo.aniStateListener->StopState(0);
    kyo.dontChangeState = false;
    kyo.aniStateListener->ChangeToState("KYO_walk_rolling", 0, false);

    RigidBody& roll = *kyo.Owner().GetOrAdd<RigidBody>();
    roll.drag = kKyoDrag;
    // This is the 40 set above, not the speed at which DD was gliding, so Kyo's start does not
    // depend on how the run went.
    roll.velocity = sleigh.velocity;
    roll.frozen = {RigidBody::Axis::Z, RigidBody::Axis::TurnX, RigidBody::Axis::TurnY};
    roll.AddForce(kKyoFlung);
}

void SkiingObstable::OnCreate() {
    uISkiingJumpController = UISkiingJumpController::Find();
}

// The last obstacle is tested first and throws DD off whatever the states say. For the others, a
// point already cleared or failed has no further effect, so touching an obstacle again does not
// tumble him twice.
void SkiingObstable::OnTriggerEnter(Shape& other) {
    if (TriggerIDOf(other) != kDDBodyTrigger) return;
    UISkiingJumpController& panel = *uISkiingJumpController;
    if (index == kLastObstacle) {
        panel.BounceFly();
    } else if (panel.states.at(index) == UISkiingJumpController::kPending) {
        panel.Tumble();
    }
}
