#pragma once
/// The city's small props and the volumes that act by themselves: street lamps that light as a hero passes, the end
/// of the slope, the ice cream that melts in the sun, the truck, the swing, the drinks machine and the like.

#include <string>
#include <vector>

#include "chapters/common/reacting_listener.h"
#include "chapters/common/weighted_idle_listener.h"

class CameraController;

/// A toy plane that flies back and forth between two points on a gentle wave.
class ToyPlane : public Component {
public:
    float speed = 0;
    Ref<Object> leftPosTf, rightPosTf;
    int direction = 1;
    SETTINGS(Component, speed, leftPosTf, rightPosTf, direction)

    /// Turns a point of the flight line's own frame to the world's.
    void RotatePos(Vec3& pos) const;

private:
    void OnStart() override;
    void Step() override;

    Vec3 velocity{0};
    float sinAngle = 0, cosAngle = 1;
    float accumulatedX = 0;
};

/// The swing in the park, which sways now and then, and hangs crooked once Jamie has sat on it.
class SwingAnimationStateListener : public ReactingListener {
public:
    SwingAnimationStateListener();
};

/// A street lamp that lights, once, when a hero first passes under it.
class TriggerStreetLamp : public ReactingListener {
public:
    TriggerStreetLamp();

private:
    void OnTriggerEnter(Shape& other) override;
};

/// The truck on the upper street, which drives off.
class TrucktListener : public ReactingListener {
public:
    TrucktListener();
    void End();
    METHODS(ReactingListener, End)
};

/// A ladder of the city, whose children are its rungs from the foot up: Kyo learns them as soon as it is there.
class Ladder08 : public Component {
    void OnStart() override;
};

/// The drinks machine on the upper street, which hums through its idles and serves Kyo a can.
class DrinksmachineListener : public WeightedIdleListener {
public:
    DrinksmachineListener();
};

/// The office plant, which sways aside as the hero under control brushes past.
class FlowerpotAnimationStateListener : public WeightedIdleListener {
public:
    FlowerpotAnimationStateListener();

private:
    void OnTriggerEnter(Shape& other) override;
};

/// Where the city's hum begins.
class EnterCity : public Component {
    void OnTriggerEnter(Shape& other) override;
};

/// The controller's screen at the end of the block, which shows Elliot once it is on.
class FinalControllerScreenListener : public ReactingListener {
public:
    FinalControllerScreenListener();
};

/// A light that bobs in the air.
class FloatLight : public Component {
public:
    float gravaty = 0;
    Vec3 velocity{0};
    int delayFrames = 0;
    SETTINGS(Component, gravaty, velocity, delayFrames)

private:
    void OnStart() override;
    void Step() override;

    Vec3 originalPos{0};
    float bottom = 0;
    int totalFrames = 0;
};

/// Among the people of light, Kyo rolls along gazing about him, and the camera's left border closes behind him, so
/// that the way back is out of sight.
class UpdateCameraLeftBorder : public Component {
public:
    void ChangeKYOWalkState();

private:
    void OnEnable() override;
    void OnTriggerStay(Shape& other) override;

    Ref<CameraController> m_Cc;
    bool m_HasChanged = false;
};

/// The sunny stretch in which Kyo's ice cream melts away.
class TriggerIceCreamThaw : public Component {
    void OnTriggerEnter(Shape& other) override;
};

/// The foot of the slope down from the rooftops: the rooftops are left behind for good.
class TriggerUpslopeEnd : public Component {
    void OnTriggerEnter(Shape& other) override;
};

/// The elevator door's panel, which refuses or lets the heroes in.
class ElevatorRemindListener : public ReactingListener {
public:
    ElevatorRemindListener();
};
