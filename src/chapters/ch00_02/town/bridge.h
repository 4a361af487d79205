#pragma once
/// The machinery of the drawbridge at the end of the street.

#include "chapters/common/reacting_listener.h"

/// A winch that takes a gear from Kyo and clears the way.
class Bridge_AnimationStateListener : public ReactingListener {
public:
    Bridge_AnimationStateListener();
};

/// The hook that lets the bridge down, rattling its chain.
class Audio_AnimationStateListener : public ReactingListener {
public:
    Audio_AnimationStateListener();
};
