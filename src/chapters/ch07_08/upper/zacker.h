#pragma once
/// Zacker, the holographic man on the upper street. He wanders between two borders, idling and walking by turns,
/// stops to talk with the heroes, and can be made angry, after which he only stands and glowers, or walks where he is
/// sent. Unlike the heroes, his skeleton faces right when flipped.

#include <string>
#include <vector>

#include "chapters/common/reacting_listener.h"

class ZackerAnimationStateListener : public ReactingListener {
public:
    float walkSpeed = 0;
    std::vector<std::string> idleState, walkState;
    std::vector<int> idleWeight, walkWeight;
    int idleLoopCount = 3;
    int walkLoopCount = 0;
    float leftBorder = 0, rightBorder = 0;
    SETTINGS(ReactingListener, walkSpeed, idleState, idleWeight, idleLoopCount, walkState, walkWeight, walkLoopCount,
             leftBorder, rightBorder)

    bool isAngry = false;
    /// His phase goes on until this is cleared.
    bool lockState = false;

    /// He stops for a chat: an idle, which ends his phase at the next loop unless he is locked.
    void ChangeIdle();
    void ChangeAngry();
    void SetIdleLoopCount(int count);
    void RandomState();
    METHODS(ReactingListener, ChangeIdle, ChangeAngry, SetIdleLoopCount, RandomState)

    ZackerAnimationStateListener();

private:
    void OnStart() override;
    void Step() override;
    void Lint() override;

    void Idle();
    void Walk();
    void KeepTheHeroesInFront();
    void WalkWhereSent();
    void Wander();

    Ref<Object> kyoInteractPoint, ddInteractPoint;
    int m_IdleTotalCount = 0;
    int m_WalkTotalCount = 0;
};
