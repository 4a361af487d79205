#pragma once
/// Who lives by the river: a cowboy who plays the guitar, and turns the music down while he does, and an owl; and
/// the zone in which the river is heard over the forest.

#include <string>
#include <vector>

#include "chapters/common/reacting_listener.h"
#include "chapters/common/weighted_idle_listener.h"

class CowBoyAnimationStateListener : public ReactingListener {
public:
    std::string walkState;
    float speed = 0;
    SETTINGS(ReactingListener, walkState, speed)

    CowBoyAnimationStateListener();

private:
    void Step() override;
};

class OwlListener : public WeightedIdleListener {
public:
    OwlListener();
};

/// The first hero in switches the ambience to the river, the first out back to the forest.
class NearRiver : public Component {
public:
    bool m_NearRiver = false;

private:
    void OnTriggerEnter(Shape& other) override;
    void OnTriggerExit(Shape& other) override;
};
