#pragma once
/// The ship's crew and machines: the captain's hologram and the player in the lounge that projects him, the launch
/// console, the safe box, the whale ship taking off, the electric room's robot arm and the robot bird.

#include "chapters/common/reacting_listener.h"
#include "platform/scene/curve.h"

class Character;
class Drawable;
class Material;

/// The captain, who dissolves in each time he is switched on and out when the player stops.
class ShipCaptainListener : public ReactingListener {
public:
    /// How much of him shows over time as he comes.
    Curve curve = Curve::Linear();
    SETTINGS(ReactingListener, curve)

    ShipCaptainListener();

    void Appear();
    void DisAppear();

private:
    void OnCreate() override;
    void OnEnable() override;
    void Step() override;

    Ref<Drawable> m_Renderer;
    /// The hologram's own drawing values, shared with no other drawable: how much of him shows.
    Material* m_Block = nullptr;
    float m_Time = 0;
    /// 1 coming or shown, −1 going, 0 before he first comes.
    int m_AppearFlag = 0;
};

class RestRoomPlayerListner : public ReactingListener {
public:
    RestRoomPlayerListner();
};

class ShipConsoleListener : public ReactingListener {
public:
    ShipConsoleListener();
};

class ShipSafeBoxAnimationStateListener06 : public ReactingListener {
public:
    ShipSafeBoxAnimationStateListener06();
};

/// The whale ship. Once it has lifted off it flies on, up and away, shaking rocks loose from the cliff.
class WhaleAnimationStateListener06 : public ReactingListener {
public:
    Vec3 originPos{0};
    bool checkMove = false;
    int m_FallConut = 0;

    WhaleAnimationStateListener06();

private:
    void Step() override;
    void LoosenRock();
};

class RobotArmListener06 : public ReactingListener {
public:
    RobotArmListener06();
};

/// A robot bird that turns to watch whichever hero the player has, while its part of the ship is the one heard.
class BirdRobot : public ReactingListener {
public:
    BirdRobot();

private:
    void Step() override;

    Ref<Character> m_Char;
    bool m_Right = false;
};
