/// Things that fall, slide and tumble by themselves.
#pragma once

#include "platform/physics/shape.h"

/// The first contact between a rigid body and another solid. Both objects are told.
struct Collision {
    Shape& other;
    /// The other's velocity as seen from this one, just before they met.
    Vec3 relativeVelocity;
};

/// Hands its object over to the simulation, with the solid shapes on and below it. Bodies never go to sleep, and
/// writing the object's pose teleports one.
class RigidBody : public Component {
public:
    enum class Axis { X, Y, Z, TurnX, TurnY, TurnZ };

    /// Moved only by its object's pose, as when it is carried.
    bool kinematic = false;
    bool gravity = true;
    float mass = 1;
    /// The share of its velocity that it loses in a second.
    float drag = 0;
    float spinDrag = 0.05f;
    /// By default it keeps to the picture's plane.
    std::vector<Axis> frozen{Axis::Z, Axis::TurnX, Axis::TurnY};
    Vec3 velocity{0};
    /// Degrees a second about each axis.
    Vec3 spin{0};
    SETTINGS(Component, kinematic, gravity, mass, drag, spinDrag, frozen, velocity, spin)

    /// These act for the next physics step only.
    void AddForce(Vec3 force) { m_Force += force; }
    void AddRelativeForce(Vec3 force) { AddForce(Owner().Rotate(force)); }
    void AddTorque(Vec3 torque) { m_Torque += torque; }
    METHODS(Component, AddForce, AddTorque)

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Simulation;
    Vec3 m_Force{0};
    Vec3 m_Torque{0};
};

/// Pushes its object's rigid body in every physics step.
class SteadyForce : public Component {
public:
    Vec3 force{0};
    /// Turns with the object.
    Vec3 relativeForce{0};
    SETTINGS(Component, force, relativeForce)

private:
    void PhysicsStep() override;
};
