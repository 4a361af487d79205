#pragma once
/// What grows and rises in the forest: the culture dish in which the seed is sown, the tree that comes out of it
/// and grows as it is watered and lit, the lifter that takes both heroes up to the tree's crown, and the grass that
/// sways by itself.

#include <string>
#include <vector>

#include "chapters/common/reacting_listener.h"

class LifterAnimationStateListener : public ReactingListener {
public:
    /// It has risen, which is for good.
    bool rised = false;

    LifterAnimationStateListener();

private:
    void OnRisen();
};

class CulturedishListener : public ReactingListener {
public:
    /// Hidden until the seed has been sown.
    Ref<Object> tree;
    SETTINGS(ReactingListener, tree)

    CulturedishListener();
};

class TreeAnimationStateListener : public ReactingListener {
public:
    TreeAnimationStateListener();
};

class TreeGrassListener : public ReactingListener {
public:
    std::vector<std::string> idleState;
    std::vector<int> idleWeight;
    /// The longest it waits before its first sway, so that tufts side by side do not sway in step.
    float randomDelay = 0;
    SETTINGS(ReactingListener, idleState, idleWeight, randomDelay)

    TreeGrassListener();
    std::string RandomIdleState() const;
    void PlayDelay();
    METHODS(ReactingListener, PlayDelay)

private:
    void OnCreate() override;
};
