/*
 * Ties the street robots' sounds and follow-up animations to their skeletons' animation events,
 * and moves two of the robots about. The reactions are registered in the constructors; OnCreate
 * then takes the start values from which Step works frame by frame. A public chat flag halts that
 * movement while a conversation leads the robot.
 */
#include "chapters/ch00_02/town/street_robots.h"

#include <cmath>

namespace {

// A share of the whole way, not a speed: velocity spans the two points, so 0.2 makes a crossing
// take 5 seconds of walking, however far apart they lie.
constexpr float kCrossingsPerSecond = 0.2f;
constexpr int kHopPercent = 20;
constexpr float kGlideSeconds = 1;

}  // namespace

Hopefulrobot_AnimationStateListener::Hopefulrobot_AnimationStateListener() {
    OnAnimationStart({
        {"hopeful_walk", KeepSounding("hopefulrobot_jump")},
        {"hopeful_stay", Silence("hopefulrobot_jump")},
        {{"hopeful_interact", "hopeful_interact2", "hopeful_interact3"}, SoundAttached("hopefulrobot_talk")},
    });
    OnAnimationComplete({
        {{"hopeful_walk", "hopeful_stay"}, [this] { HopOrRest(); }},
    });
}

void Hopefulrobot_AnimationStateListener::OnCreate() {
    m_Ani = Sibling<SkeletonAnimation>();
    velocity = RightPoint - LeftPoint;
}

void Hopefulrobot_AnimationStateListener::Step() {
    if (chat || curState != "hopeful_walk") return;
    Owner().Translate((dirction ? -velocity : velocity) * kCrossingsPerSecond * Time::Delta());
    // The tests are strict and TurnAt sets her exactly on the point, so one overshoot gives one
    // turn. LeftPoint must have the smaller x.
    if (Position().x > RightPoint.x) {
        TurnAt(RightPoint, true);
    } else if (Position().x < LeftPoint.x) {
        TurnAt(LeftPoint, false);
    }
}

void Hopefulrobot_AnimationStateListener::HopOrRest() {
    // With no choice made during a chat, the chain of completed animations ends here;
    // EndHopefulChat starts it again with hopeful_stay.
    if (!chat) ForceChangeToState(Random::Int(0, 100) < kHopPercent ? "hopeful_walk" : "hopeful_stay");
}

void Hopefulrobot_AnimationStateListener::TurnAt(Vec3 point, bool toTheLeft) {
    Owner().SetPosition(point);
    dirction = m_Ani->flipX = toTheLeft;
}

Innocentrobot_AnimationStateListener::Innocentrobot_AnimationStateListener() {
    const auto talks = {"innocent_interact", "innocent_interact2", "innocent_interact3"};
    OnAnimationStart({{talks, SoundHere("innocentrobot_talk")}});
    OnAnimationComplete({{talks, ThenLoop("innocent_walk")}});
}

void Innocentrobot_AnimationStateListener::OnCreate() {
    m_Ani = Sibling<SkeletonAnimation>();
    m_Target = Position();
    BeginArc();
}

void Innocentrobot_AnimationStateListener::BeginArc() {
    odd = !odd;
    m_CurWavelength = Random::Range(minWavelength, maxWavelength);
    m_Amplitude = Random::Range(0, odd ? maxUpAmplitude : maxDownAmplitude);
}

void Innocentrobot_AnimationStateListener::Step() {
    if (chat) return;
    const float distance = speed * Time::Delta();
    m_TempLength += distance;
    if (m_TempLength > m_CurWavelength) {
        // The overshoot is carried into the next arc, and must be taken off before BeginArc draws
        // a new length: 4.1 along an arc of 4 starts the next one at 0.1.
        m_TempLength -= m_CurWavelength;
        BeginArc();
        if (m_Target.x > rightX) {
            flip = false;
        } else if (m_Target.x < leftX) {
            flip = true;
        }
    }

    // Half a sine wave, nil at both ends and full in the middle, so arcs of differing length and
    // height still meet at center.
    const float bulge = m_Amplitude * std::sin(kPi * Progress(m_TempLength, m_CurWavelength));
    m_Target.x += flip ? distance : -distance;
    m_Target.y = center + (odd ? bulge : -bulge);
    m_Ani->flipX = !flip;
    Owner().SetPosition(SmoothDamp(Position(), m_Target, m_Velocity, kGlideSeconds));
}

StubbornRobot_AnimationStateListener::StubbornRobot_AnimationStateListener() {
    OnAnimationStart({
        {"stubborn_interact", SoundHere("stubbornrobot_move_01")},
        {"stubborn_interact2", SoundHere("stubbornrobot_move_02")},
        {"stubborn_interact3", SoundHere("stubbornrobot_poweroff")},
    });
    OnAnimationComplete({
        {{"stubborn_interact", "stubborn_interact2", "stubborn_interact3"}, ThenLoop("stubborn_stay")},
    });
}

ConfusedRobot_AnimationStateListener::ConfusedRobot_AnimationStateListener() {
    const auto talks = {"confused_interact", "confused_interact2", "confused_interact3"};
    OnAnimationStart({{talks, SoundHere("confusedrobot")}});
    OnAnimationComplete({{talks, ThenLoop("confused_stay")}});
}
