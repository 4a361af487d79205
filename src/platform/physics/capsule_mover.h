/// The solid capsule that a walker is moved by: it slides along floors, climbs slopes of up to 45° and stops at walls.
#pragma once

#include "platform/physics/shape.h"

/// It stays upright however its object is tilted. Writing the object's position teleports it.
class CapsuleMover : public CapsuleShape {
public:
    /// Moves the object as far as solids let it; depth is never blocked. Does nothing while disabled or paused.
    void Move(Vec3 distance);
    /// How fast the last move really went: exactly 0 along a blocked axis, and along one where it was too small to
    /// change the position.
    Vec3 Velocity() const { return m_Velocity; }
    /// Whether the last move was stopped on its way down: something is under the capsule to stand on.
    bool IsGrounded() const { return m_Grounded; }

protected:
    Volume WorldVolume() const override;

private:
    Vec3 m_Velocity{0};
    bool m_Grounded = false;
};
