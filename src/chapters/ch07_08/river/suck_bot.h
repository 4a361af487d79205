#pragma once
/// The suck bot, a flying robot that hovers over the river and carries the sleeping Jamie away, and the zone by the
/// river where the heroes first meet it.

#include <string>
#include <vector>

#include "chapters/common/weighted_idle_listener.h"

class BehaviourTree;

class SuckAnimationStateListener : public WeightedIdleListener {
public:
    float speed = 5;
    SETTINGS(WeightedIdleListener, speed)

    /// Past the river it idles in a fault: the second idle gives way to this.
    static constexpr const char* kErrorIdle = "stay_error";

    SuckAnimationStateListener();

    /// Where, in world x, it idles in a fault on arriving.
    static constexpr float kFaultFrom = 430;

private:
    void Step() override;
    void FlyOn(Object& target);
    void TakeJamie();
};

/// Jamie, asleep, hangs in the suck bot's grip and turns with it.
void HangJamieUnderSuckBot();
/// Kyo is frightened from now on: it is all he shows when he stands.
void ScareKyo();

/// Starts the suck bot's scene the first time Kyo or DD walks in.
class TriggerSuckDialogInRiver : public Component {
public:
    Ref<BehaviourTree> tree;
    SETTINGS(Component, tree)

private:
    void OnTriggerEnter(Shape& other) override;
};
