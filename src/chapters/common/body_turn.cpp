#include "chapters/common/body_turn.h"

void BodyTurn::Start(Character& hero, Vec3 to, float seconds) {
    hero.lockRotation = true;
    m_Turning = true;
    m_Elapsed = 0;
    m_Duration = seconds;
    m_From = hero.Owner().Rotation();
    m_To = to;
}

void BodyTurn::Step(Character& hero) {
    if (!m_Turning) return;
    m_Elapsed += Time::Delta();
    m_Turning = m_Elapsed < m_Duration;

    // A downhill lean reads back as nearly 360, and he must take the short way from there.
    Vec3 from;
    for (int axis = 0; axis < 3; ++axis) from[axis] = m_To[axis] + SignedDegrees(m_From[axis] - m_To[axis]);
    hero.Owner().SetRotation(Lerp(from, m_To, Progress(m_Elapsed, m_Duration)));
}
