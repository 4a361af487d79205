#pragma once

#include <string>

#include "chapters/common/reacting_listener.h"

/// A robot that goes where `StartMove` sends it, and then stands idle.
class WalkingListener : public ReactingListener {
public:
    float speed = 2;
    /// How near in x counts as there.
    float tolerance = 0.05f;
    /// Goes straight for the target, up and down too, instead of along x.
    bool flies = false;
    /// Faces the target all the way, instead of as `StartMove` turned it.
    bool facesTarget = false;
    std::string walkState;
    std::string idleState;
    SETTINGS(ReactingListener, speed, tolerance, flies, facesTarget, walkState, idleState)

protected:
    void Step() override { WalkToTarget(); }
    /// One frame of the walk. Returns whether one was under way.
    bool WalkToTarget();
    virtual void OnArrival();
};
