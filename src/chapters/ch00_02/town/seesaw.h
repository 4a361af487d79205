#pragma once
/// The seesaw, and the two little robots who hog it until the advertising board lights up.

#include "chapters/common/reacting_listener.h"

class Seesaw_AnimationStateListener : public ReactingListener {
public:
    Seesaw_AnimationStateListener();

    /// Its right end is down.
    bool right = true;

    /// The two robots come back and carry on playing.
    void SeatRobots();
};

class SeesawRobot_AnimationStateListener : public ReactingListener {
public:
    SeesawRobot_AnimationStateListener();

private:
    Reaction JumpsOff(float depth);
    void RideOnFriend();
    void Fidget();
};
