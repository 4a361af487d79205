#include "chapters/ch00_02/shop/dd_triggers.h"

#include "chapters/ch00_02/town/dd02.h"
#include "core/scene_controller.h"
#include "heroes/follow_object.h"
#include "interaction/body.h"

namespace {

constexpr Vec3 kStroll{2.5f, 0, 0};
constexpr float kArrived = 0.001f;

bool IsCurrent(const Body& body) {
    return body.hero == SceneController::Get().curCharacter;
}

/// DD, if that is his body and the player is steering someone else.
Ref<Character> UnsteeredDD(const Shape& shape) {
    const Body body = BodyOf(shape);
    return body.IsHero(kDD) && !IsCurrent(body) ? body.hero : nullptr;
}

/// He follows nobody, but goes on choosing his own animations as a follower does.
void LeaveToHimself(Character& dd) {
    dd.follow->SetTarget(nullptr);
    dd.startFollow = true;
}

}  // namespace

void DD_ControlBulb::OnTriggerEnter(Shape& other) {
    const Ref<DD_Character02> dd = BodyOf(other).hero.As<DD_Character02>();
    if (dd && (controlBulb || dd->openWindow)) dd->ShowBulb(controlBulb);
}

void DD_DontFollowTrigger::OnTriggerEnter(Shape& other) {
    const Ref<Character> dd = UnsteeredDD(other);
    if (!dd) return;
    LeaveToHimself(*dd);
    dd->follow->StopFollow();
    dd->ani->flipX = stopFlip;
}

void DD_DontFollowTrigger::OnTriggerStay(Shape& other) {
    const Ref<Character> dd = UnsteeredDD(other);
    if (!dd || !dd->CompleteMove() || glm::distance(dd->Position(), stopPos) < kArrived) return;
    LeaveToHimself(*dd);
    dd->MoveTo(stopPos, stopPos, kStroll, /*checkMoveFlip=*/true, /*moveFlip=*/true, /*useGravity=*/false);
}

void DD_FollowTrigger::OnTriggerStay(Shape& other) {
    const Body body = BodyOf(other);
    if (!body.IsHero(kKyo) || !IsCurrent(body)) return;

    // Being given his target anew would stop him in every stride.
    FollowObject& follow = *DD_Character02::Get()->follow;
    if (follow.GetTarget() != body.skeleton) follow.SetTarget(body.skeleton);
}
