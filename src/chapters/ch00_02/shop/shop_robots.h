#pragma once
/// Who and what stirs in the shop.

#include "chapters/common/reacting_listener.h"

/// The second Kyo, who has stood unsold upstairs until the sun wakes him for a moment.
class KYOproduct_AnimationStateListener : public ReactingListener {
public:
    KYOproduct_AnimationStateListener();
};

/// Our Kyo's side of their meeting.
class KYOtherealone_AnimationStateListener : public ReactingListener {
public:
    KYOtherealone_AnimationStateListener();
};

/// Given a wire for an aerial, he can be called home, and walks there once.
class HappyRobot_AnimationStateListener : public ReactingListener {
public:
    Vec3 destination{0};
    /// The seconds that are left of his walk.
    float moveTime = 1;
    SETTINGS(ReactingListener, destination, moveTime)

    /// He has the wire.
    bool canMove = false;
    bool move = false;

    HappyRobot_AnimationStateListener();

private:
    void OnCreate() override;
    void Step() override;

    Vec3 m_Speed{0};
};

class Wardrobe_AnimationStateListener : public ReactingListener {
public:
    Wardrobe_AnimationStateListener() { OnEvent({{"S_wardrobe_open", SoundHere("DrawerOpen")}}); }
};

/// The roller gate upstairs.
class shop2fdoor_AnimationStateListener : public ReactingListener {
public:
    shop2fdoor_AnimationStateListener() {
        OnAnimationStart({{"door_open", SoundHere("rollinggate_move"), SoundHere("secondFloorWind")}});
    }
};
