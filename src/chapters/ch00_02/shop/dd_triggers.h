#pragma once
/// Places in the shop that tell DD what to do with his bulb, where to wait and when to come along again.

#include "platform/scene/component.h"

/// DD takes his bulb out on entering or, once daylight has been let in, puts it away.
class DD_ControlBulb : public Component {
public:
    bool controlBulb = false;
    SETTINGS(Component, controlBulb)

private:
    void OnTriggerEnter(Shape& other) override;
};

/// Unless the player is steering him, DD stops following here and goes to wait at `stopPos`.
class DD_DontFollowTrigger : public Component {
public:
    Vec3 stopPos{313.8033f, 112.981f, 0};
    /// How he faces when he stops following. He waits facing left.
    bool stopFlip = false;
    /// Nothing reads this.
    bool needCloseBulb = false;
    SETTINGS(Component, stopPos, stopFlip, needCloseBulb)

private:
    void OnTriggerEnter(Shape& other) override;
    void OnTriggerStay(Shape& other) override;
};

/// DD follows again whenever the player has Kyo here.
class DD_FollowTrigger : public Component {
    void OnTriggerStay(Shape& other) override;
};
