#pragma once
/// The restaurant's security bot, who keeps the way onward shut. It idles, talks and yawns until someone hands it
/// the burger; then it backs away with it, and the way is free.

#include "chapters/common/weighted_idle_listener.h"

class Inspector_AnimationStateListener06 : public WeightedIdleListener {
public:
    /// The burger hangs here once it is the bot's.
    Ref<Object> hand;
    SETTINGS(WeightedIdleListener, hand)

    bool holdHamburg = false;
    bool avoid = false;

    Inspector_AnimationStateListener06();

private:
    void Step() override;
    void TakeBurger();
};
