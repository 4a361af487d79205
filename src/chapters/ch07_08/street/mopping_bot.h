#pragma once
/// The cleaning robot of the block, who has lost his mop to the tree. Once he has it back he presses the button that
/// opens the second room. Unlike the heroes, his skeleton faces right when flipped.

#include <string>
#include <vector>

#include "chapters/common/weighted_idle_listener.h"

/// His idles, drawn by weight, are the ones with the mop in hand.
class MoppingBotAnimationStateListener : public WeightedIdleListener {
public:
    bool hasMop = false;
    float walkSpeed = 0;
    SETTINGS(WeightedIdleListener, hasMop, walkSpeed)

    std::string GetIdleState() const;
    std::string GetWalkState() const { return hasMop ? "walk" : "walk_without"; }
    std::string GetTalkState() const { return hasMop ? "talk" : "talk_without"; }
    void RandomState();
    METHODS(WeightedIdleListener, RandomState)

    MoppingBotAnimationStateListener();

private:
    void OnStart() override;
    void Step() override;

    /// A sound heard only while the story is in the block.
    Reaction InTheBlock(const char* sound);
    void LetGoOfMop();
};

/// The catch in the tree that holds the mop: a ball that hits it lets the mop fall.
class MopDrop : public Component {
public:
    /// The spin of the falling mop.
    float speed = -100;
    SETTINGS(Component, speed)

private:
    void OnCollision(const Collision& collision) override;
};
