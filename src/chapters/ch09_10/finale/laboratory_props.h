#pragma once
/// The machines of the factory and the laboratory: the battery that Kyo presses down, its switch, the two buttons
/// that Kyo and Jamie press together, the laboratory switch, the robot arm, the shuttles, the safe with DD's part,
/// the console, the design paper that walks along in Kyo's hand, and the little flying robot that carries Kyo off.

#include "chapters/common/reacting_listener.h"

class Character;
class RigidBody;

/// The battery's platform: Kyo stepping on presses it down and rides it; stepping off lets it rise.
class BatteryTrigger : public Component {
public:
    enum class BatteryState { Off, On, Processing };

    Ref<AnimationStateListener> listener;
    SETTINGS(Component, listener)

    BatteryState state = BatteryState::Off;
    /// It stays as it is, whoever steps on or off.
    bool locked = false;

private:
    void OnTriggerEnter(Shape& other) override;
    void OnTriggerExit(Shape& other) override;
};

class BatteryListenery : public ReactingListener {
public:
    Ref<BatteryTrigger> batteryTrigger;
    SETTINGS(ReactingListener, batteryTrigger)

    BatteryListenery();
};

/// It stays on, and starts the machine, only while the battery is pressed down.
class BatterySwitchListener : public ReactingListener {
public:
    BatterySwitchListener();
};

/// Kyo's button and Jamie's: a press counts once the battery is locked down, and holds the one who pressed.
class KYOPutTheButtonListenery : public ReactingListener {
public:
    bool pressed = false;

    KYOPutTheButtonListenery();
};

class JamiePutTheButtonListenery : public ReactingListener {
public:
    bool pressed = false;

    JamiePutTheButtonListenery();
};

/// Pulled down, it lights the way on into the laboratory.
class LaboratorySwitchListener : public ReactingListener {
public:
    LaboratorySwitchListener();
};

/// The laboratory's robot arm, asleep until the story wakes it.
class RobotArmListener : public ReactingListener {
public:
    float speed = 2;
    SETTINGS(ReactingListener, speed)

    bool on = false;
    bool tryBackWarehouse = false;
    /// Its walk to a point is over.
    bool ready = false;

    RobotArmListener();

    void CHangeIdle();
    METHODS(ReactingListener, CHangeIdle)

private:
    void Step() override;
};

/// The shuttle bus: it waits at its stop, rides along its tween and stops.
class ShuttleListener : public ReactingListener {
public:
    bool hasInteracted = false;

    ShuttleListener();

    void MoveToFactory();
    void Arrive();
    METHODS(ReactingListener, MoveToFactory, Arrive)
};

/// The safe with DD's part, which opens in two steps.
class SafeBoxListener : public ReactingListener {
public:
    SafeBoxListener();
};

class ConsoleListener : public ReactingListener {
public:
    ConsoleListener();
};

/// The design paper, which walks along in Kyo's hand.
class DesignPaperListener : public ReactingListener {
private:
    void Step() override;

    Ref<Character> m_KYO;
};

/// The flying robot's body: the robot flies by code once it has landed.
class FlyRobot : public Component {
public:
    float speed = 1;
    SETTINGS(Component, speed)

    void MoveToPoint(Vec3 pos);

private:
    void OnStart() override;

    Ref<RigidBody> m_Body;
    Vec3 m_Direction{0};
};

/// The little flying robot: it drops to the floor, floats after Kyo, and at the end of its play carries him off; with
/// robot Jamie chosen, she flies away too.
class FlyRobotFollow : public ReactingListener {
public:
    enum class State { Idle, Walk, Run, StopWalk, StopRun };

    bool following = true;
    float runDistance = 6, walkDistance = 2;
    float walkSpeed = 1, runSpeed = 2;
    float offsetY = 2;
    SETTINGS(ReactingListener, following, runDistance, walkDistance, walkSpeed, runSpeed, offsetY)

    FlyRobotFollow();

    void SetTarget(Ref<Object> target);

private:
    void OnCreate() override;
    void OnCollision(const Collision& collision) override;
    void Step() override;
    void Follow();
    void WalkToPoint();
    void TakeKyo();

    Ref<FlyRobot> m_Robot;
    Ref<Object> m_Target;
    Vec3 m_NextPoint{0};
    float m_CurYOffset = 0;
    State m_State = State::Idle;
    float m_Distance = 0;
    Vec3 m_Velocity{0};
    float m_RotateZ = 0;
    float m_Speed = 0;
};
