#pragma once

#include <string>
#include <vector>

#include "platform/skeleton/skeleton.h"

class AnimationStateListener;

/// A skeleton that the story can reach by its object id.
class SkeletonAnimation : public Skeleton {
public:
    /// 0 for one that the story never names.
    int globalID = 0;
    SETTINGS(Skeleton, globalID)

    /// The listener on the same object, if any, from the moment the skeleton starts.
    Ref<AnimationStateListener> stateListener;

private:
    void OnCreate() override;
    void OnStart() override;
};

/// Shows only some of the slots of the skeleton beside it.
class SkeletonAnimationSlotController : public Component {
public:
    std::vector<std::string> enableSlotList;
    SETTINGS(Component, enableSlotList)

private:
    void OnStart() override;
};
