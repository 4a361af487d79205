#pragma once
/// The machinery of the drawbridge at the end of the street.

#include "interaction/animation_state_listener.h"

/// A winch that takes a gear from Kyo and clears the way.
class Bridge_AnimationStateListener : public AnimationStateListener {
public:
    void HandleStart(AnimationState& state, int trackIndex) override;
    void HandleComplete(AnimationState& state, int trackIndex, int loopCount) override;
};

/// The hook that lets the bridge down, rattling its chain.
class Audio_AnimationStateListener : public AnimationStateListener {
public:
    void HandleStart(AnimationState& state, int trackIndex) override;
};
