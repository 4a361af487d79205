/*
 * Adds spurts and a timed turn to Character; each Step runs the base first, then the spurt, then
 * the turn.
 */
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

void SlidingHero::Step() {
    Character::Step();
    if (m_SpeedUp) Spurt();
    lastGrounded = isGrounded;
    lastVelocityY = controller->Velocity().y;
    m_Turn.Step(*this);
}

void SlidingHero::Spurt() {
    controller->Move({velocityCurve.Evaluate(m_CurSpeedUpTime) * Time::Delta(), 0, 0});
    m_CurSpeedUpTime += Time::Delta();
    // The test follows the move, so the frame that crosses the curve's end still pushes him.
    m_SpeedUp = m_CurSpeedUpTime <= m_SpeedUpDuration;
}
