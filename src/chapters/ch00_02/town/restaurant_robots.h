#pragma once
/// The restaurant's robots: the waiter and the mad customer, who pace their floors, and the chef who has lost an eye.

#include <string>
#include <vector>

#include "chapters/common/reacting_listener.h"

/// A robot who walks to and fro between two borders, and makes up his mind afresh every two seconds.
class PacingRobotListener : public ReactingListener {
public:
    /// Negative is to the left.
    float speed = 0;
    float leftBorder = 0;
    float rightBorder = 0;
    SETTINGS(ReactingListener, speed, leftBorder, rightBorder)

    /// He stands still, and leaves his animations to the story.
    bool chat = false;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void NextAnimation() = 0;
    /// One frame's walk along the floor at that height and depth.
    void Pace(float floorY, float depth);

    Ref<SkeletonAnimation> m_Ani;
};

class Waiter_AnimationStateListener : public PacingRobotListener {
public:
    Waiter_AnimationStateListener();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Step() override;
    void NextAnimation() override;

    /// The story has played his first walk; until then he waits.
    bool m_Start = false;
};

class Madrobot_AnimationStateListener : public PacingRobotListener {
public:
    Madrobot_AnimationStateListener();

private:
    void Step() override;
    void NextAnimation() override;
};

class Chef_AnimationStateListener : public ReactingListener {
public:
    std::vector<std::string> idleState;
    /// One for each idle.
    std::vector<int> Weight;
    SETTINGS(ReactingListener, idleState, Weight)

    bool hasEye = false;

    Chef_AnimationStateListener();

private:
    void OnCreate() override;
    void Idle();

    /// The running sums of `Weight`.
    std::vector<int> m_Weight;
};
