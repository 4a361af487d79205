/*
 * Turns the line between the wheels by 90° and eases the body towards it: an axle of (2, 0) gives
 * (0, 2).
 */
#include "heroes/body_constraint.h"

float SkeletonUtilityBodyConstraint::Constrain(float angle) {
    const Vec2 axle = rightWheel->UnflippedPosition() - leftWheel->UnflippedPosition();
    const Vec3 up(-axle.y, axle.x, 0);
    return SmoothDamp(angle, AngleBetween({1, 0, 0}, up), m_Velocity, smoothTime);
}
