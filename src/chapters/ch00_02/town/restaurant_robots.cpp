/*
 * Drives the waiter, the mad robot and the chef. The first two share a timer that calls
 * NextAnimation every two seconds, and their Step moves them only while the current state is their
 * walk. Setting `chat` holds back both the timer's choice and the walking, so the story can play
 * its own animations. The chef has no timer: each listed idle or talk that finishes draws the next
 * idle by weight.
 */
#include "chapters/ch00_02/town/restaurant_robots.h"

#include "chapters/ch00_02/town/town_ids.h"
#include "heroes/weighted_idle.h"

namespace {

constexpr float kSecondsBetweenWhims = 2;
// Draws below 70 mean staying. For the waiter 70 to 89 means a walk and 90 upwards his special;
// the mad robot walks on everything from 70.
constexpr int kStayPercent = 70;
constexpr int kWaiterWalkPercent = 20;

constexpr Vec3 kWaitersPost{207.99f, 96.09f, -0.05f};
constexpr float kDiningFloorY = 93.24f;
constexpr float kMadRobotZ = -0.03f;

constexpr int kChefCanSeeLine = 20100;

}  // namespace

void PacingRobotListener::OnCreate() {
    m_Ani = Sibling<SkeletonAnimation>();
}

// The timer keeps running through a chat and merely skips its turns, so whims resume by themselves
// once `chat` is false.
void PacingRobotListener::OnEnable() {
    Every(0, kSecondsBetweenWhims, [this] {
        if (!chat) NextAnimation();
    });
}

// OnEnable starts a new timer each time, so the old one has to end here.
void PacingRobotListener::OnDisable() {
    CancelCalls();
}

// At speed -1 and a frame of 0.02 seconds, x goes from 200 to 199.98. A step past a border is cut
// back to that border and reverses `speed`, so the next frame walks inwards. Height and depth are
// set only at such a turn.
void PacingRobotListener::Pace(float floorY, float depth) {
    const float x = Position().x + speed * Time::Delta();
    m_Ani->flipX = speed < 0;
    if (x < leftBorder || x > rightBorder) {
        Owner().SetPosition({x < leftBorder ? leftBorder : rightBorder, floorY, depth});
        speed = -speed;
    } else {
        Owner().SetX(x);
    }
}

// The start of any "waiter_walk" sets `m_Start`, which lets both the whims and the pacing begin.
Waiter_AnimationStateListener::Waiter_AnimationStateListener() {
    OnAnimationStart({
        {"waiter_walk", [this] { m_Start = true; }, KeepSounding("waiterrobot_walk")},
        {"waiter_special", SoundHere("waiterrobot_dish")},
        {{"waiter_talk", "waiter_talk2", "waiter_talk3", "waiter_talk4", "waiter_talk_dunno"},
         SoundHere("waiter_talk")},
    });
    OnAnimationEnd({{"waiter_walk", Silence("waiterrobot_walk")}});
    OnAnimationComplete({{"waiter_special", ThenLoop("waiter_stay")}});
}

// Each enabling puts him back at his post, facing and walking left, and overrides the `speed` from
// the settings. `flipX` is true here because Pace uses the same sign rule.
void Waiter_AnimationStateListener::OnEnable() {
    Owner().SetPosition(kWaitersPost);
    if (m_Ani) m_Ani->flipX = true;
    speed = -1;
    PacingRobotListener::OnEnable();
}

void Waiter_AnimationStateListener::OnDisable() {
    PacingRobotListener::OnDisable();
    m_Start = false;
}

void Waiter_AnimationStateListener::Step() {
    if (m_Start && !chat && curState == "waiter_walk") Pace(kWaitersPost.y, kWaitersPost.z);
}

// Before the first walk the timer's calls end here and change nothing.
void Waiter_AnimationStateListener::NextAnimation() {
    if (!m_Start) return;
    const int whim = Random::Int(0, 100);
    if (whim < kStayPercent) {
        ForceChangeToState("waiter_stay", 0, true);
    } else if (whim < kStayPercent + kWaiterWalkPercent) {
        ForceChangeToState("waiter_walk", 0, true);
    } else {
        // Not looped, so that it completes and the constructor's reaction returns him to
        // "waiter_stay".
        ForceChangeToState("waiter_special");
    }
}

Madrobot_AnimationStateListener::Madrobot_AnimationStateListener() {
    const auto rants = {"mad_interact", "mad_interact2", "mad_interact3"};
    OnAnimationStart({
        {rants, SoundHere("madrobot_move01")},
        {"mad_walk", SoundAttached("madrobot_walk")},
    });
    OnAnimationEnd({{"mad_walk", Silence("madrobot_walk")}});
    OnAnimationComplete({{rants, ThenLoop("mad_stay")}});
}

void Madrobot_AnimationStateListener::Step() {
    if (!chat && curState == "mad_walk") Pace(kDiningFloorY, kMadRobotZ);
}

void Madrobot_AnimationStateListener::NextAnimation() {
    ForceChangeToState(Random::Int(0, 100) < kStayPercent ? "mad_stay" : "mad_walk", 0, true);
}

Chef_AnimationStateListener::Chef_AnimationStateListener() {
    OnAnimationStart({
        {{"chef_talk", "chef_talk3", "chef_talk_witheyes", "chef_dunno"}, SoundHere("chef_talk")},
    });
    // The states without the eye lead back to Idle. Once "chef_installeye" completes, `hasEye` is
    // set and he loops "chef_stay_witheyes", which has no reaction here, so no further idle is
    // drawn from it.
    OnAnimationComplete({
        {{"chef_dunno", "chef_stay", "chef_stay2", "chef_talk", "chef_talk2", "chef_talk3"}, [this] { Idle(); }},
        {"chef_installeye", ThenLoop("chef_stay_witheyes"), [this] { hasEye = true; }},
        {"chef_talk_witheyes", ThenLoop("chef_stay_witheyes")},
    });
    OnEvent({
        {"S_chef_fry", SoundHere("chefrobot_frying")},
        {"S_chef_tomato", SoundHere("chefrobot_sauce")},
        {"D_chef_00001", Bubble(Town::Cast::kChef, kChefCanSeeLine), SoundHere("chef_talk")},
    });
}

// Weights of 50, 30 and 20 become 50, 80 and 100. Idle needs these sums, so they must be ready
// before the first animation completes.
void Chef_AnimationStateListener::OnCreate() {
    m_Weight = RunningSums(Weight);
}

void Chef_AnimationStateListener::Idle() {
    ForceChangeToState(DrawIdle(idleState, m_Weight), Track());
}
