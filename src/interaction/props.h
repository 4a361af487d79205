#pragma once
/// Two small habits that a prop can have.

#include "platform/scene/component.h"

/// Keeps its object from being mirrored by whatever it hangs under.
class FixBoxColliderNegative : public Component {
    void Step() override;
};

/// Drops its object to a height, without physics.
class GravitySimu : public Component {
public:
    float finalHeight = 0;
    /// Negative is down. It builds up a speed that is a distance for each frame, not for each second.
    float gravity = 0;
    bool start = false;
    SETTINGS(Component, finalHeight, gravity, start)

private:
    void Step() override;

    float m_Speed = 0;
};
