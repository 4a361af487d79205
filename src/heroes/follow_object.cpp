/*
 * Keeps a hero near its target by switching between lingering and pursuing, with `m_StartFollow`
 * telling which. Each frame measures the horizontal gap: at `m_FollowDistance` he may set off, and
 * at `m_StopDistance` he halts. Both distances are drawn anew at random as he starts and stops.
 * Movement itself goes through `Character`, whose velocity is set here before `FallAndMove`.
 */
#include "heroes/follow_object.h"

#include "interaction/scene_trigger.h"

namespace {

/// Around DD, and wider than the each-other area: a follower who makes way goes on until Kyo is outside it.
constexpr int kElbowRoomTrigger = 0;
/// A follower who is busy with something is left to it until the target is this far away.
constexpr float kBusyFollowDistance = 10;

}  // namespace

void FollowObject::OnCreate() {
    m_Controller = Sibling<CapsuleMover>();
    m_Ani = Sibling<SkeletonAnimation>();
    m_Cha = Sibling<Character>();
}

void FollowObject::OnStart() {
    // Set first, because `StopFollow` uses it as a lower bound for `m_FollowDistance`.
    m_StopDistance = followDistanceMin;
    StopFollow();
}

void FollowObject::SetTarget(Ref<SkeletonAnimation> target) {
    SetEnabled(true);
    m_Controller->SetEnabled(true);
    m_Target = target;
    m_TargetCharacter = target ? target->Sibling<Character>() : nullptr;
    m_Cha->startFollow = bool(target);
    m_StartFollow = false;
    if (m_Cha->specialState) m_FollowDistance = kBusyFollowDistance;
}

void FollowObject::StartFollow(bool /*runState*/, float flip) {
    m_StartFollow = true;
    m_Flip = flip;
    // Capped by `m_FollowDistance`, so he does not halt farther off than where he set out: with 3
    // there and `stopDistanceMax` 4, the draw ends at 3.
    m_StopDistance = Random::Range(stopDistanceMin, std::min(m_FollowDistance, stopDistanceMax));
}

void FollowObject::StopFollow() {
    m_StartFollow = false;
    m_Cha->velocity = {0, m_Cha->velocity.y, 0};
    m_FollowDistance = Random::Range(std::max(followDistanceMin, std::abs(m_StopDistance)), followDistanceMax);
}

void FollowObject::SetFollowDistance() {
    m_FollowDistance = Random::Range(followDistanceMin, followDistanceMax);
}

void FollowObject::Step() {
    if (!m_Target) return;
    const Vec3 toTarget = m_Target->Position() - Position();
    const float distance = std::abs(toTarget.x);
    // Comes before the choice below, so a follower who sets off here already pursues in this
    // frame.
    if (!m_StartFollow && distance >= m_FollowDistance && !m_Cha->jump) ConsiderSettingOff(toTarget.x);

    if (!m_StartFollow) {
        Linger(toTarget.x);
    } else if (distance > m_StopDistance) {
        Pursue(toTarget);
    } else {
        StopFollow();
        return;
    }
    m_Cha->FindGround(m_Ground, gravity);
}

// A follower facing another way than the target may first stand absent-minded until `LostMindTime`
// has passed. The chance is drawn about once per departure, since a failed draw sets him off at
// once.
void FollowObject::ConsiderSettingOff(float dx) {
    if (m_LostMindState) {
        if (m_TempLostMindTime > LostMindTime) {
            m_LostMindState = false;
            StartFollow(false, Sign(dx));
        } else {
            m_TempLostMindTime += Time::Delta();
        }
    } else if (LostMindPer > 0 && m_Ani->flipX != m_Target->flipX && Random::Value() < LostMindPer) {
        m_LostMindState = true;
        m_TempLostMindTime = 0;
    } else {
        StartFollow(false, Sign(dx));
        m_Cha->specialState = false;
        if (std::exchange(m_Cha->dontChangeState, false)) {
            m_Cha->aniStateListener->ChangeToState(m_Cha->RandomIdleState());
        }
    }
}

void FollowObject::Pursue(Vec3 toTarget) {
    if (std::abs(toTarget.x) <= m_FollowDistance) m_RunState = false;
    m_Flip = Sign(toTarget.x);

    const bool outOfReach = autoForbitThreahold > 0 && std::abs(toTarget.y) > autoForbitThreahold;
    const bool stays = m_Cha->specialState || forbidFollowed || outOfReach;
    // One who stays still falls, and `m_StartFollow` is kept, so he walks on when the reason is
    // gone.
    m_Cha->velocity.x = stays ? 0 : m_Flip * (m_RunState ? runSpeed : walkSpeed);
    m_Cha->FallAndMove(gravity);
    if (!m_Cha->dontChangeState && !m_Cha->lockFlip) m_Ani->flipX = m_Flip < 0;
}

void FollowObject::Linger(float dx) {
    Character& follower = *m_Cha;
    if (!follower.jump) {
        const bool makesWay = IsInTheWay();
        // From rest he turns his back on the target: with `dx` 2 the target is to the right and he
        // goes left. If he means to move but the capsule stood still, something blocks him and he
        // turns round.
        if (makesWay && follower.velocity.x == 0) {
            m_Ani->flipX = dx > 0;
        } else if (makesWay && m_Controller->Velocity().x == 0) {
            m_Ani->flipX = !m_Ani->flipX;
        }
        follower.velocity.x = makesWay ? follower.walkSpeed * m_Ani->Mirror().x : 0;
    }
    follower.FallAndMove(gravity);
    if (std::exchange(fixCharacterBug, false)) Owner().SetPosition(fixVector);
}

bool FollowObject::IsInTheWay() const {
    if (!m_TargetCharacter || !m_TargetCharacter->curOverlayTrigger) return false;
    if (m_Cha->dontChangeState || m_Cha->specialState) return false;
    const bool moving = m_Controller->Velocity().x != 0;
    return SceneController::Get().TriggerHolds(moving ? kElbowRoomTrigger : kEachOtherTrigger, kKyo);
}
