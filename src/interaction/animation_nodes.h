#pragma once
/// The story's steps that play a skeleton's animations, or wait for them.

#include <string>
#include <vector>

#include "platform/trees/node.h"

class AnimationStateListener;

/// Starts animations together, and runs until those marked `waitComplete` are over.
class PlayAnimation : public Node {
public:
    struct AnimationData {
        int objectID = 0;
        std::string animationName;
        bool loop = false;
        bool waitComplete = false;
        bool dontChangeIfPlaying = false;
        int trackIndex = 0;
        /// 0 means 1.
        int timeScale = 0;
        RECORD(objectID, animationName, loop, waitComplete, dontChangeIfPlaying, trackIndex, timeScale)
    };

    std::vector<AnimationData> animationDataList;
    SETTINGS(Node, animationDataList)
    void Lint() override;

private:
    void SetUp() override { m_Execute = false; }
    Status Tick() override;

    bool m_Execute = false;
};

/// Runs until each skeleton has moved on from its animation or, where none is named, plays nothing.
class WaitAnimation : public Node {
public:
    struct AnimationData {
        int objectID = 0;
        std::string animationName;
        RECORD(objectID, animationName)
    };

    std::vector<AnimationData> animationDataList;
    SETTINGS(Node, animationDataList)
    void Lint() override;

private:
    Status Tick() override;
};

/// Runs until the skeleton next fires the event, or completes an animation of that name.
class WaitAnimationEvent : public Node {
public:
    int objectID = 0;
    std::string eventName;
    SETTINGS(Node, objectID, eventName)
    void Lint() override;

private:
    Status Tick() override;
    void OnAbort() override { StopWaiting(); }
    void StopWaiting();

    /// Held while waiting.
    Ref<AnimationStateListener> m_Listener;
};

class SetAnimationTimeScale : public Node {
public:
    int id = 0;
    float timeScale = 0;
    SETTINGS(Node, id, timeScale)
    void Lint() override;

private:
    Status Tick() override;
};
