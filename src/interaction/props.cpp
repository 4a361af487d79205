#include "interaction/props.h"

void FixBoxColliderNegative::Step() {
    if (Owner().Scale().x < 0) Owner().SetLocalScale(Owner().LocalScale() * Vec3(-1, 1, 1));
}

void GravitySimu::Step() {
    // Its speed is by the frame, so a pause would not stop it.
    if (!start || Time::Delta() == 0) return;
    m_Speed += Time::Delta() * gravity;
    const float y = Position().y + m_Speed;
    start = y > finalHeight;
    Owner().SetY(start ? y : finalHeight);
}
