#pragma once
/// Someone in the scenery who idles by weighted chance: at the end of each loop the next idle is drawn, and one that
/// is drawn again carries on. The owl by the river and the suck bot are such.

#include <string>
#include <vector>

#include "chapters/common/reacting_listener.h"
#include "heroes/weighted_idle.h"

class WeightedIdleListener : public ReactingListener {
public:
    std::vector<std::string> idleState;
    /// Running sums, one for each idle.
    std::vector<int> idleWeight;
    SETTINGS(ReactingListener, idleState, idleWeight)

    /// None, for one with no idles.
    std::string RandomIdleState() const { return idleWeight.empty() ? "" : DrawIdle(idleState, idleWeight); }

protected:
    /// Then the next idle, drawn by weight.
    Reaction ThenIdle() {
        return [this] { ChangeToState(RandomIdleState(), Track(), true); };
    }
};
