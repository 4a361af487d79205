/*
 * Drives the figures of the memory by tables that tie animation starts, completions and events to
 * sounds, flags and the next animation, with per-frame steps for those that move. The screw links
 * two of them: the girl's throw sets the robot's suckItem, the robot rolls up and opens, and
 * events in its animations hide the screw and call Leak, which spits it out or sends the robot to
 * the girl. Follow, Fetch and Wander just store a horizontal speed; Fall then applies it together
 * with gravity.
 */
#include "chapters/ch09_10/finale/memory_city_people.h"

#include <cmath>

#include "camera/camera_controller.h"
#include "chapters/ch09_10/finale/finale_ids.h"
#include "chapters/common/carried_items.h"
#include "core/scene_controller.h"
#include "interface/dialogue_mgr.h"
#include "platform/audio/audio.h"
#include "platform/physics/capsule_mover.h"
#include "platform/physics/rigid_body.h"
#include "platform/skeleton/bone_follower.h"

namespace {

using namespace Finale;

/// The screw's prompt shows while it lies within reach.
constexpr const char* kScrewPrompt = "Intro_10214";
/// How close the robot rolls up to whoever it follows, and to the screw before it swallows it.
constexpr float kFollowDistance = 2;
constexpr float kSwallowDistance = 1;
/// The screw as the robot spits it out: from its mouth, up and away behind it, spinning.
constexpr Vec3 kMouth{0.6f, 1.35f, -0.15f};
constexpr Vec2 kSpit{150, 50};
constexpr float kThrowPush = 50;
constexpr float kSpin = 100;

constexpr int kBird = 10416;

// Moves by the whole velocity, so the callers' x takes effect here as well. On the ground y is
// reset to one frame's worth of gravity instead of zero, which keeps the mover pressed down
// without letting speed build up: with gravity 30 and a 0.02 s frame it returns to -0.6.
void Fall(CapsuleMover& controller, Vec3& velocity, float gravity) {
    const float dt = Time::Delta();
    velocity.y -= gravity * dt;
    controller.Move(velocity * dt);
    if (controller.IsGrounded()) velocity.y = -gravity * dt;
}

/// The screw flies loose with a push and a spin, and its prompt shows again.
void SetScrewFlying(Object& screw, Vec2 push) {
    screw.Child(kScrewPrompt)->SetActive(true);
    RigidBody& body = *screw.Get<RigidBody>();
    body.kinematic = false;
    body.AddForce({push, 0});
    body.AddTorque({0, 0, kSpin});
}

}  // namespace

GarbageListener::GarbageListener() {
    OnAnimationStart({
        {"lajiche_open", Silence("GarbageWalk"), SoundAttached("GarbageSuck")},
        {"lajiche_interact", SoundAttached("GarbageTalk")},
        {"litterbin_walk", SoundAttached("GarbageWalk")},
        {"litterbin_stay", Silence("GarbageWalk")},
    });
    OnAnimationComplete({
        {"lajiche_open",
         [this] {
             DialogueMgr::Get()->AddDialogue(
                 Cast::kLitterBinRobot, 102032,
                 {.boneName = "bone4", .locType = LocationType::LeftTop, .checkFlip = true});
         },
         ThenLoop("litterbin_stay")},
        {"lajiche_interact", ThenLoop("litterbin_stay")},
    });
    OnEvent({
        {"A_rubbishcarleak", [this] { Leak(); }},
        {"A_rubbishcarsuckin", [this] { screw->SetActive(false); }},
    });
}

void GarbageListener::OnCreate() {
    ReactingListener::OnCreate();
    m_Controller = Sibling<CapsuleMover>();
}

// A follow target takes precedence, so suckItem waits until the target is cleared. In the frame
// the swallowing starts, Fall is skipped as well.
void GarbageListener::Step() {
    if (followTarget) {
        Follow();
    } else if (suckItem && screw && Fetch()) {
        return;
    }
    Fall(*m_Controller, m_Velocity, gravity);
}

// With speed 2, a target at x 10 and the robot at 7 leave a gap of 3, so x becomes 2 and it rolls
// right until the gap is 2 or less.
void GarbageListener::Follow() {
    const float toTarget = followTarget->Position().x - Position().x;
    m_Animation->flipX = toTarget < 0;
    if (std::abs(toTarget) > kFollowDistance) {
        m_Velocity.x = (m_Animation->flipX ? -1 : 1) * speed;
        ChangeToState("litterbin_walk", 0, true);
    } else if (curState == "litterbin_walk") {
        // Reached only from the walk, so another animation, such as the opening one, is not cut
        // short when the target is near.
        ChangeToState("litterbin_stay", 0, true);
        m_Velocity = Vec3(0);
    }
}

bool GarbageListener::Fetch() {
    const float toScrew = screw->Position().x - Position().x;
    m_Animation->flipX = toScrew < 0;
    if (std::abs(toScrew) < kSwallowDistance) {
        // Cleared at once, so the next step does not start the opening again. The prompt goes now,
        // but the screw itself is hidden later, by the A_rubbishcarsuckin event.
        suckItem = false;
        m_Velocity = Vec3(0);
        screw->Child(kScrewPrompt)->SetActive(false);
        ChangeToState("lajiche_open");
        return true;
    }
    m_Velocity.x = speed * (toScrew > 0 ? 1 : -1);
    ChangeToState("litterbin_walk", 0, true);
    return false;
}

void GarbageListener::Leak() {
    // From the second time on the screw is not brought out here and the robot goes to the girl
    // instead; nothing resets hasSuck.
    if (hasSuck) {
        SetFollowTarget(&SceneController::Get().GetSkeletonAnimationByID(Cast::kGarbageGirl)->Owner());
        return;
    }
    hasSuck = true;
    // Facing left, flipX is true and behind is 1: the screw appears 0.6 to the right of the robot
    // and is pushed by 150 to the right and 50 up. Facing right, both x values change sign.
    const float behind = m_Animation->flipX ? 1 : -1;
    screw->SetPosition(Position() + Vec3(kMouth.x * behind, kMouth.y, kMouth.z));
    screw->SetActive(true);
    SetScrewFlying(*screw, {kSpit.x * behind, kSpit.y});
}

GarbageGirlListener::GarbageGirlListener() {
    OnAnimationStart({
        {{"talk01", "talk02", "talk03", "talk04"}, SoundAttached("LittleGirlTalk")},
        {"excited", SoundAttached("LittleGirlExcited")},
    });
    OnAnimationComplete({
        {{"stay", "stay_eyeblink", "stay_random"}, LoopOf(Spell::Idle)},
        {{"walk", "walk_eyeblink"}, LoopOf(Spell::Walk)},
        {{"run", "run_eyeblink"}, LoopOf(Spell::Run)},
        {{"talk01", "talk02", "talk03", "talk04"}, AfterTalk()},
    });
    OnEvent({
        {"S_littligirl_walk", SoundAttached("LittleGirlWalk")},
        {"A_littlegirl_putdown", [this] { ThrowScrew(); }, SoundAttached("LittleGirlThrow"),
         [this] {
             locked = false;
             RandomState();
         }},
    });
}

void GarbageGirlListener::OnCreate() {
    WanderingListener::OnCreate();
    m_Controller = Sibling<CapsuleMover>();
}

void GarbageGirlListener::Wander(float speed) {
    // Turning comes first, because Direction() gives the sign of the speed. Only x is set anew; y
    // carries the fall from frame to frame.
    TurnAtBorders();
    m_Velocity.x = speed * Direction();
    Fall(*m_Controller, m_Velocity, gravity);
}

void GarbageGirlListener::ThrowScrew() {
    // The robot follows before it fetches, so with a target still set it would ignore the thrown
    // screw.
    garbage->SetFollowTarget(nullptr);
    garbage->suckItem = true;
    screw->SetParent(Find(kLooseItems));
    if (const Ref<BoneFollower> hand = screw->Get<BoneFollower>()) hand->Destroy();
    SetScrewFlying(*screw, {kThrowPush * Direction(), 0});
}

WaiterListener::WaiterListener() {
    // A draw below 10 idles and one from 10 to 19 walks, an even chance; walkBelow equals draws,
    // so nothing is left over for a run.
    m_Odds = {.draws = 20, .idleBelow = 10, .walkBelow = 20, .runs = false};
    OnAnimationStart({
        {"waiter_talk", SoundHere("WaiterTalk")},
        {"waiter_walk", KeepSounding("WaiterMove")},
    });
    OnAnimationComplete({
        {{"waiter_stay", "waiter_stay2"}, LoopOf(Spell::Idle)},
        {"waiter_walk", LoopOf(Spell::Walk)},
        {{"waiter_talk", "waiter_talk_dunno"},
         [this] {
             locked = false;
             RandomState();
         }},
    });
    OnAnimationEnd({
        {"waiter_walk", Silence("WaiterMove")},
    });
}

CollectorListener::CollectorListener() {
    // The returned action copies the line number, since the parameter is gone by the time the
    // event fires.
    const auto poem = [](int line) {
        return [line] { DialogueMgr::Get()->AddDialogue(Cast::kCollector, line, {.boneName = "bone5"}); };
    };
    OnAnimationStart({
        {{"realcollector_talk1", "realcollector_talk4", "realcollector_talk3", "realcollector_greet",
          "realcollector_caressed"},
         SoundAttached("CollectorTalk")},
        {"realcollector_cleanDDparts_new", SoundAttached("CollectorSweep"), Plays(Cast::kDDPart, "clean")},
    });
    OnAnimationComplete({
        {"realcollector_stay", ThenLoop("realcollector_stay2")},
        {{"realcollector_talk1", "realcollector_talk3", "realcollector_talk4", "realcollector_stay2"},
         ThenLoop("realcollector_stay")},
        {"realcollector_cleanDDparts_new", [this] { ddPartCleaned = true; }},
        {"realcollector_lookaround", ThenLoop("realcollector_lookaround2")},
    });
    OnEvent({
        {"D_collector_poem1", poem(104025)},
        {"D_collector_poem2", poem(104026)},
        {"D_collector_poem3", poem(104027)},
        {"D_collector_poem4", poem(104028)},
    });
}

RuinsDD::RuinsDD() {
    OnAnimationStart({
        {"DD_staywithbird2", SoundAttached("DD_PlayBird")},
        {"DD_staywithbird_curious", SoundAttached("RuinDD_Greet")},
        {"DD_staywithbird_confused", SoundAttached("RuinDD_Surprise")},
        {"DD_staywithbird_ok", SoundAttached("RuinDD_BirdToHead")},
        {"DD_getkyodown", SoundAttached("RuinDD_WayHere")},
    });
    OnAnimationComplete({
        {{"DD_staywithbird2", "DD_staywithbird_curious"}, Then("DD_staywithbird")},
        {"DD_staywithbird_ok", ThenLoop("DD_stay")},
        {"DD_memoryscene_confused", Then("DD_stay")},
        {"DD_memoryscene_lookforbird", [this] { falling = true; }, ThenLoop("DD_memoryscene_depressed")},
        {"DD_memoryscene_lookup", ThenLoop("DD_memoryscene_lookup2"),
         [] { SceneController::Get().SetInteractiveFieldByID(Zone::kRuinsDD, true); }},
    });
    OnEvent({
        {"S_DD_walk", SoundAttached("DD_move")},
    });
}

void RuinsDD::Step() {
    if (!CheckMoving() || !GetTargetPos()) return;
    // He only ever walks to the right, and stops once he is there or past it.
    if (GetTargetPos()->Position().x - Position().x < 0) {
        StopMove();
        StopState(0);
        ChangeToState("DD_memoryscene_lookup");
        return;
    }
    // The check comes before the step, so he can pass the target by up to one frame's way: from
    // 4.99 towards 5, with speed 2 and a 0.02 s frame, he lands on 5.03 and stops in the next.
    Owner().Translate({speed * Time::Delta(), 0, 0});
    ChangeToState("DD_walk", 0, true);
}

RuinsGroundListener::RuinsGroundListener() {
    OnAnimationStart({
        {"move",
         [this] {
             m_CC = CameraController::Get();
             m_Shake = true;
         },
         Plays(Cast::kCollector, "realcollector_lookaround"), Loops(kBird, "panic03")},
        {"fall",
         [this] {
             m_Shake = false;
             Owner().Destroy();
         }},
    });
}

void RuinsGroundListener::Step() {
    // Starts a new shake only when the last has ended, so they run back to back instead of
    // restarting each frame.
    if (m_Shake && !m_CC->CheckShaking()) m_CC->StartShake(1, 1);
}
