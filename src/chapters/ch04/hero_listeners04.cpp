/*
 * Ties the two heroes' animations in this chapter to what must happen with them: moves, sounds,
 * spoken lines, other actors' clips, the lift and the things they carry. Each constructor fills
 * tables keyed by clip or event name, and the methods and local helpers do the steps that are too
 * long for a table. The listeners lean on each other: DD's jump carries Kyo along on the lift, and
 * Kyo's rescue switches the platform on DD's head. What DD may pick up or put down hangs on
 * holdTinyObject and pickUpItemTriggerID, which the methods check before they act.
 */
#include "chapters/ch04/hero_listeners04.h"

#include "camera/camera_controller.h"
#include "camera/camera_offset_yz_controller.h"
#include "camera/effect_mgr.h"
#include "chapters/ch04/garbage_path.h"
#include "chapters/ch04/heroes04.h"
#include "chapters/ch04/later_fight.h"
#include "chapters/ch04/lifts04.h"
#include "chapters/ch04/marsh_ids.h"
#include "chapters/common/carrying.h"
#include "chapters/common/conditions.h"
#include "chapters/common/staging.h"
#include "core/scene_controller.h"
#include "heroes/follow_object.h"
#include "heroes/ios_move_controller.h"
#include "heroes/jamie_follow_controller.h"
#include "interaction/interactive_field_test.h"
#include "interaction/scene_trigger.h"
#include "interface/dialogue_mgr.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/shape.h"
#include "platform/skeleton/bone_follower.h"
#include "platform/skeleton/skeleton.h"

using namespace Marsh;

namespace {

/// The rescue puts Kyo on DD's head, and takes him down again, by this much.
constexpr Vec3 kOntoDDsHead{0.4319f, 3.0845f, 0};
/// The leap of the rescue lifts his depth in front of DD's.
constexpr float kRescueDepth = 0.11f;
constexpr float kTurnSeconds = 0.1f;
constexpr int kKyoWakesJamieLine = 40057;

/// In the last fight a hero catches a piece of garbage at its trigger, holds it in one hand, and throws it back.
Object& CaughtGarbage(int trigger) {
    // The trigger sits on a child of the garbage, so the piece itself is the parent of the
    // trigger's owner.
    return *SceneController::Get().GetTriggerByID(trigger)->Owner().Parent();
}

void HoldCaughtGarbage(int trigger, Skeleton& holder, const char* hand) {
    AttachToBone(CaughtGarbage(trigger), holder, {.bone = hand, .followFlip = false, .offset = Vec3(0)});
}

void ThrowCaughtGarbage(int trigger) {
    Object& garbage = CaughtGarbage(trigger);
    // The hand must let go before Init sends the piece off, or the follower would go on tying it
    // to the bone. A piece without a follower is simply thrown.
    if (const Ref<BoneFollower> hand = garbage.Get<BoneFollower>()) hand->SetEnabled(false);
    garbage.Get<Bullet2_Controller>()->Init();
}

// Kyo has two catching places and DD one. The pick-up and throw events check the place first, so
// that they leave other items alone.
bool CaughtByKyo(int trigger) {
    return trigger == Item::kKyoCatch1 || trigger == Item::kKyoCatch2;
}

/// Has the first lift show the handle being pulled on the floor it has reached, from `lowest` up.
void PullLiftHandle(int lowest) {
    static constexpr const char* kPulls[] = {"interact_KYO1", "interact_KYO2", "interact_KYO3", "interact_KYO4"};
    const int floor = Lift04_AnimationStateListener::Get()->curLiftFloor;
    // The upper bound keeps the index within the four clips, and `lowest` must not be negative for
    // the same reason.
    if (floor >= lowest && floor <= 3) SceneController::Get().PlayAnimation(Cast::kFirstLift, kPulls[floor]);
}

/// DD leaps for the next floor of the first lift. Each leap counts only from the floor that it is for.
bool IsOnLiftFloor(int floor) {
    return Lift04_AnimationStateListener::Get()->curLiftFloor == floor;
}

// Does nothing when the lift is on another floor, so neither the lift's clip nor the camera height
// changes out of turn.
void RideUpFloor(int floor, const char* liftAnimation, float cameraHeight) {
    if (!IsOnLiftFloor(floor)) return;
    SceneController::Get().PlayAnimation(Cast::kFirstLift, liftAnimation);
    CameraOffsetYZController::Get()->ChangeY(true, false, cameraHeight, 0, 1);
}

/// The last leap is too much for it: the lift drops, with all of them, and Jamie flies down after it.
void DropTheFirstLift() {
    if (!IsOnLiftFloor(3)) return;
    SceneController::Get().PlayAnimation(Cast::kFirstLift, "junp3");
    JamieFollowController::Get()->MoveToPosition({103, -6, -0.14f}, true, false, false, true, 1, false, false);
    // From here on the player cannot switch heroes.
    SceneController::Get().canChangeCharacter = false;
}

// Both heroes take these limits at the end of their fright, each on his own follower.
// SetFollowDistance comes after all four have been written.
void FollowClosely(FollowObject& follow) {
    follow.followDistanceMin = 0.5f;
    follow.followDistanceMax = 0.8f;
    follow.stopDistanceMin = 0.05f;
    follow.stopDistanceMax = 0.2f;
    follow.SetFollowDistance();
}

}  // namespace

// The tables are filled once, here, but the reactions run later. Those that depend on the state of
// the game, such as the lift's floor or the item caught, must therefore read it inside their
// lambdas and not while the table is being built.
KYO_AnimationStateListener04::KYO_AnimationStateListener04() {
    TalksAloud();
    OnAnimationStart({
        {"KYO_firstlifthandle", [] { PullLiftHandle(0); }},
        {"KYO_walk_flee", FaceRight(), [this] { m_Cha->RotateBody(Vec3(0), kTurnSeconds); }, SoundHere("kyo_slide")},
        {"KYO_surprised", FaceLeft()},
        // Only from DD's head: had Kyo got down by himself on the way, he would be sunk through the floor.
        {"KYO_rescuedbydd2",
         [this, getDown = MoveBy(-kOntoDDsHead - Vec3(0, 0, kRescueDepth))] {
             // This undoes both moves of the rescue: kOntoDDsHead from RideDDsHead and the 0.11 of
             // depth from A_Kyo_rescuejump, so that the move is (-0.4319, -3.0845, -0.11). The
             // exchange clears isOnHead as it reads it, so he is brought down no more than once
             // for each ride.
             if (std::exchange(Sibling<KYO_Character04>()->isOnHead, false)) getDown();
         },
         [] { DDCharacter::Get()->SetHeadPlatform(false); }},
        {"KYO_jump1_3", [this] { SoundLanding(); }},
        {"KYO_fnl6", MoveBy({0.174f, 0, 0})},
        {{"KYO_walk1", "KYO_run"}, SoundAttached("KYO_move")},
        {"KYO_talk1_scaryeyes", SoundAttached("KYO_talk")},
        {{"KYO_talk_suspicious", "KYO_talk_suspicious2"}, SoundAttached("KYO_ask")},
    });
    // Silence must name the same sound as the SoundAttached of the start table, here KYO_move, or
    // the footsteps would not be the sound that is stopped.
    OnAnimationEnd({
        {"KYO_unabletomove", ResumeChoosing(), [] { IOSMoveController::Get()->CanMove(true); }},
        {{"KYO_walk1", "KYO_run"}, Silence("KYO_move")},
    });
    // Most of these lead from one clip to the next, often with a fixed move of the object between
    // them. KYO_fnl6 moves Kyo by 0.174 as it starts and by 1.9766 as it completes, 2.1506 in all,
    // and then loops KYO_stay10. The idles go through ForceChangeToState because the state asked
    // for can be the one he is already in, as with KYO_stay_scared, which starts itself again.
    OnAnimationComplete({
        {{"KYO_stay_superslow", "KYO_stay_superslow2", "KYO_stay_superslow3"},
         [this] { ForceChangeToState(m_Cha->RandomIdleState(), Track()); }},
        {"KYO_infrontofentrance", MoveBy({2.2041f, 0, 0}), ThenFirstIdle()},
        {"KYO_firsttimeengage1", ThenLoop("KYO_firsttimeengage1_stay")},
        {"KYO_firsttimeengage6", [this] { TakeFright(); }},
        {"KYO_walk_flee", [this] { m_Cha->lockRotation = false; }, MoveBy({-10.152f, -7.844f, 0}),
         Then("KYO_stay_scared")},
        {"KYO_stay_scared", [this] { ForceChangeToState("KYO_stay_scared", Track()); }},
        {"KYO_wakeup", Plays(kJamie, "jamie_trytoopengate_blah"), Plays(Cast::kGateDoor, "door_stay"),
         [] { DialogueMgr::Get()->AddDialogue(kJamie, kKyoWakesJamieLine, {.boneName = "bone3"}); },
         [] { Audio::Play("jamie_talk", ActorObject(kJamie).Position()); }, ThenFirstIdle()},
        {"KYO_helpjamietoopen", ThenFirstIdle(), FaceLeft()},
        {"KYO_rescuedbydd", ThenLoop("KYO_stay_scared_onddhead"), [this] { RideDDsHead(); }},
        {"KYO_rescuedbydd2", Then("KYO_stay_scared")},
        {"KYO_suspicious", Then("KYO_suspicious2")},
        {"KYO_suspicious2", Then("KYO_stay1")},
        {"KYO_fallingdown3", MoveBy({6.6446f, 0, 0}), Then("KYO_fallingdown4"), FaceLeft()},
        {"KYO_fallingdown4", FaceLeft(), Then("KYO_stay_scared")},
        {"KYO_fnl2", Then("KYO_fnl3")},
        {"KYO_fnl3", ThenLoop("KYO_fnl4")},
        {"KYO_sad", ThenLoop("KYO_stay10")},
        {"KYO_fnl5", MoveBy({1.792f, 0, 0}), FaceLeft(), ThenLoop("KYO_stay1")},
        {"KYO_fnl6", MoveBy({1.9766f, 0, 0}), ThenLoop("KYO_stay10")},
        {"KYO_suckaway2_0", MoveBy({-2.8274f, 0, 0}), Then("KYO_suckaway2_1")},
        {"KYO_ending9", [this] { Owner().SetLocalPosition(Owner().LocalPosition() + Vec3(7.49f, 0, 0)); },
         ThenLoop("KYO_walk1")},
        {"KYO_fnl7", [this] { m_Cha->walkState = "KYO_walk4"; }},
        {"KYO_stay7_sleepy", ThenLoop("KYO_stay7")},
    });
    // These names are cues set inside the clips, so speech, doors and other actors keep time with
    // the movement. A name here must match the clip's event exactly, or its reaction does not run.
    OnEvent({
        {"D_Kyo_40001", Bubble(kKyo, 40001), [this] { SceneController::Get().curCharacter = m_Cha; },
         SoundHere("KYO_talk")},
        {"D_Kyo_40002", Bubble(kKyo, 40002), SoundHere("KYO_talk")},
        {"D_Kyo_40003", Bubble(kKyo, 40003), SoundHere("KYO_talk"), [this] { BringJamie(); }},
        {"D_Kyo_40004", Subtitle(kJamie, 40023), SoundHere("KYO_talk")},
        {"A_Kyo_pushbuttons", Plays(Cast::kMicrophone, "mic"), Plays(Cast::kMicDoor, "open"),
         SoundHere("KYO_pushbutton")},
        {"D_Kyo_40006", Bubble(kKyo, 40062), SoundHere("KYO_talk")},
        {"A_Kyo_rescuejump", MoveBy({0, 0, kRescueDepth})},
        {"D_Kyo_40007", [] { DialogueMgr::Get()->AddDialogue(kKyo, 40086, {.canSimu = true}); }, SoundHere("KYO_talk")},
        {"D_Kyo_40008", [] { DialogueMgr::Get()->AddDialogue(Vec3(0.1f, 0, 0), 40090); }, SoundHere("KYO_talk")},
        {"D_Kyo_40009", Bubble(kKyo, 40126), SoundHere("KYO_talk")},
        {"A_Kyo_lift", Plays(Cast::kLiftDoor, "open")},
        {"D_Kyo_40010", Subtitle(kKyo, 40149), SoundHere("KYO_talk")},
        {"D_Kyo_40011", Subtitle(kKyo, 40150), SoundHere("KYO_talk")},
        {"A_Kyo_hugdd", Plays(kJamie, "jamie_ending0")},
        {"A_Kyo_jamieturnaround", Subtitle(kKyo, 40155), SoundHere("KYO_talk")},
        {"A_Kyo_hugjamie", Plays(kJamie, "jamie_ending5"), Subtitle(kKyo, 40160), SoundHere("KYO_talk")},
        {"D_Kyo_40012", Subtitle(kKyo, 40161), SoundHere("KYO_talk")},
        {"A_Kyo_jamiefnl", Plays(kJamie, "jamie_fnl")},
        {"A_Kyo_jamieflyover",
         [] {
             // The point's position is read straight from what Find returns, so the object must
             // stay in the scene under this path.
             const Vec3 point = Find("Scene_04/StaticObjects/Points/Part6Point15")->Position();
             JamieFollowController::Get()->MoveToPosition(point, true, true, false, false, 5, true, false);
         }},
        {"A_Kyo_awesomepickup",
         [this] {
             // The piece is found through pickUpItemTriggerID both here and at the throw, so the
             // ID must not change while Kyo holds it.
             if (CaughtByKyo(m_Cha->pickUpItemTriggerID))
                 HoldCaughtGarbage(m_Cha->pickUpItemTriggerID, *m_Animation, "left_hand");
         }},
        {"A_Kyo_awesomethrow",
         [this] {
             if (CaughtByKyo(m_Cha->pickUpItemTriggerID)) ThrowCaughtGarbage(m_Cha->pickUpItemTriggerID);
         }},
        {"S_KYO_getup", SoundHere("KYO_jump1_1")},
        {"S_KYO_wakedd", SoundHere("KYO_knockDD")},
    });
}

void KYO_AnimationStateListener04::SoundLanding() {
    // LandingSound() makes a reaction, and the second pair of brackets runs it at once. In this
    // way kyojumpVoice is read at each landing, and not once when the table is filled.
    if (Sibling<KYO_Character04>()->kyojumpVoice) LandingSound()();
}

// Kyo's third line calls Jamie in. Jamie is made active first, before the flight is played and the
// following is switched on.
void KYO_AnimationStateListener04::BringJamie() {
    Object& jamie = ActorObject(kJamie);
    jamie.SetActive(true);
    SceneController::Get().GetSkeletonAnimationByID(kJamie)->flipX = true;
    SceneController::Get().PlayAnimation(kJamie, "jamie_flytail", true, true, 1, 1);
    const Ref<JamieFollowController> follow = jamie.Get<JamieFollowController>();
    follow->follow = true;
    // Once Jamie has arrived, the controller goes over to its Animator state. The callback is set
    // after following has been switched on, and keeps its own reference to the controller.
    follow->callbackWhenJamieStop = [follow] { follow->m_CurState = JamieFollowController::State::Animator; };
    Audio::Play("jamie_flyto", Position());
}

// Ends the first meeting with the collector for Kyo. The move of 4.89 and the flip come before the
// new state, so that he is already in his new place and facing when he stands scared.
void KYO_AnimationStateListener04::TakeFright() {
    Owner().Translate({4.89f, 0, 0});
    m_Animation->flipX = true;
    // The first idle and the walk are replaced in the character itself, so they outlast the state
    // that is set below.
    At(m_Cha->idleState, 0) = "KYO_stay_scared";
    m_Cha->walkState = "KYO_run";
    ChangeToState("KYO_stay_scared", Track());
    FollowClosely(*m_Cha->follow);
}

// The counterpart of the KYO_rescuedbydd2 reaction, which takes Kyo down and switches the platform
// off again.
void KYO_AnimationStateListener04::RideDDsHead() {
    Owner().Translate(kOntoDDsHead);
    // The marsh reads this flag too: while it is set, entering the garbage does not slow Kyo.
    Sibling<KYO_Character04>()->isOnHead = true;
    DDCharacter& dd = *DDCharacter::Get();
    // The anchor takes Kyo's position after the move. Set before it, the anchor would lie 3.0845
    // too low.
    dd.headAnchor->SetPosition(Position());
    dd.SetHeadPlatform(true);
    dd.flipRelative = true;
}

// DD's reactions follow the same pattern as Kyo's. Some come in pairs that must stay together:
// DD_jump_firstlift takes Kyo aboard as it starts and releases him as it completes, and
// DD_walk_glide_flee turns the body at its start and unlocks the rotation at its end.
DD_AnimationStateListener04::DD_AnimationStateListener04() {
    m_LeapSpeed = 12;
    m_LeapFloor = 0.52f;
    OnAnimationStart({
        {"DD_touchfirstlifthandle", [] { PullLiftHandle(1); }},
        {"DD_jump_firstlift", [this] { CarryKyoOnLift(true); }},
        {"DD_walk_glide_flee", FaceRight(), [this] { m_Cha->RotateBody(Vec3(0), kTurnSeconds); },
         SoundHere("dd_slide")},
        {"DD_surprised", FaceLeft()},
        {"DD_rescueinjured", SoundHere("DD_handup")},
        {"DD_fallingdown3", [] { EffectMgr::Get()->AddEffect(40017, Vec3(0)); }, SoundHere("DD_falldown")},
        {"DD_defend_success", SoundHere("DD_attackcollector")},
        {"DD_rescuekyo", SoundHere("DD_putkyoonhead")},
        {"DD_getkyodown", SoundHere("DD_putdownkyo")},
        {"DD_beatjamie", SoundHere("DD_pickupwell")},
    });
    // After DD_run_hit or DD_stay_withturtle4, control goes back to the current hero, who need not
    // be DD. The walls around his head change only when DD_rescuekyo or DD_getkyodown has
    // completed.
    OnAnimationComplete({
        {"DD_infrontofentrance", Then("DD_stay")},
        {"DD_jump_firstlift", [this] { CarryKyoOnLift(false); }},
        {"DD_firsttimeengage1", ThenLoop("DD_firsttimeengage1_stay")},
        {"DD_firsttimeengage6", [this] { TakeFright(); }},
        {"DD_walk_glide_flee", [this] { m_Cha->lockRotation = false; }, MoveBy({-9.737f, -7.828f, 0}), Then("DD_stay")},
        {"DD_rescuekyo", [this] { HoldKyoOnHead(true); }},
        {"DD_getkyodown", [this] { HoldKyoOnHead(false); }},
        {{"DD_run_hit", "DD_stay_withturtle4"},
         [this] { m_Cha->enableTinyObject = false; },
         [] { SceneController::Get().curCharacter->canControl = true; }},
        {"DD_fallingdown3", MoveBy({7.6916f, 0, 0}), Then("DD_fallingdown4")},
        {"DD_fallingdown4", FaceLeft(), Then("DD_stay")},
        {"DD_fnl2", ThenLoop("DD_fnl3")},
        {"DD_fnl4", MoveBy({2.4063f, 0, 0}), FaceLeft(), ThenLoop("DD_stay")},
        {"DD_fnl5", MoveBy({0.6917f, 0, 0}), ThenLoop("DD_stay")},
        {"DD_suckaway2_0", MoveBy({-1.7601f, 0, 0}), Then("DD_suckaway2_1")},
        {"DD_ending0", [this] { Owner().SetLocalPosition(Owner().LocalPosition() + Vec3(-3.11f, 0, 0)); },
         Then("DD_ending1")},
    });
    // The three lift events are told apart by the floor: on floor 2 only A_DD_firstlift2 has an
    // effect. A_DD_pickupturtle serves the shell alone, while A_DD_pickup and A_DD_putdown serve
    // the garbage bag and the well's cover.
    OnEvent({
        {"A_DD_firstlift1", [] { RideUpFloor(1, "jump1", 1.5f); }},
        {"A_DD_firstlift2", [] { RideUpFloor(2, "jump2", 0); }},
        {"A_DD_firstlift3", DropTheFirstLift},
        {"A_DD_pickupturtle", [this] { PickUpShell(); }},
        {"A_DD_pushbuttons", Plays(Cast::kMicrophone, "mic"), Plays(Cast::kMicDoor, "open"),
         SoundHere("DD_pushbutton")},
        {"A_DD_pickup", [this] { PickUpLoad(); }},
        {"A_DD_putdown", [this] { PutDownLoad(); }},
        {"A_DD_shellflip", FaceLeft(),
         [] {
             // The flip is set on the bone follower, which carries the shell, as DD himself turns
             // left.
             SceneController::Get().GetSkeletonAnimationByID(Cast::kTurtleShell)->Sibling<BoneFollower>()->flipX = true;
         }},
        {"A_DD_infixshell", [this] { PlantShell(); }},
        {"A_DD_awesomepick",
         [this] {
             if (m_Cha->pickUpItemTriggerID == Item::kDDCatch)
                 HoldCaughtGarbage(Item::kDDCatch, *m_Animation, "DD_hand1");
         }},
        {"A_DD_awesomethrow",
         [this] {
             if (m_Cha->pickUpItemTriggerID == Item::kDDCatch) ThrowCaughtGarbage(Item::kDDCatch);
         }},
        {"A_DD_kyofollowhim", [this] { SendKyoAhead(); }},
        {"A_DD_behinddoor", [this] { Owner().SetZ(0.1f); }},
        {"A_DD_lift", Plays(Cast::kLiftDoor, "open")},
        {"S_DD_defend", SoundHere("Collector_attackdd")},
        {"S_DD_specialjump", SoundHere("dd_jump_elevator")},
        {"S_DD_hitground", SoundHere("DD_standup")},
        {"S_DD_fleeup", SoundHere("DD_jump1_1")},
        {"S_DD_survivepush", SoundHere("DD_cantpush")},
    });
}

// DD's side of the same fright. Unlike Kyo he keeps his idles, and it is here that the camera is
// stopped from going left, once for both heroes.
void DD_AnimationStateListener04::TakeFright() {
    Owner().Translate({4.4768f, 0, 0});
    m_Animation->flipX = true;
    m_Cha->walkState = "DD_run";
    ChangeToState("DD_stay", Track());
    CameraController::Get()->SetCameraDontGoLeft(true);
    FollowClosely(*m_Cha->follow);
}

// Called with true as DD jumps and with false as the jump completes; it has an effect only while
// Kyo stands on the lift's deck.
void DD_AnimationStateListener04::CarryKyoOnLift(bool aboard) {
    if (!Holds(Zone::kFirstLiftDeck, Who::Kyo)) return;
    KyoCharacter& kyo = *KyoCharacter::Get();
    kyo.dontChangeState = aboard;
    // As a child of the lift Kyo moves with it instead of being left behind. Afterwards he goes
    // back under Instances. His state is held for as long as he is aboard.
    const Ref<Object> lift = aboard ? ItemOfTrigger(Zone::kFirstLiftHandle) : Find("Instances");
    kyo.Owner().SetParent(lift);
}

void DD_AnimationStateListener04::PickUpShell() {
    // DD must have empty hands and must have chosen the shell; otherwise the event passes without
    // effect, and the player can still change heroes.
    if (m_Cha->holdTinyObject || m_Cha->pickUpItemTriggerID != Item::kTurtleShell) return;
    Object& shell = *ItemOfTrigger(Item::kTurtleShell);
    m_Cha->PickUp(shell, {.bone = "bone", .followBoneRotation = true, .followFlip = true, .offset = Vec3(0)});
    // The small depth keeps the shell from lying in the same plane as its parent.
    shell.SetLocalPosition({0, 0, 0.06f});
    SceneController::Get().canChangeCharacter = false;
    Audio::Play("dd_pickup_shield", Position());
}

namespace {

void MarkTaken(int field, bool taken) {
    SceneController::Get().GetInteractiveFieldByID(field)->hasTaken = taken;
}

/// It lies where it was put, and no longer moves by itself.
void Settle(Object& load) {
    if (const Ref<RigidBody> body = load.Get<RigidBody>()) body->kinematic = true;
    load.Get<BoxShape>()->SetEnabled(false);
}

/// It falls where it was let go, and may be picked up again.
void LetFall(Object& load) {
    if (const Ref<RigidBody> body = load.Get<RigidBody>()) body->kinematic = false;
    load.Get<BoxShape>()->SetEnabled(true);
}

}  // namespace

bool DD_AnimationStateListener04::Stands(int zone) const {
    return Holds(zone, Who::DD);
}

// PutDownLoad later looks for the load's trigger among the children of tinyObject, so the load
// must be made a child of it here.
void DD_AnimationStateListener04::HoldLoad(Object& load) {
    load.SetParent(m_Cha->tinyObject);
    AttachToBone(load, *m_Cha->ani,
                 {.bone = "DD_hand9", .followFlip = true, .offset = Vec3(0), .initRotation = Vec3(0)});
    // A local position counts from the parent, so it is set only after the load has its new one.
    load.SetLocalPosition({0, 0, 0.06f});
    Settle(load);
    m_Cha->holdTinyObject = true;
}

// Needs empty hands and one of the two loads of the well; with another item chosen nothing
// changes.
void DD_AnimationStateListener04::PickUpLoad() {
    if (m_Cha->holdTinyObject) return;
    const int item = m_Cha->pickUpItemTriggerID;
    if (item != Item::kGarbageBag && item != Item::kWellCover) return;
    HoldLoad(*ItemOfTrigger(item));
    if (item == Item::kGarbageBag) {
        MarkTaken(Field::kGarbageBag, true);
        // Nothing lies on the cover now.
        Well_Controller::Get()->canPickup = true;
        // Well_Controller makes the same two changes when garbage leaves its trigger. Here they
        // are made at once, without waiting for the trigger to report it.
        SceneController::Get().SetInteractiveFieldByID(Field::kWellCover, true);
    } else {
        MarkTaken(Field::kWellCover, true);
        Audio::Play("DD_pickupwell", Position());
    }
}

// What DD puts down is judged by the trigger found under his hand, not by pickUpItemTriggerID. The
// load is the parent of the trigger's owner. If no trigger is found, nothing is put down and
// holdTinyObject stays set.
void DD_AnimationStateListener04::PutDownLoad() {
    if (!m_Cha->holdTinyObject) return;
    const Ref<SceneTrigger> carried = m_Cha->tinyObject->GetInChildren<SceneTrigger>();
    if (!carried) return;
    Object& load = *carried->Owner().Parent();
    if (carried->triggerID == Item::kGarbageBag) PutDownBag(load);
    if (carried->triggerID == Item::kWellCover) PutDownCover(load);
}

// At either zone on the well's right the bag settles for good: its field and trigger go off, so it
// cannot be taken again. Anywhere else it falls and can be picked up once more.
void DD_AnimationStateListener04::PutDownBag(Object& bag) {
    DetachFromBone(bag, Find("Scene_04/DynamicObjects/Part4"));
    if (Stands(Zone::kWellRight) || Stands(Zone::kWellRightFar)) {
        // Into its place beside the well, where it will hold the cover down.
        bag.Get<ClipPlayer>()->Play("garbageAni");
        Settle(bag);
        // PutDownCover reads this, so the bag must be in place before the cover can be set down
        // for the last time.
        Well_Controller::Get()->canPutDownRight = true;
        SceneController::Get().SetInteractiveFieldByID(Field::kGarbageBag, false);
        SceneController::Get().SetTriggerByID(Item::kGarbageBag, false);
    } else {
        LetFall(bag);
    }
    MarkTaken(Field::kGarbageBag, false);
    m_Cha->holdTinyObject = false;
}

// There are three outcomes. With the bag in place and DD in either right-hand zone, the cover goes
// down for good. Without the bag, and only in the nearer zone, it settles but can be taken again.
// In every other case it falls: so it does in the far zone without the bag, or away from the well
// with it.
void DD_AnimationStateListener04::PutDownCover(Object& cover) {
    DetachFromBone(cover, Find("Scene_04/DynamicObjects/Part4"));
    SceneController& scene = SceneController::Get();
    if (Well_Controller::Get()->canPutDownRight && (Stands(Zone::kWellRight) || Stands(Zone::kWellRightFar))) {
        cover.Get<ClipPlayer>()->Play("wellAnimation2");
        Settle(cover);
        scene.SetInteractiveFieldByID(Field::kWellCover, false);
        scene.SetTriggerByID(Item::kWellCover, false);
        // Only the final placing removes this obstacle.
        Find("Scene_04/Obstacles/Part4/GarbageObstacle")->SetActive(false);
    } else if (!Well_Controller::Get()->canPutDownRight && Stands(Zone::kWellRight)) {
        // The field and the trigger are left on here, unlike above, so that DD can lift the cover
        // again after bringing the bag.
        cover.Get<ClipPlayer>()->Play("wellAnimation1");
        Settle(cover);
    } else {
        LetFall(cover);
        // The depth changes only while the bag is not yet in its place; after that the cover falls
        // at the depth it has.
        if (!Well_Controller::Get()->canPutDownRight) cover.SetZ(-0.12f);
    }
    MarkTaken(Field::kWellCover, false);
    m_Cha->holdTinyObject = false;
    Audio::Play("DD_putdownwell", Position());
}

// Undoes what ties the shell to DD: it gets a parent in the scene, its bone follower is switched
// off so that it stops going with his hand, and his hands count as empty again.
void DD_AnimationStateListener04::PlantShell() {
    const Ref<SkeletonAnimation> shell = SceneController::Get().GetSkeletonAnimationByID(Cast::kTurtleShell);
    shell->Sibling<AnimationStateListener>()->ChangeToState("turtle_stage7");
    shell->Owner().SetParent(Find("Scene_04/DynamicObjects/Part3"));
    shell->Sibling<BoneFollower>()->SetEnabled(false);
    m_Cha->holdTinyObject = false;
    Audio::Play("dd_putdown_shield", Position());
}

// Kyo walks to the point by himself. He is put at depth 0.05, while A_DD_behinddoor puts DD at
// 0.1, so the two do not share a plane.
void DD_AnimationStateListener04::SendKyoAhead() {
    KyoCharacter& kyo = *KyoCharacter::Get();
    const Vec3 point = Find("Scene_04/StaticObjects/Points/Part5Point14")->Position();
    kyo.MoveTo(point, point, 0, true, true, true, false);
    kyo.Owner().SetZ(0.05f);
}

// The three obstacles are children of DD and move along with him, closing in the place on his head
// while Kyo rides there. They must keep these names and paths, since each is looked up by its own.
void DD_AnimationStateListener04::HoldKyoOnHead(bool hold) {
    for (const char* wall : {"LeftObstacle", "RightObstacle", "Offset/BottomObstacle"})
        Owner().Child(wall)->SetActive(hold);
}
