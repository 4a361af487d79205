#include "chapters/ch00_02/slide/sliding_heroes.h"

void SlidingHero::OnCreate() {
    Character::OnCreate();
    mask = LayerMask{"Floor", m_OwnPlatforms};
    m_SpeedUpDuration = velocityCurve.Duration();
}

void SlidingHero::SpeedUp(bool start) {
    m_SpeedUp = start;
    m_CurSpeedUpTime = 0;
}

void SlidingHero::RotateBody(Vec3 to, float time) {
    lockRotation = true;
    m_StartRotate = true;
    m_CurRotateTime = 0;
    m_RotateDuration = time;
    m_FromRotate = Owner().Rotation();
    m_TargetRotate = to;
}

void SlidingHero::Step() {
    Character::Step();
    if (m_SpeedUp) Spurt();
    lastGrounded = isGrounded;
    lastVelocityY = controller->Velocity().y;
    if (m_StartRotate) Turn();
}

void SlidingHero::Spurt() {
    controller->Move({velocityCurve.Evaluate(m_CurSpeedUpTime) * Time::Delta(), 0, 0});
    m_CurSpeedUpTime += Time::Delta();
    m_SpeedUp = m_CurSpeedUpTime <= m_SpeedUpDuration;
}

void SlidingHero::Turn() {
    m_CurRotateTime += Time::Delta();
    m_StartRotate = m_CurRotateTime < m_RotateDuration;

    // A downhill lean reads back as nearly 360, and he must take the short way from there.
    Vec3 from;
    for (int axis = 0; axis < 3; ++axis) {
        from[axis] = m_TargetRotate[axis] + SignedDegrees(m_FromRotate[axis] - m_TargetRotate[axis]);
    }
    Owner().SetRotation(Lerp(from, m_TargetRotate, Progress(m_CurRotateTime, m_RotateDuration)));
}
