/*
 * Clips drive most of these machines: the end of one sets a flag, opens a zone or starts the
 * looping clip that follows. The battery's state is shared: its trigger takes it from Off through
 * Processing to On and back, the switch reads it, and the two buttons count a press only while it
 * is locked. The robot arm and the flying robot also move by code in Step. The flying robot gets
 * its target on touching the floor, follows it through a point that runs ahead, and takes Kyo when
 * its interaction clip ends.
 */
#include "chapters/ch09_10/finale/laboratory_props.h"

#include <cmath>

#include "camera/camera_controller.h"
#include "chapters/ch09_10/finale/finale_ids.h"
#include "chapters/ch09_10/finale/heroes10.h"
#include "chapters/ch09_10/finale/jamie10.h"
#include "chapters/ch09_10/finale/walk_to_point.h"
#include "chapters/common/staging.h"
#include "core/scene_controller.h"
#include "interaction/body.h"
#include "interface/dialogue_mgr.h"
#include "platform/physics/capsule_mover.h"
#include "platform/physics/rigid_body.h"
#include "platform/skeleton/bone_follower.h"
#include "platform/skeleton/skeleton.h"
#include "platform/ui/tween.h"

namespace {

using namespace Finale;
using BatteryState = BatteryTrigger::BatteryState;

/// The machine that the battery switch starts.
constexpr int kSafeMachine = 10413;

// The switch and both buttons reach the one battery through its actor, which must be in the scene
// with its batteryTrigger set.
BatteryTrigger& Battery() {
    return *Actor<BatteryListenery>(Cast::kBattery).batteryTrigger;
}

void StopFollowingABone(Object& object) {
    if (const Ref<BoneFollower> old = object.Get<BoneFollower>()) old->Destroy();
}

}  // namespace

// Only a platform at rest in the Off state goes down. Contacts during Processing are ignored, so
// the clip cannot be started twice, and Kyo does not press it while Jamie carries him.
void BatteryTrigger::OnTriggerEnter(Shape& other) {
    const Ref<KYO_Character10> kyo = KYO_Character10::Get();
    if (locked || TriggerIDOf(other) != kKyoBodyTrigger || state != BatteryState::Off || kyo->pickedByJamie) return;
    // Set before the clip starts; BatteryListenery turns it into On when "down" ends.
    state = BatteryState::Processing;
    // He rides the platform down.
    StopFollowingABone(kyo->Owner());
    BoneFollower& ride = kyo->Owner().Add<BoneFollower>();
    ride.skeleton = listener->GetAnimation();
    ride.boneName = "bone2";
    // He keeps his own depth, while turn and flip come from the bone.
    ride.followZPosition = false;
    ride.followBoneRotation = ride.followFlip = true;
    ride.offset = {0.32f, 0.24f, 0};
    listener->ChangeToState("down");
}

// Only the On state lets it rise; leaving while it is still going down changes nothing.
void BatteryTrigger::OnTriggerExit(Shape& other) {
    if (locked || TriggerIDOf(other) != kKyoBodyTrigger || state != BatteryState::On) return;
    state = BatteryState::Processing;
    listener->ChangeToState("floatup");
}

BatteryListenery::BatteryListenery() {
    OnAnimationStart({
        {"down", SoundAttached("KYOBatteryFall")},
    });
    // Here Processing ends, either way. Kyo's follower goes once the platform is down, since it
    // would otherwise hold him to the bone and he could not step off.
    OnAnimationComplete({
        {"down",
         [this] {
             batteryTrigger->state = BatteryState::On;
             StopFollowingABone(KYO_Character10::Get()->Owner());
         },
         ThenLoop("staydown")},
        {"floatup", [this] { batteryTrigger->state = BatteryState::Off; }, ThenLoop("stay")},
    });
}

BatterySwitchListener::BatterySwitchListener() {
    OnAnimationStart({
        {"on", SoundAttached("BatterySwitch"),
         [this] {
             if (Battery().state == BatteryState::On) SoundAttached("BatterySwitchLunch")();
         }},
    });
    OnAnimationComplete({
        {"on",
         [this] {
             // The state is read again at the end of the clip, and this reading decides.
             // Processing counts as not powered: a platform still on its way down gives "stayoff"
             // and leaves the machine alone.
             const bool powered = Battery().state == BatteryState::On;
             ChangeToState(powered ? "stayon" : "stayoff", Track(), true);
             if (powered) SceneController::Get().PlayAnimation(kSafeMachine, "on");
         }},
    });
}

KYOPutTheButtonListenery::KYOPutTheButtonListenery() {
    OnAnimationStart({
        {"on", SoundAttached("KYOChinampaPressOn")},
        {"off", SoundAttached("KYOChinampaPressOff")},
    });
    OnAnimationComplete({
        {"on",
         [this] {
             // The return skips just the flags: without the lock the button still moves, but
             // nobody is held and pressed stays as it was. The end of "off" clears pressed and
             // leaves specialState set.
             if (!Battery().locked) return;
             KYO_Character10::Get()->specialState = true;
             pressed = true;
         },
         ThenLoop("stayon")},
        {"off", [this] { pressed = false; }, ThenLoop("stay")},
    });
}

JamiePutTheButtonListenery::JamiePutTheButtonListenery() {
    OnAnimationStart({
        {"on", SoundAttached("JamieChinampaPressOn")},
        {"off", SoundAttached("JamieChinampaPressOff")},
    });
    // The same rule as for Kyo's button. "on&off" is a press that does not last, and it leaves
    // pressed untouched. Her specialState is cleared in her own listener, when her switch clip
    // ends.
    OnAnimationComplete({
        {"on",
         [this] {
             if (!Battery().locked) return;
             Jamie_Character10::Get()->specialState = true;
             pressed = true;
         },
         ThenLoop("stayon")},
        {"off", [this] { pressed = false; }, ThenLoop("stay")},
        {"on&off", ThenLoop("stay")},
    });
}

LaboratorySwitchListener::LaboratorySwitchListener() {
    OnAnimationStart({
        {"down", SoundAttached("LaboratorySwitchDown")},
    });
    // The zone opens and the camera follows again only after the lever has come all the way down.
    OnAnimationComplete({
        {"down", ThenLoop("stay_down_off"),
         [] {
             SceneController::Get().SetInteractiveFieldByID(Zone::kLaboratorySwitch, true);
             CameraController::Get()->followEnable = true;
         }},
        {"on", ThenLoop("stay_down_on")},
    });
}

RobotArmListener::RobotArmListener() {
    OnAnimationStart({
        {"LabInteriorArm_random", SoundAttached("RobotArmRandom")},
        {"LabInteriorArm_talk", SoundAttached("RobotArmTalk")},
        {"LabInteriorArm_highfive", SoundAttached("RobotArmHighFive")},
        {"LabInteriorArm_soothe", SoundAttached("KYO_InteractArm")},
        {"LabInteriorArm_hitwall", SoundAttached("LabArmRemoveBox")},
    });
    OnAnimationComplete({
        {{"LabInteriorArm_talk", "LabInteriorArm_random", "LabInteriorArm_highfive", "LabInteriorArm_soothe",
          "LabInteriorArm_hitwall"},
         [this] { CHangeIdle(); }},
        {"LabInteriorArm_wakeup", [this] { on = true; }, [this] { CHangeIdle(); }},
    });
    OnEvent({
        {"S_LabInteriorArm_walk", SoundAttached("RobotArmWalk")},
    });
}

void RobotArmListener::CHangeIdle() {
    ChangeToState(on ? "LabInteriorArm_stay" : "LabInteriorArm_stay02", 0, true);
}

void RobotArmListener::Step() {
    if (!CheckMoving() || !GetTargetPos()) return;
    // On arrival the idle clip is chosen and the return keeps the walk clip from replacing it.
    // Nothing in this class clears ready, so code that waits for another walk has to clear it
    // first.
    if (StepTowards(Owner(), GetTargetPos()->Position(), speed)) {
        StopMove();
        ready = true;
        CHangeIdle();
        return;
    }
    ChangeToState("LabInteriorArm_walk", 0, true);
}

ShuttleListener::ShuttleListener() {
    OnAnimationStart({
        {"stop", SoundAttached("BusStop")},
    });
    OnAnimationComplete({
        {"start", ThenLoop("move"), [this] { Sibling<PositionTween>()->PlayForward(); }},
        {"stop", ThenLoop("stay2")},
    });
}

// Goes straight to the moving loop, without the "start" clip that otherwise sets the tween going.
void ShuttleListener::MoveToFactory() {
    Sibling<PositionTween>()->SetEnabled(true);
    ChangeToState("move", 0, true);
}

void ShuttleListener::Arrive() {
    ChangeToState("stop");
}

SafeBoxListener::SafeBoxListener() {
    OnAnimationStart({
        {"open", SoundAttached("DDPartBoxOpen1")},
        {"open2", SoundAttached("DDPartBoxOpen2")},
    });
    // The first step only makes Jamie speak. The second frees the part inside and closes the
    // safe's own zone, so that the two do not compete for the same tap.
    OnAnimationComplete({
        {"open", [] { DialogueMgr::Get()->AddDialogue(kJamie, 61010, {.boneName = "bone5"}); }},
        {"open2",
         [] {
             SceneController::Get().SetInteractiveFieldByID(Item::kDDPart, true);
             SceneController::Get().SetInteractiveFieldByID(Zone::kSafe, false);
         }},
    });
}

ConsoleListener::ConsoleListener() {
    OnAnimationComplete({
        {"on", ThenLoop("stay2")},
    });
}

// Without a bone follower the paper is in nobody's hand and keeps its clip. Kyo is looked up until
// he is found, then kept; only his sideways speed counts, so a plain fall shows "stay".
void DesignPaperListener::Step() {
    if (!Sibling<BoneFollower>()) return;
    if (!m_KYO) m_KYO = SceneController::Get().GetCharacterByID(kKyo);
    if (m_KYO) ChangeToState(m_KYO->controller->Velocity().x != 0 ? "walk" : "stay", 0, true);
}

void FlyRobot::OnStart() {
    m_Body = Sibling<RigidBody>();
}

void FlyRobot::MoveToPoint(Vec3 pos) {
    m_Body->kinematic = true;
    m_Direction = Normalized(pos - Position());
}

FlyRobotFollow::FlyRobotFollow() {
    OnAnimationComplete({
        {"innocent_interact", [this] { TakeKyo(); }},
    });
}

void FlyRobotFollow::OnCreate() {
    ReactingListener::OnCreate();
    m_Robot = Sibling<FlyRobot>();
}

void FlyRobotFollow::SetTarget(Ref<Object> target) {
    m_Target = target;
    // The follow point starts where the robot is, so the chase does not begin from the scene's
    // origin.
    m_NextPoint = Position();
    // From now on it flies by itself.
    if (const Ref<RigidBody> body = Sibling<RigidBody>()) body->Destroy();
}

// Only the first touch of an object named "Floor" counts; after that a target is set and further
// contacts are ignored.
void FlyRobotFollow::OnCollision(const Collision& collision) {
    if (m_Target || collision.other.Owner().Name() != "Floor") return;
    SetTarget(&SceneController::Get().GetCharacterByID(kKyo)->Owner());
}

// Following takes precedence: while it is on, a point set by the story is not flown to, even if
// there is no target yet.
void FlyRobotFollow::Step() {
    if (following) {
        if (m_Target) Follow();
    } else if (CheckMoving() && GetTargetPos()) {
        WalkToPoint();
    }
}

// Two stages: m_NextPoint runs along x toward the target, and the robot glides after that point.
// Distances are measured from the point, not from the robot.
void FlyRobotFollow::Follow() {
    const Vec3 target = m_Target->Position();
    float x = m_NextPoint.x;
    m_Distance = target.x - x;
    const float distance = std::abs(m_Distance);
    // Despite its name, m_CurYOffset holds a height in the world: with the target at 1, offsetY 2
    // and a draw of -1 it is 2.5. A walk draws once as it starts, a run in each frame, and Idle
    // keeps the last height.
    const auto drawHeight = [&] { m_CurYOffset = target.y + offsetY + Random::Range(-1, 1) * 0.5f; };
    // With the limits 6 and 2, a gap of 7 starts a run, which lasts through 5 and 3 and ends at 2.
    // From Idle a gap of 5 starts a walk. The space between the limits keeps the state from
    // flickering.
    if (distance > runDistance) {
        m_State = State::Run;
        drawHeight();
    } else if (distance <= walkDistance) {
        m_State = State::Idle;
    } else if (m_State == State::Idle) {
        m_State = State::Walk;
        drawHeight();
    }

    // Within 0.2 it keeps its facing, or it would flip back and forth right above the target.
    if (std::abs(Position().x - target.x) > 0.2f) m_Animation->flipX = target.x < Position().x;
    if (m_State == State::Run || m_State == State::Walk) {
        m_Speed = m_State == State::Run ? runSpeed : walkSpeed;
        ChangeToState("innocent_walk", 0, true);
        x += (m_Distance < 0 ? -1 : 1) * m_Speed * Time::Delta();
    } else {
        ChangeToState("innocent_stay", 0, true);
    }
    m_NextPoint = {x, m_CurYOffset, Position().z};

    SmoothDamp(Position(), m_NextPoint, m_Velocity, 0.5f);
    const float roll = Owner().Rotation().z;
    // Angles above 180 become negative, so the roll dies away by the shorter way: 350 turns into
    // -10 and then -8, where the plain number would give 280.
    const float signedRoll = roll > 180 ? roll - 360 : roll;
    m_RotateZ = glm::mix(signedRoll, 0.0f, 0.2f);
    Owner().SetRotation({0, 0, m_RotateZ});
    // m_Speed keeps its last value in Idle, so the robot still glides up to the point after the
    // point has stopped. Before the first walk or run it is 0 and the robot stays put.
    Owner().Translate(m_Velocity * m_Speed * Time::Delta());
}

void FlyRobotFollow::WalkToPoint() {
    const Vec3 toTarget = GetTargetPos()->Position() - Position();
    // The squared limit means about 0.07 units: 0.07 gives 0.0049 and stops, 0.08 gives 0.0064 and
    // flies on.
    if (glm::dot(toTarget, toTarget) < 0.005f) return StopMove();
    Owner().Translate(Owner().Rotate(Normalized(toTarget) * runSpeed * Time::Delta()));
    ChangeToState("innocent_walk", 0, true);
}

void FlyRobotFollow::TakeKyo() {
    KYO_Character10& kyo = *KYO_Character10::Get();
    kyo.ani->flipX = false;
    // A follower he already has is used again, so its fields are all set afresh and it is switched
    // on in case it was off.
    BoneFollower& hold = *kyo.Owner().GetOrAdd<BoneFollower>();
    hold.skeleton = m_Animation;
    hold.boneName = "bone2";
    hold.followFlip = true;
    hold.followZPosition = hold.followBoneRotation = false;
    hold.offset = {0, -1.1f, 0};
    hold.SetEnabled(true);
    if (SceneController::Get().selectHuman) return;
    Jamie_Character10& jamie = *Jamie_Character10::Get();
    // Both flags are needed: canFollow lets her fly, and fixedTarget keeps jamieTarget at the
    // point set here instead of letting it chase her follow point.
    jamie.canFollow = jamie.fixedTarget = true;
    jamie.jamieTarget->SetPosition(Find("Scene/Puzzles/Puzzle-5/Points/JamieFlyAwayPoint")->Position());
}
