#pragma once
/// The robots whom the heroes meet on the way up the street.

#include "chapters/common/reacting_listener.h"

/// Hops to and fro between two points, with long rests.
class Hopefulrobot_AnimationStateListener : public ReactingListener {
public:
    Vec3 LeftPoint{0};
    Vec3 RightPoint{0};
    /// She is on her way to the left.
    bool dirction = false;
    SETTINGS(ReactingListener, LeftPoint, RightPoint, dirction)

    /// She stands still, and leaves her animations to the story.
    bool chat = false;
    Vec3 velocity{0};

    Hopefulrobot_AnimationStateListener();

private:
    void OnCreate() override;
    void Step() override;
    void HopOrRest();
    void TurnAt(Vec3 point, bool toTheLeft);

    Ref<SkeletonAnimation> m_Ani;
};

/// Flies up and down the street in arcs that dip and rise by turns.
class Innocentrobot_AnimationStateListener : public ReactingListener {
public:
    /// He turns back at the end of an arc that has taken him beyond these.
    float leftX = 0;
    float rightX = 0;
    float speed = 0;
    /// The length of one arc.
    float minWavelength = 1;
    float maxWavelength = 1;
    float maxUpAmplitude = 0;
    float maxDownAmplitude = 0;
    /// The height at which the arcs meet.
    float center = 0;
    SETTINGS(ReactingListener, leftX, rightX, speed, minWavelength, maxWavelength, maxUpAmplitude, maxDownAmplitude,
             center)

    /// He hangs in the air.
    bool chat = false;
    /// He is on his way to the right.
    bool flip = true;
    /// This arc rises.
    bool odd = true;

    Innocentrobot_AnimationStateListener();

private:
    void OnCreate() override;
    void Step() override;
    void BeginArc();

    float m_CurWavelength = 0;
    float m_Amplitude = 0;
    /// How far along the arc he is.
    float m_TempLength = 0;
    Ref<SkeletonAnimation> m_Ani;
    /// The point on the arc that he glides after.
    Vec3 m_Target{0};
    Vec3 m_Velocity{0};
};

/// Waits for a bus, and only stirs when spoken to.
class StubbornRobot_AnimationStateListener : public ReactingListener {
public:
    StubbornRobot_AnimationStateListener();
};

/// Puzzles over the signpost, and only stirs when spoken to.
class ConfusedRobot_AnimationStateListener : public ReactingListener {
public:
    ConfusedRobot_AnimationStateListener();
};
