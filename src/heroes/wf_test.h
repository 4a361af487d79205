#pragma once

#include "platform/physics/capsule_mover.h"

/// A capsule that falls and can be made to jump, for trying out the feel of gravity away from the heroes.
class WFTest : public Component {
public:
    Ref<CapsuleMover> cc;
    float speed = 0;
    Vec3 velocity{0};
    Vec3 gravity{0};
    SETTINGS(Component, cc, speed, velocity, gravity)

    void Jump() { velocity = {0, speed, 0}; }
    /// Switches between showing 30 and 60 pictures a second.
    void Rate();
    METHODS(Component, Jump, Rate)

private:
    void Step() override;
};
