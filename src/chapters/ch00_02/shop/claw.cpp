/*
 * Drives the claw along its rail and lets it pick Kyo up. Step() moves it and starts the grab
 * animation; that animation's HoldObject event calls Catch(), and its completion calls EndGrab(),
 * which frees the claw to move again.
 */
#include "chapters/ch00_02/shop/claw.h"

#include "core/scene_controller.h"
#include "heroes/follow_object.h"
#include "heroes/input_controller.h"

namespace {

constexpr const char* kHanging = "1";
constexpr const char* kGrabbing = "2";
constexpr float kSpeed = 5;
constexpr float kReach = 0.5f;

}  // namespace

void PawController::OnCreate() {
    canControl = false;
    m_AnimationListener = Sibling<AnimationStateListener>();
}

void PawController::Step() {
    if (!canControl) return;
    const InputController& input = *InputController::Get();

    const bool railAhead = input.x > 0 ? Position().x < rightPoint : Position().x > leftPoint;
    if (input.x == 0) {
        // A grab needs the stick released first: moving along the rail clears this flag, and only
        // a frame without sideways input sets it again.
        m_CanCatch = true;
    } else if (m_CanMove && railAhead) {
        m_CanCatch = false;
        Owner().Translate({Sign(input.x) * kSpeed * Time::Delta(), 0, 0});
    }

    if (input.jump && m_CanCatch && !m_HoldObject) {
        m_AnimationListener->ChangeToState(kGrabbing);
        m_CanMove = m_CanRelease = false;
    }
}

void PawController::Catch() {
    Character& kyo = *SceneController::Get().GetCharacterByID(kKyo);
    if (distance(kyo.Position(), anchor->Position()) >= kReach) return;
    // He is parented first, so that the zero offset is measured from the anchor.
    kyo.Owner().SetParent(anchor);
    kyo.Owner().SetLocalPosition(Vec3(0));
    kyo.follow->SetTarget(nullptr);
    kyo.controller->SetEnabled(false);
    m_HoldObject = true;
}

void PawController::EndGrab() {
    m_CanMove = m_CanRelease = true;
}

Paw_AnimationStateListener::Paw_AnimationStateListener() {
    OnEvent({{"HoldObject", [this] { m_Cha->Catch(); }}});
    OnAnimationComplete({{kGrabbing, Then(kHanging), [this] { m_Cha->EndGrab(); }}});
}
