#pragma once
/// The city's elevators: the one that lifts the heroes from the lower street to the upper one, holding the camera
/// as it goes, and the office elevator of the block, which closes on both heroes and goes up.

#include "chapters/common/reacting_listener.h"

class ElevatorAnimationStateListener : public ReactingListener {
public:
    /// Units a second, up while above 0.
    float speed = 0;
    /// Where a ride takes it.
    Ref<Object> destination;
    SETTINGS(ReactingListener, speed, destination)

    /// Sets off for its destination.
    void Ride() { StartMove(destination); }
    METHODS(ReactingListener, Ride)

    ElevatorAnimationStateListener();

private:
    void Step() override;
    void LateStep() override;

    /// Everyone is on the upper street, and the lower one is gone.
    void Arrive();

    /// The camera's height above the car during the ride; 0 when it is not held.
    float cameraOffsetY = 0;
};

class OfficeElevatorListener : public ReactingListener {
public:
    OfficeElevatorListener();
};
