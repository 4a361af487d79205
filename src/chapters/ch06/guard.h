#pragma once
/// The restaurant's security bot, who keeps the way onward shut. It idles, talks and yawns until someone hands it
/// the burger; then it backs away with it, and the way is free.

#include <string>
#include <vector>

#include "chapters/common/reacting_listener.h"

class Inspector_AnimationStateListener06 : public ReactingListener {
public:
    std::vector<std::string> idleState;
    /// The running sums of the idles' weights.
    std::vector<int> idleWeight;
    /// The burger hangs here once it is the bot's.
    Ref<Object> hand;
    SETTINGS(ReactingListener, idleState, idleWeight, hand)

    bool holdHamburg = false;
    bool avoid = false;

    Inspector_AnimationStateListener06();

    std::string RandomIdleState() const;

private:
    void Step() override;
    void TakeBurger();
};
