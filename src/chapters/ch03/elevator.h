#pragma once
/// The lab's lift. It goes between the lab's floor and the floor above, sticks halfway when it is sent up from its own
/// panel, and at the end of the escape carries the heroes out of the lab.

#include "chapters/common/reacting_listener.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

class ClipPlayer;
class Shape;

class ElevatorController : public Component {
public:
    enum Floor { kLower = 1, kUpper = 2, kStuck = 3 };

    static inline Ref<ElevatorController> Instance;

    /// Keeps the heroes in the car while it moves.
    Ref<Shape> door;
    SETTINGS(Component, door)

    int curFloor = kLower;
    /// What the car's panel was last asked for: up, or down.
    bool direction = false;

    /// Starts the ride of that number: the call from outside, down, up from either floor (where it sticks), and out.
    void PlayAnimation(int id);
    /// Leaves the car wherever its ride had got to.
    void StopAnimation();
    /// Puts the car's panel away once its closing has begun.
    void DisablePanel();

    // The ends of the rides, and the moment of the last one at which the lab is left behind.
    void EndAnimation1();
    void EndAnimation2();
    void EndAnimation34();
    void EventAnimation5();
    void CompleteTask3();
    METHODS(Component, PlayAnimation, StopAnimation, DisablePanel, EndAnimation1, EndAnimation2, EndAnimation34,
            EventAnimation5, CompleteTask3)

private:
    void OnStart() override;
    Routine PutPanelAway();
    void Arrive(int floor);

    Ref<ClipPlayer> m_Ani;
};

/// The car, which is heard to start, run and stop.
class Lifter_AnimationStateListener : public ReactingListener {
public:
    Lifter_AnimationStateListener();
};
