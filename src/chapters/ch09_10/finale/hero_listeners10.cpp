/*
 * Ties Kyo's and DD's behaviour to the clips their skeletons play. The constructors fill tables
 * keyed by clip or event name, so playing a clip is enough to bring its sounds, its follow-up
 * clip, its shifts of place and the moment an item changes hands. Kyo's items go through one table
 * of grips, and his hero's pickUpItemTriggerID and holdTinyObject say which item is meant and
 * whether he has it. For jumps, Jump throws the hero and starts the crouch clip, the tables lead
 * on to the next jump state, and Step keeps him flying until he lands.
 */
#include "chapters/ch09_10/finale/hero_listeners10.h"

#include <cmath>

#include "camera/screen_effects.h"
#include "chapters/ch09_10/finale/finale_ids.h"
#include "chapters/ch09_10/finale/heroes10.h"
#include "chapters/ch09_10/finale/memory_city_people.h"
#include "chapters/ch09_10/finale/memory_props.h"
#include "chapters/ch09_10/finale/props10.h"
#include "chapters/common/carried_items.h"
#include "chapters/common/staging.h"
#include "core/scene_controller.h"
#include "interaction/depth_areas.h"
#include "interaction/interactive_field_test.h"
#include "interaction/scene_trigger.h"
#include "interface/dialogue_mgr.h"
#include "interface/ui_controller.h"
#include "interface/ui_throw_controller.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/drawable.h"
#include "platform/trees/behaviour_tree.h"

namespace {

using namespace Finale;

constexpr const char* kHand = "left_hand";
constexpr const char* kWheels = "KYO_move";
constexpr const char* kWheelsOnMetal = "KYO_move_metal";
constexpr float kThrowPush = 50;

/// The storage room as the quake first shakes it: its lamp swings, and the lab lights come on.
constexpr const char* kStorageRoomQuake = "Scene/Puzzles/Puzzle-2/Environments/Puzzle-2-Part0/ShakeCamera";
constexpr const char* kStorageRoomLamp =
    "Scene/Puzzles/Puzzle-2/Environments/Puzzle-2-Part0/Light/Directional Light_storageroom";
constexpr const char* kStorageRoomLights = "Scene/Puzzles/Puzzle-2/Environments/Puzzle-2-Part0/Light";
// Skeleton ids, as PlayAnimation takes them. 10236 is also the number of a zone in finale_ids.h,
// but that one counts triggers.
constexpr std::array kShakenShelves{10236, 10237, 10238, 10242};

/// His farewell lines at DD's part: the first time after it has been swept clean, and again after the fall.
constexpr int kGoodbyeLine = 104034;
constexpr int kStillHereLine = 104043;

// The cast is unchecked, so the hero passed in must be this chapter's Kyo.
KYO_Character10& Kyo(const Hero& hero) {
    return static_cast<KYO_Character10&>(const_cast<Hero&>(hero));
}

/// The litter-bin robot goes after the screw that Kyo has thrown down, and swallows it.
void LitterBinFetches(Hero& /*kyo*/, Object& /*screw*/) {
    GarbageListener& robot = Actor<GarbageListener>(Cast::kLitterBinRobot);
    // The robot first stops following Kyo and then turns to the screw, whose field is closed so
    // that Kyo is not offered it again.
    robot.SetFollowTarget(nullptr);
    robot.suckItem = true;
    SceneController::Get().SetInteractiveFieldByID(Item::kScrew, false);
}

// One row for each item, found by its trigger id. The screw alone has something to do after it is
// let go. The box key's grip is also read by TakeKeyFromBlackboard, so that row must stay even if
// the ordinary pick-up changes.
const CarriedItems kKyosItems{
    {.trigger = Item::kScrew,
     .grip = {.bone = kHand, .followBoneRotation = true, .localZ = 0.01f},
     .pickUpSound = "KYO_pickup",
     .throwForce = kThrowPush,
     .afterLettingGo = LitterBinFetches},
    {.trigger = Item::kBoxKey,
     .grip = {.bone = kHand, .followBoneRotation = true, .offset = Vec3(0, 0.2f, 0), .localZ = 0.01f},
     .pickUpSound = "KeyPickUp",
     .throwForce = kThrowPush},
    {.trigger = Item::kDesignPaper,
     .grip = {.bone = kHand, .offset = Vec3(-0.25f, -0.3f, 0), .localZ = 0.02f},
     .pickUpSound = "BoxPaperPickUp",
     .throwForce = kThrowPush},
    {.trigger = Item::kStick,
     .grip = {.bone = kHand, .followBoneRotation = true, .localZ = 0.01f},
     .pickUpSound = "KYO_pickup",
     .throwForce = kThrowPush},
    // DD's part is only ever put down, and never thrown.
    {.trigger = Item::kDDPart,
     .grip = {.bone = kHand, .offset = Vec3(-0.3f, 0.1f, 0), .initRotation = Vec3(0), .localZ = 0.02f},
     .pickUpSound = "DDPartPickUp"},
};

void Say(int line) {
    DialogueMgr::Get()->AddDialogue(kKyo, line);
}

/// DD's part lies in its case until Kyo first lifts it out: there its body is held still.
bool DDPartInItsCase() {
    // A missing trigger or body counts as not in the case. The body sits above the trigger in the
    // hierarchy, hence the search through the parents.
    const Ref<SceneTrigger> trigger = SceneController::Get().GetTriggerByID(Item::kDDPart);
    const Ref<RigidBody> body = trigger ? trigger->Owner().GetInParents<RigidBody>() : nullptr;
    return body && body->kinematic;
}

/// DD's part is in his hand: it is turned the right way up under his flipped hand, a first lift from its case starts
/// its remark, and once the collector has swept it Kyo speaks to DD.
void TookDDPart(KYO_Character10& kyo, bool fromItsCase) {
    Object& part = *ItemOfTrigger(Item::kDDPart);
    // Only y loses its sign: a scale of (1, -1, 1) becomes (1, 1, 1), while a mirrored x stays
    // mirrored.
    const Vec3 scale = part.LocalScale();
    part.SetLocalScale({scale.x, std::abs(scale.y), scale.z});

    const Ref<Object> remark = Find("Scene/Puzzles/Puzzle-5/Behaviours/KYOPickDDPartDialog");
    if (fromItsCase && remark && remark->IsActive()) remark->Get<BehaviourTree>()->SetEnabled(true);

    // Once he holds the part the printer gave back, Jamie has nothing left to point at.
    if (const Ref<SkeletonAnimation> printer = SceneController::Get().GetSkeletonAnimationByID(Cast::kPrinter)) {
        printer->Sibling<MemoryMachinePrinter>()->StopReminder();
    }

    const Ref<SkeletonAnimation> collector = SceneController::Get().GetSkeletonAnimationByID(Cast::kCollector);
    if (!collector || !collector->Sibling<CollectorListener>()->ddPartCleaned) return;
    // Each line is said once. The first lift after the sweeping says kGoodbyeLine; further lifts
    // say nothing until fallToRuins is set, and the next one then says kStillHereLine. If the
    // first swept lift comes only after the fall, it still gets the goodbye, and the second line
    // waits for another lift.
    if (!kyo.goodbyeToDD) {
        kyo.goodbyeToDD = true;
        Say(kGoodbyeLine);
    } else if (kyo.fallToRuins && !kyo.checkDDPart) {
        kyo.checkDDPart = true;
        Say(kStillHereLine);
    }
}

// The clips that call this may play where the storage room is not loaded, so a missing quake ends
// it quietly. Once the quake is found, the lamp and the lights are taken to be there too.
void ShakeStorageRoom() {
    const Ref<Object> quake = Find(kStorageRoomQuake);
    if (!quake) return;
    quake->Get<ShakeCamera>()->Shake();
    for (const int shelf : kShakenShelves) SceneController::Get().PlayAnimation(shelf, "fast", true);
    Find(kStorageRoomLamp)->Get<ClipPlayer>()->SetEnabled(true);
    Find(kStorageRoomLights)->Child("GameObject_lab")->SetActive(true);
}

}  // namespace

KYO_AnimationStateListener10::KYO_AnimationStateListener10() {
    TalksAloud();
    // Some rows work together with rows in the tables below. KYO_LabExterior_fixDD brings him to
    // depth 0 here and leaves him at -0.1 when it completes, and the walking clips start a wheel
    // sound that the end table silences. Change such rows together.
    OnAnimationStart({
        {"KYO_memoryscene_jump", SoundAttached("KYOTakeBus")},
        {"KYO_LabExterior_talk1", SoundAttached("KYOHappyForDDFixed")},
        {"KYO_touchDD", SoundAttached("KYOTouchDD")},
        {"KYO_M_getM", SoundAttached("KYOWearHelmet")},
        {{"KYO_surprised4", "KYO_toohighwontjump"}, SoundHere("KYO_fear")},
        {"KYO_LabExterior_fixDD", [this] { UseUpWhatHeHolds(true); }, [this] { Owner().SetZ(0); }},
        {"KYO_memorymachine_jumpon", [this] { Owner().SetZ(-0.07f); }},
        {"KYO_hugDD", SoundHere("KYO_HugDD")},
        {{"KYO_lookaround", "KYO_lookaround2", "KYO_memorymachine_jumpoff"}, [] { ShakeStorageRoom(); }},
        {"KYO_greetings", SoundHere("KYO_greetings")},
        {"KYO_jump1_3", [this] { Land(); }, KickUpDust()},
        {{"KYO_walk1", "KYO_walk1_wheels", "KYO_walk1_body4"}, [this] { StartWheels(); }},
        {"KYO_seeshadow", SoundAttached("KYO_talk")},
    });
    // StartWheels picks one of the two sounds by what he stands on at that moment, and nothing
    // records which, so both are silenced.
    OnAnimationEnd({
        {{"KYO_walk1", "KYO_walk1_body4", "KYO_walk1_wheels"}, Silence(kWheelsOnMetal), Silence(kWheels)},
    });
    // Many rows chain a clip played once to the loop that holds its last pose, as
    // KYO_memoryscene_TOMMY1 leads to KYO_memoryscene_TOMMY2. The MoveBy distances belong to their
    // clips: after KYO_jump4 he is shifted by -2.7942 in x and then stands in KYO_stay1, so a clip
    // that travels another distance needs another number.
    OnAnimationComplete({
        {"KYO_memoryscene_beginning1", ThenLoop("KYO_memoryscene_beginning1_stay")},
        {"KYO_memoryscene_beginning2", ThenLoop("KYO_memoryscene_beginning2_stay")},
        {"KYO_memoryscene_beginning3", ThenLoop("KYO_memoryscene_beginning3_stay")},
        // He rides away on the bus, out of the picture.
        {"KYO_memoryscene_jump", MoveBy({200, 0, 0})},
        {"KYO_memoryscene_TOMMY1", ThenLoop("KYO_memoryscene_TOMMY2")},
        {"KYO_memoryscene_TOMMY3", ThenLoop("KYO_memoryscene_TOMMY4")},
        {"KYO_memoryscene_TOMMY5", ThenLoop("KYO_stay1")},
        {{"KYO_LabExterior_talk7", "KYO_LabExterior_talk16"}, ThenLoop("KYO_stay10")},
        {"KYO_LabExterior_fixDD", [this] { Owner().SetZ(-0.1f); }},
        {"KYO_LabExterior_talk3", ThenLoop("KYO_LabExterior_talk4")},
        {"KYO_LabExterior_talk5", ThenLoop("KYO_LabExterior_talk6")},
        {"KYO_LabExterior_talk8", ThenLoop("KYO_LabExterior_talk9")},
        {"KYO_LabExterior_talk11", ThenLoop("KYO_LabExterior_talk12")},
        {"KYO_LabExterior_talk13", ThenLoop("KYO_LabExterior_talk14")},
        {"KYO_workingground02_presstheswitch3", [this] { m_Cha->specialState = m_Cha->dontChangeState = false; }},
        {{"KYO_jumpoffthebus", "KYO_stay1", "KYO_stay2", "KYO_stay3", "KYO_stay4"}, NextIdle()},
        {"KYO_jump1_1",
         [this] {
             // LiftOff returns an action, and the second pair of brackets runs it at once;
             // ThenFirstIdle below is used the same way. With m_JumpCantControl set the lift-off
             // is left out, but the next jump state follows in both cases.
             if (!m_JumpCantControl) LiftOff()();
             ChangeToState(m_Cha->jumpState2, Track());
         }},
        // A talk sends him back to his first idle only once he stands still.
        {{"KYO_talk1", "KYO_talk2", "KYO_talk3", "KYO_talk4", "KYO_talk5"},
         [this] {
             if (m_Cha->velocity.x == 0) ThenFirstIdle()();
         }},
        {"KYO_jump4", MoveBy({-2.7942f, 0, 0}), Then("KYO_stay1")},
        {{"KYO_stayup", "KYO_pushtheshipbutton2", "KYO_DDsitdown"}, Then("KYO_stay1")},
        {"KYO_fallingdown8", MoveBy({-4.1205688f, 0, 0}), Then("KYO_stay1")},
        {"KYO_fly1", Then("KYO_fly2")},
        {"KYO_jump1_3", ThenFirstIdle()},
    });
    // These fire at marked moments inside a clip, so an item leaves or reaches his hand in time
    // with the drawing and not when the clip starts or ends.
    OnEvent({
        {"A_Kyo_safeboxkey",
         [this] {
             // The key goes into the strong box, and false leaves the throw button alone. The
             // button-pressing event below passes true and puts it away.
             UseUpWhatHeHolds(false);
             SceneController::Get().PlayAnimation(Cast::kStrongBox, "stayclose2", true);
         }},
        {"A_KYO_M_hide", [this] { PutOnHelmet(); }},
        {"A_Kyo_M_up", [] { KYOHelmet::OfField()->Owner().SetLocalZ(0.008f); }},
        {"A_Kyo_pickup", [this] { PickUp(); }},
        {"A_Kyo_throw", [this] { ThrowAway(); }},
        {"A_Kyo_putdown", [this] { PutDown(); }},
        {"A_Kyo_pushbuttons",
         [this] {
             // He presses buttons with other things in his hand too, and only the box key is used
             // up by it.
             if (m_Cha->holdTinyObject && m_Cha->pickUpItemTriggerID == Item::kBoxKey) UseUpWhatHeHolds(true);
         },
         SoundHere("kyo_button")},
        {"S_Kyo_climbdown1", SoundHere("KYO_footstep")},
        {"S_Kyo_happy", SoundHere("KYO_laugh")},
        {"A_Kyo_hide",
         [] {
             if (const Ref<Object> other = Find("KYO_S06(Clone)")) other->SetActive(false);
         }},
        {"A_Kyo_Kyohouse_blackboard", [this] { TakeKeyFromBlackboard(); }},
    });
}

// The flight is worked out after the ordinary step, so it has the last word on his movement in
// each step.
void KYO_AnimationStateListener10::Step() {
    KyoListener::Step();
    FlyUntilLanded(*m_Cha);
}

// The velocity is set before the clip changes, so he already carries it when the clip's rows run.
void KYO_AnimationStateListener10::Jump(Vec3 velocity) {
    GravityJumper::Throw(*m_Cha, velocity);
    ChangeToState("KYO_jump1_1");
}

// The first match wins: over both Sound1 and Sound2 he lands with the box sound, and over neither
// with the sand sound. A depth that was changed for the jump goes back to the original one, if he
// has the component that remembers it.
void KYO_AnimationStateListener10::Land() {
    const char* sound = IsOver("Sound1") ? "KYO_jump1_3_box" : IsOver("Sound2") ? "KYO_jump_metal" : "KYO_jump_sand";
    Audio::Play(sound, Position());
    if (const Ref<ChangeZIndexItem> depth = Sibling<ChangeZIndexItem>()) Owner().SetLocalZ(depth->originalZ);
}

// The surface is tested only as a walking clip starts. If he rolls from sand onto metal within one
// clip, the sound stays the same until a walking clip starts again.
void KYO_AnimationStateListener10::StartWheels() {
    const bool onMetal = Kyo(*m_Cha).isOnHead || IsOver("Sound2");
    Audio::Play(onMetal ? kWheelsOnMetal : kWheels, Owner());
}

void KYO_AnimationStateListener10::PickUp() {
    if (m_Cha->holdTinyObject) return;
    // Both facts are gathered before the pick-up, because taking the part in hand changes what
    // DDPartInItsCase looks at. The lookup here also assures TookDDPart that the part exists,
    // since it dereferences it unchecked.
    const bool ddPart = m_Cha->pickUpItemTriggerID == Item::kDDPart && ItemOfTrigger(Item::kDDPart);
    const bool fromItsCase = ddPart && DDPartInItsCase();
    if (kKyosItems.PickUp(*m_Cha) && ddPart) TookDDPart(Kyo(*m_Cha), fromItsCase);
}

// Throwing and putting down share the items between them: DD's part reacts only to the put-down
// event, and everything else only to the throw. An event of the wrong kind for what he carries
// does nothing.
void KYO_AnimationStateListener10::ThrowAway() {
    if (m_Cha->CarriedTriggerID() != Item::kDDPart) kKyosItems.Throw(*m_Cha);
}

void KYO_AnimationStateListener10::PutDown() {
    if (m_Cha->CarriedTriggerID() == Item::kDDPart) kKyosItems.PutDown(*m_Cha);
}

// With an empty hand nothing is destroyed, but the flag is still cleared. pickUpItemTriggerID
// keeps the old id, so code that asks what he holds must test holdTinyObject as well.
void KYO_AnimationStateListener10::UseUpWhatHeHolds(bool putAwayThrowButton) {
    Hero& kyo = *m_Cha;
    if (!kyo.tinyObject->Children().empty()) kyo.tinyObject->Children().front()->Destroy();
    kyo.holdTinyObject = false;
    if (putAwayThrowButton) PutAwayThrowButton(kyo);
}

void KYO_AnimationStateListener10::TakeKeyFromBlackboard() {
    Hero& kyo = *m_Cha;
    // This key skips the usual PickUp, so the id is noted here by hand; KyoHolds and the button
    // event recognise the key by it.
    kyo.pickUpItemTriggerID = Item::kBoxKey;
    // The interactive field hangs under the key, so its parent is the object that goes into his
    // hand.
    Object& key = *SceneController::Get().GetInteractiveFieldByID(Item::kBoxKey)->Owner().Parent();
    kyo.PickUp(key, kKyosItems.Find(Item::kBoxKey)->grip);
    if (const Ref<Drawable> art = key.GetInChildren<Drawable>()) art->sortingOrder = 50;
    // Closed once the key is in his hand, so that it is not offered a second time.
    CloseAsTaken(Item::kBoxKey);
    Audio::Play("KeyPickUp", Position());
}

// The helmet is the one from the field, moved and not copied. Its depth is set by a separate
// event, A_Kyo_M_up, to the same 0.008 that ResumeInFactory uses in kHelmetOnHead.
void KYO_AnimationStateListener10::PutOnHelmet() {
    KYOHelmet& helmet = *KYOHelmet::OfField();
    helmet.Owner().SetParent(Owner().Child("BoneHelmet"));
    helmet.isOnHead = true;
}

DD_AnimationStateListener10::DD_AnimationStateListener10() {
    OnAnimationStart({
        {"DD_LabExterior_bye2", SoundHere("DD_SayBye")},
        {"DD_LabExterior_sad", SoundHere("DD_Depressed")},
        {"DD_LabExterior_lookatjamie", SoundHere("DD_Shy")},
        {"DD_LabExterior_befixed", SoundHere("DD_Fixed")},
        {{"DD_sitdown", "DD_sitdown3"}, SoundHere("DD_SitDown")},
        {"DD_greetings", SoundHere("DD_greetings")},
        // He leaves the ground as soon as he starts to crouch.
        {{"DD_jump1_1", "DD_jump1_1_body"},
         [this] {
             // A controlled jump gets its speed here. With m_JumpCantControl set, the velocity he
             // already has is kept, and only the clip moves on.
             if (!m_JumpCantControl) TakeOff();
             ChangeToState(m_Cha->jumpState2, Track());
         }},
    });
    OnAnimationComplete({
        {"DD_jump1_1", [this] { TakeOff(); }, [this] { ChangeToState(m_Cha->jumpState2, Track()); }},
        {"DD_protecteveryone", ThenLoop("DD_protecteveryone_stay")},
        {{"DD_LabExterior_befixed", "DD_LabExterior_laugh", "DD_LabExterior_nod"}, ThenLoop("DD_stay")},
        {{"DD_LabExterior_lookatjamie", "DD_LabExterior_sad"}, [this] { ForceChangeToState("DD_stay", Track()); }},
        // He has walked up to the laboratory, and the camera takes it all in.
        {"DD_walk4", MoveBy({3.213f, 0, 0}), Then("DD_stay"),
         [] { Find("Main Camera")->Get<ClipPlayer>()->Play("CameraAnimation1"); }},
    });
    OnEvent({
        {"S_DD_thumbup", SoundHere("DD_ThumbUp")},
        {"A_DD_turnaround", [this] { m_Animation->flipX = !m_Animation->flipX; }},
        {"S_DD_sit", SoundHere("DD_sitdwon")},
        {"S_DD_knockdoor", SoundHere("DD_trytoopenshipgate")},
        {"S_DD_hitseesaw", SoundHere("DD_touchseesaw")},
        {{"S_DD_seesaw", "S_DD_ground"}, SoundHere("DD_jump1_3")},
        {"S_DD_sandjump", SoundHere("DD_surfsand")},
    });
}

// Only the horizontal speed is set, taken from DD's prepared jump; y is left alone. Marking the
// first jump state as finished tells the hero that the crouch is over.
void DD_AnimationStateListener10::TakeOff() {
    m_Cha->jump = true;
    m_Cha->velocity.x = DD_Character10::Get()->GetPrepareJumpSpeed();
    m_Cha->SetFinishJumpState1(true);
}

void DD_AnimationStateListener10::Step() {
    DDListener::Step();
    FlyUntilLanded(*m_Cha);
}

// Starting DD_jump1_1 also runs its row in the start table. There TakeOff would replace the x
// given here, so a thrown x lasts only while m_JumpCantControl is set.
void DD_AnimationStateListener10::Jump(Vec3 velocity) {
    GravityJumper::Throw(*m_Cha, velocity);
    ChangeToState("DD_jump1_1");
}
