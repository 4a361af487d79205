#pragma once
/// The street's garbage truck, who trails Kyo in the hope of litter, vacuums up what he throws and spits it out again.
/// Litter on the drain makes him suck up the bridge's key from under it, and that is the end of his round.

#include <string>

#include "chapters/common/reacting_listener.h"

class CapsuleMover;
class GarbageTruck_AnimationStateListener;
class KYO_Character02;

class GarbageTruckController : public Component {
public:
    /// The name of his walk animation.
    std::string walk;
    float speed = 0;
    float gravity = 0;
    SETTINGS(Component, walk, speed, gravity)

    /// He is on his round.
    bool startUp = false;
    /// He has swallowed the key, and moves no more.
    bool pickUpKey = false;
    Vec3 velocity{0};
    /// What he swallows and spits out: the screw, and at last the key.
    Ref<Object> garbage;

    void SuckIn();
    void SpitOut();

private:
    void OnCreate() override;
    void Step() override;

    void LeanWithGround();
    void TrailKyo();
    void FetchGarbage();
    /// Turns to `target`, and returns how far away it is along the street.
    float Face(Object& target);
    void Drive();
    void Park();
    void Fall();

    Ref<Object> m_Target;
    Ref<KYO_Character02> m_Cha;
    Ref<SkeletonAnimation> m_Ani;
    Ref<GarbageTruck_AnimationStateListener> m_AnimationListencer;
    Ref<CapsuleMover> m_Controller;
};

class GarbageTruck_AnimationStateListener : public ReactingListener {
public:
    GarbageTruck_AnimationStateListener();

    /// Whether he is in the middle of a mouthful.
    bool IsEating() const;

private:
    void OnCreate() override;
    void Idle();

    Ref<GarbageTruckController> m_Cha;
};
