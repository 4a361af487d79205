/*
 * Ties the clips and skeleton events of both heroes in the city to what they cause: sounds, the
 * next clip, carried things, the kitchen card and the leaps up the stages. Each listener fills its
 * reaction tables in its constructor, keyed by clip or event name. Things to carry run through two
 * item tables, one for each hero, which pair a trigger id with grip, sound and throw; events
 * inside the clips tell these tables when to act. Steering the kitchen card changes the hero's
 * controlKitchenCard and isLocked and the console's flag for the other hero together, and the
 * three have to be undone together.
 */
#include "chapters/ch07_08/city/listeners08.h"

#include "chapters/ch07_08/block/machines.h"
#include "chapters/ch07_08/city/city_ids.h"
#include "chapters/ch07_08/city/heroes08.h"
#include "chapters/ch07_08/city/hologram.h"
#include "chapters/ch07_08/street/errands.h"
#include "chapters/common/conditions.h"
#include "chapters/common/staging.h"
#include "core/scene_controller.h"
#include "interaction/interactive_field_test.h"
#include "interaction/scene_trigger.h"
#include "interface/ui_controller.h"
#include "interface/ui_throw_controller.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio.h"
#include "platform/physics/raycast.h"
#include "platform/physics/rigid_body.h"
#include "platform/skeleton/bone_follower.h"
#include "platform/skeleton/skeleton.h"

using namespace City;

namespace {

constexpr Vec3 kEBookOffset{0, 0.1f, 0};
constexpr float kHandZ = 0.02f;
// Kyo's grips share one bone and differ in how the item sits on it. The flat card and the box
// leave followBoneRotation unset, and the box alone gives a starting rotation, zero, with its
// place 0.35 above the bone.
const Grip kKyoHolds{.bone = "left_hand", .followBoneRotation = true, .localZ = kHandZ};
const Grip kKyoHoldsBook{.bone = "left_hand", .followBoneRotation = true, .offset = kEBookOffset, .localZ = kHandZ};
const Grip kKyoHoldsFlat{.bone = "left_hand", .localZ = kHandZ};
const Grip kKyoHoldsBox{.bone = "left_hand", .offset = Vec3(0, 0.35f, 0), .initRotation = Vec3(0), .localZ = 0};
const Grip kKyoHoldsIceCream{.bone = "left_hand", .followBoneRotation = true, .localZ = 0.01f};
/// A small throw of what he carries, the way he faces.
constexpr float kToss = 50;

/// A box is set down, not thrown, and stands at the depth of the floor.
CarriedItem Box(int trigger) {
    // throwForce stays unset, because a box leaves his hand through PutDown: the A_Kyo_throw row
    // leaves both boxes out, and A_Kyo_putdown names just these two.
    return {.trigger = trigger, .grip = kKyoHoldsBox, .pickUpSound = "MetalBoxPickedUp", .putDownZ = 0};
}

// The grip is the caller's choice, as the two heroes hold a book differently, while the toss is
// the same for both.
CarriedItem EBook(int trigger, Grip grip, const char* sound) {
    return {.trigger = trigger, .grip = grip, .pickUpSound = sound, .throwForce = kToss};
}

/// DD's big hand holds what is small lower and further out than Kyo's does.
const Grip kDDHoldsSmall{
    .bone = "DD_hand9", .followBoneRotation = true, .offset = Vec3(0.1f, -0.15f, 0), .localZ = -0.01f};

// DD can handle the six triggers listed here; the ball and the two boxes have no entry. DDPickUp2
// and DDPutDown2 in Scene08Condition name the same six, so a new item for him has to be added in
// all three places. The table copies kDDHoldsSmall while it is built at start-up, so it must stay
// below that grip.
const CarriedItems kDDItems{
    {.trigger = Block::kMop,
     .grip = {.bone = "DD_hand9", .followBoneRotation = true, .localZ = -0.01f},
     .pickUpSound = "MopPickUp",
     .throwForce = kToss},
    {.trigger = Street::kIceCream, .grip = kDDHoldsSmall, .pickUpSound = "IcecreamPickedUp", .throwForce = kToss},
    {.trigger = Upper::kKitchenCard,
     .grip = {.bone = "DD_hand9", .followBoneRotation = true, .localZ = -0.01f},
     .pickUpSound = "CardPickedUp",
     .throwForce = kToss},
    EBook(Street::kBooks[0], kDDHoldsSmall, "EBookPickedUp"),
    EBook(Street::kBooks[1], kDDHoldsSmall, "EBookPickedUp"),
    EBook(Street::kBooks[2], kDDHoldsSmall, "EBookPickedUp"),
};

/// The kitchen console may be used by the other hero again, or no longer.
void LetUseConsole(bool kyo, bool can) {
    // `kyo` names the hero whose access changes, not the one who calls: Kyo's listener passes
    // false to shut DD out, and DD's passes true to shut Kyo out. The flag of the other hero is
    // left as it was, and with no console under this id nothing happens.
    const Ref<InteractiveFieldTest> console = SceneController::Get().GetInteractiveFieldByID(Upper::kKitchenConsole);
    if (!console) return;
    (kyo ? console->KYOCanInteractive : console->DDCanInteractive) = can;
}

// Needed when a switch of characters cuts the steering short. The clips that take the card back in
// the ordinary way reopen the console without this call.
void SwitchConsoleOff() {
    SceneController::Get().PlayAnimation(Upper::kKitchenConsole, "off");
}

// Read at the end of a leap, when the clip has carried the bone away and the object itself still
// has to be brought there.
Vec3 BoneSpot(const Skeleton& skeleton, const char* bone) {
    return skeleton.BoneInWorld(bone);
}

/// What the hero carries goes to the Asia boy, who takes it from his hand as it is.
void HandToAsiaBoy(Hero& hero) {
    // An empty hand ends the matter before a flag or the button is touched. `item` is picked out
    // before SetParent takes it from the hand, since `held` may refer to the live list of
    // children.
    const std::vector<Object*>& held = hero.tinyObject->Children();
    if (held.empty()) return;
    Object& item = *held.front();
    // The follower ties the item to the hand bone, so it has to go before the item changes parent,
    // or the hand would still have a claim on it.
    if (const Ref<BoneFollower> follower = item.Get<BoneFollower>()) follower->Destroy();
    item.SetParent(Find(kLooseItems));
    hero.holdTinyObject = false;
    // The throw button stands for what he carries, so it is cleared for this hero and hidden
    // together with holdTinyObject.
    if (const Ref<UI_ThrowController> button = UIController::Instance->throwCtrl) {
        button->SetPickUp(hero.ID(), false);
        button->Visible(false);
    }
    // Comes last, when the item already lies among the loose items and no longer counts as carried
    // by the hero.
    Actor<AsiaBoyAnimationStateListener>(Street::kAsiaBoy).GetObject(item);
}

}  // namespace

// Built at the first call and then kept, so every caller shares one table. Its nine triggers are
// those that KYOPickUp and KYOPickUp2 accept in Scene08Condition; an id accepted there needs an
// entry here to tell how it is held.
const CarriedItems& KyoItems08() {
    static const CarriedItems kItems{
        {.trigger = Upper::kKitchenCard, .grip = kKyoHoldsFlat, .pickUpSound = "CardPickedUp", .throwForce = kToss},
        EBook(Street::kBooks[0], kKyoHoldsBook, "EBookPickedUp"),
        EBook(Street::kBooks[1], kKyoHoldsBook, "EBookPickedUp"),
        EBook(Street::kBooks[2], kKyoHoldsBook, "EBookPickedUp"),
        {.trigger = Block::kBall, .grip = kKyoHolds, .pickUpSound = "BallPickedUp", .throwForce = kToss},
        {.trigger = Street::kIceCream, .grip = kKyoHolds, .pickUpSound = "IcecreamPickedUp", .throwForce = kToss},
        Box(Upper::kLowBox),
        Box(Upper::kHighBox),
        {.trigger = Block::kMop,
         .grip = {.bone = "left_hand", .followBoneRotation = true, .offset = Vec3(0, 0.4f, 0), .localZ = 0.01f},
         .pickUpSound = "MopPickUp",
         .throwForce = kToss},
    };
    return kItems;
}

KYO_AnimationStateListener08::KYO_AnimationStateListener08() {
    // DD is drawn as tall here as in the forest.
    m_ClimbOntoHead = {0.9f, 3.08f};
    TalksAloud();
    // `static` keeps the array behind this initializer_list alive after the constructor returns.
    // The start table and the end table share the list, so a walk added here both starts and
    // silences the wheels.
    static constexpr std::initializer_list<const char*> kWalks = {"KYO_walk1", "KYO_walk1_wheels", "KYO_walk1_wheels2",
                                                                  "KYO_walk_lookaround"};
    // KYO_stay_onDDhead4 locks him here, and its row in the completion table unlocks him; the two
    // rows belong together.
    OnAnimationStart({
        {"KYO_S08-S6_jump", SoundAttached("KYOJumpSlide")},
        {"KYO_stay_onDDhead4", [this] { Kyo().isLocked = true; }, SoundHere("KYOAnotherJump")},
        {"KYO_greetings", SoundHere("KYO_greetings")},
        {{"KYO_jump4", "KYO_jump1_1"}, SoundHere("KYO_jump1_1")},
        {"KYO_jump1_3", [this] { Land(); }, KickUpDust()},
        {"KYO_toohighwontjump", SoundHere("KYO_fear")},
        {kWalks, [this] { StartWheels(); }},
        {"KYO_seeshadow", SoundAttached("KYO_talk")},
    });
    // StartWheels picks one of the two sounds by the ground at that moment and doesn't record
    // which, so both are silenced here.
    OnAnimationEnd({
        {kWalks, Silence("KYO_move_metal"), Silence("KYO_move")},
    });
    // Odd-numbered surprises settle into a looping clip, 1 into 2, 3 into 4 and 5 into 6, while 7
    // returns to the idles. The ride on DD's head goes round in a ring, from KYO_stay_onDDhead to
    // 2, to 3 and back, until something else changes his state. KYO_stay_onDDhead4 stands outside
    // that ring and leads to KYO_elevatorbutton.
    OnAnimationComplete({
        {"KYO_S08-S3_sadKYO", ThenLoop("KYO_S08-S3_sad2")},
        {"KYO_S08-S3_surprised1", ThenLoop("KYO_S08-S3_surprised2")},
        {"KYO_S08-S3_surprised3", ThenLoop("KYO_S08-S3_surprised4")},
        {"KYO_S08-S3_surprised5", ThenLoop("KYO_S08-S3_surprised6")},
        {{"KYO_S08-S3_surprised7", "KYO_stay1", "KYO_stay2", "KYO_stay3", "KYO_stay4"}, NextIdle()},
        {"KYO_jump1_1",
         [this] {
             // With m_JumpCantControl set, LiftOff is skipped, which leaves the velocity of a
             // story jump as it was given. LiftOff() here only makes the reaction, and the second
             // pair of parentheses runs it.
             if (!m_JumpCantControl) LiftOff()();
             ChangeToState(m_Cha->jumpState2, Track());
         }},
        {"KYO_switchcharacter", TakeControl(), [this] { GiveBackKitchenCard(); }},
        {"KYO_jump4", MoveBy({0, -3.038918f, 0}), Then("KYO_stay1")},
        {"KYO_stayup", Then("KYO_stay1")},
        {"KYO_waitingforhelp2", Then("KYO_waitingforhelp3")},
        {"KYO_stay_onDDhead", Then("KYO_stay_onDDhead2")},
        {"KYO_stay_onDDhead2", Then("KYO_stay_onDDhead3")},
        {"KYO_stay_onDDhead3", Then("KYO_stay_onDDhead")},
        {"KYO_stay_onDDhead4",
         [this] {
             // The clip has moved the bone and not the object, so the object is brought to it
             // before KYO_elevatorbutton starts. With the bone at y = 10 he is put at y =
             // 9.648147. His own z is kept, so his depth in the scene doesn't change.
             constexpr float kBelowBone = 0.351853f;
             Kyo().isLocked = false;
             const Vec3 bone = BoneSpot(*m_Cha->ani, "KYObone");
             Owner().SetPosition({bone.x, bone.y - kBelowBone, Position().z});
         },
         Then("KYO_elevatorbutton")},
        {"KYO_IDcard_puton",
         [this] {
             // Lock, card and console change in one step. KYO_IDcard_takeback undoes all three,
             // and GiveBackKitchenCard does the same if he is switched away while steering.
             Kyo().isLocked = Kyo().controlKitchenCard = true;
             LetUseConsole(false, false);
         }},
        {"KYO_IDcard_takeback",
         [this] {
             Kyo().isLocked = Kyo().controlKitchenCard = false;
             LetUseConsole(false, true);
         }},
    });
    // These fire at a marked moment within a clip, so that an item changes hands when the hand is
    // drawn in the right place and not when the clip begins or ends.
    OnEvent({
        {"A_Kyo_pickup", [this] { KyoItems08().PickUp(*m_Cha); }},
        {"A_Kyo_throw",
         [this] {
             // The seven things that can be tossed. While he holds a box the event passes without
             // effect.
             if (Carries({Street::kIceCream, Street::kBooks[0], Street::kBooks[1], Street::kBooks[2],
                          Upper::kKitchenCard, Block::kMop, Block::kBall})) {
                 KyoItems08().Throw(*m_Cha);
             }
         }},
        {"A_Kyo_throwball", [this] { ThrowBall(); }},
        {"A_Kyo_S08-S6_push", [] { Actor<AirblowerListener>(Block::kBlower).Push(); }},
        {"A_Kyo_putdown",
         [this] {
             if (Carries({Upper::kLowBox, Upper::kHighBox})) KyoItems08().PutDown(*m_Cha);
         }},
        {"A_Kyo_pushbuttons", SoundHere("kyo_button")},
        {"S_Kyo_climbdown1", SoundHere("KYO_footstep")},
        {"S_Kyo_happy", SoundHere("KYO_laugh")},
        {"S_Kyo_jump", SoundHere("KYO_jump_sand")},
        {"A_Kyo_showicecream", [this] { TakeIceCream(); }},
        {"A_Kyo_S08-S2_pad_show", [] { Actor<WhiteBoyConsoleAnimationStateListener>(Street::kWhiteBoy).GetBook(); }},
        {"A_Kyo_S08-S2_object_hide", [this] { HandToAsiaBoy(*m_Cha); }},
    });
}

// The cast is dereferenced straight away, so this listener belongs on a KYO_Character08 and on no
// other hero.
KYO_Character08& KYO_AnimationStateListener08::Kyo() const {
    return *m_Cha.As<KYO_Character08>();
}

bool KYO_AnimationStateListener08::Carries(std::initializer_list<int> items) const {
    return CarriesOneOf(*m_Cha, items);
}

// Throw comes before the crouch clip, so that the flight is already set up when KYO_jump1_1
// completes and passes on to jumpState2.
void KYO_AnimationStateListener08::Jump(Vec3 velocity) {
    Throw(*m_Cha, velocity);
    ChangeToState("KYO_jump1_1", 0);
}

// The flight is carried on after the ordinary step, so that the ordinary step can't overwrite in
// the same frame what a story jump does to him.
void KYO_AnimationStateListener08::Step() {
    KyoListener::Step();
    FlyUntilLanded(*m_Cha);
}

// The ice cream comes to him without a reach for its trigger, so the id is set by hand.
// TriggerIceCreamThaw compares this id to know what he carries.
void KYO_AnimationStateListener08::TakeIceCream() {
    m_Cha->pickUpItemTriggerID = Street::kIceCream;
    const Ref<Object> iceCream = ItemOfTrigger(Street::kIceCream);
    if (!iceCream) return;
    // A new one, if the last melted away.
    iceCream->SetActive(true);
    // This grip has a local depth of 0.01, where the table's entry, used when he picks a dropped
    // ice cream up again, has 0.02.
    m_Cha->PickUp(*iceCream, kKyoHoldsIceCream);
    CloseAsTaken(Street::kIceCream);
    // The item table is passed by here, so the sound and the throw button are seen to by hand.
    Audio::Play("IcecreamPickedUp", Position());
    if (const Ref<UI_ThrowController> button = UIController::Instance->throwCtrl) {
        button->SetPickUp(kKyo, true);
        button->Visible(true);
    }
}

void KYO_AnimationStateListener08::ThrowBall() {
    constexpr Vec3 kBallThrow{100, 300, 0};
    // The ball is found before PutDown, since afterwards he carries nothing that could lead to it.
    // The trigger sits on a child of the ball, hence Parent().
    const Ref<Object> ball = m_Cha->holdTinyObject ? m_Cha->CarriedTrigger()->Owner().Parent() : nullptr;
    // The result of PutDown decides: force is added to the ball just when it has really left his
    // hand.
    if (!ball || !KyoItems08().PutDown(*m_Cha)) return;
    // Facing() turns the sideways part alone. With a Facing() of -1 the force is (-100, 300), and
    // the blower's share is added to that.
    const Vec3 force{kBallThrow.x * m_Cha->Facing(), kBallThrow.y, 0};
    ball->Get<RigidBody>()->AddForce(force + Actor<AirblowerListener>(Block::kBlower).GetContributeForce());
}

// Called whenever his switch clip completes, with or without the card. The test comes first so
// that a lock set for another reason, such as the ride on DD, isn't lifted here.
void KYO_AnimationStateListener08::GiveBackKitchenCard() {
    if (!Kyo().controlKitchenCard) return;
    Kyo().controlKitchenCard = Kyo().isLocked = false;
    LetUseConsole(false, true);
    SwitchConsoleOff();
}

void KYO_AnimationStateListener08::StartWheels() {
    // DD's head counts as metal whatever lies below. The IsPlaying test keeps a sound that is
    // already running from being started a second time.
    const bool onMetal = Kyo().isOnHead || IsOver("Sound2");
    const char* sound = onMetal ? "KYO_move_metal" : "KYO_move";
    if (!Audio::IsPlaying(sound)) Audio::Play(sound, Owner());
}

void KYO_AnimationStateListener08::Land() {
    // Sound1 is asked for before Sound2, so a place with both sounds like a box, and one with
    // neither sounds like sand.
    const char* sound = IsOver("Sound1") ? "KYO_jump1_3_box" : IsOver("Sound2") ? "KYO_jump_metal" : "KYO_jump_sand";
    Audio::Play(sound, Position());
    // Each landing puts his depth back to floorZ, whatever it was in the air.
    Owner().SetLocalZ(Kyo().floorZ);
}

// A leap up the stages is split in two: the start of DD_jump_stage clips sees to Kyo, to parents
// and to sound, and their completion moves DD to his bone and lets him stand.
DD_AnimationStateListener08::DD_AnimationStateListener08() {
    OnAnimationStart({
        {"DD_touchbird", [] { Actor<HologramControl>(Block::kBird).StartHologram(); }, SoundAttached("DDTouchBird")},
        {"DD_disappointed", SoundAttached("DD_Depressed")},
        {"DD_S08-S6_sad2",
         [] {
             const Ref<SkeletonAnimation> jet = SceneController::Get().GetSkeletonAnimationByID(Block::kJet);
             if (jet) jet->Sibling<ClipPlayer>()->PlayDefault();
         }},
        {{"DD_jump1_1", "DD_jump1_1_body"},
         [this] {
             if (!m_JumpCantControl) LiftOff();
             ChangeToState(m_Cha->jumpState2, Track());
         }},
        {"DD_greetings", SoundHere("DD_greetings")},
        {"DD_jump_stage1",
         [this] {
             // Kyo is locked for the whole ride up. KYOSeparateFormDD in Scene08Condition unlocks
             // him when the two part.
             DD().flipRelative = true;
             KYO_Character08::Get()->isLocked = true;
             KYO_Character08::Get()->StayOnDDAtBlock();
         },
         SoundHere("DDJumpStage1")},
        {"DD_jump_stage2", SoundHere("DDJumpStage2")},
        {"DD_jump_stage3", SoundHere("DDJumpStage3")},
        {"DD_jump_stage4",
         [this] {
             // Kyo stays mirrored until DD_jump_stage5 completes. Stage4 floats, so DD becomes its
             // child and moves with it; ClimbStage5 in Scene08Condition puts him back under
             // Instances before he leaps off.
             KYO_Character08::Get()->ani->flipX = true;
             DD().headAnchor->SetLocalZ(-0.01f);
             Owner().SetParent(Find("Scene/Puzzles/Puzzle-4/Environments/Puzzle-4-Part2/Interactions/Stage/Stage4"));
         },
         SoundHere("DDJumpStage4")},
        {"DD_jump_stage5", SoundHere("DDJumpStage5")},
        {"DD_jump_stage6", SoundHere("DDJumpStage6")},
    });
    OnAnimationComplete({
        {"DD_S08-S3_surprised3",
         [this] {
             m_Cha->splitBody = m_Cha->lockBody = false;
             StopState(1);
         }},
        {"DD_jump1_1",
         [this] {
             m_Cha->jump = true;
             m_Cha->velocity.x = DD().GetPrepareJumpSpeed();
             m_Cha->SetFinishJumpState1(true);
             ChangeToState(m_Cha->jumpState2, Track());
         }},
        {"DD_switchcharacter", TakeControl(), [this] { GiveBackKitchenCard(); }},
        {"DD_walk4", MoveBy({3.213f, 0, 0}), Then("DD_stay"),
         [] { Find("Main Camera")->Get<ClipPlayer>()->Play("CameraAnimation1"); }},
        {"DD_tothesecondfloor", Checkpoint(4)},
        {"DD_jump_stage1", LandOnStage("DD_jump_stage1_stay")},
        {"DD_jump_stage2", LandOnStage("DD_jump_stage2_stay")},
        {"DD_jump_stage3", LandOnStage("DD_jump_stage3_stay")},
        {"DD_jump_stage4", LandOnStage("DD_jump_stage4_stay"),
         [] {
             // Scene08Condition pauses the stage when this leap is asked for. It floats on only
             // now, after LandOnStage has placed DD while it was still.
             Find("Scene/Puzzles/Puzzle-4/Environments/Puzzle-4-Part2/Interactions/Stage/Stage4")
                 ->Get<AniBlockStageFloat>()
                 ->ContinueFloat();
         }},
        {"DD_jump_stage5", [] { KYO_Character08::Get()->ani->flipX = false; }, LandOnStage("DD_jump_stage5_stay")},
        {"DD_jump_stage6", LandOnStage("DD_stay"), [this] { DD().SetLastIsGorund(true); }},
        {"DD_IDcard",
         [this] {
             // The counterpart of Kyo's card clips: here Kyo is the one shut out, until DD_IDcard3
             // or GiveBackKitchenCard lets him in again.
             DD().isLocked = DD().controlKitchenCard = true;
             LetUseConsole(true, false);
         }},
        {"DD_IDcard3",
         [this] {
             DD().isLocked = DD().controlKitchenCard = false;
             LetUseConsole(true, true);
         }},
        {"DD_jump1_complete2", Deactivate("SkyBridgeHorizontalTile"), MoveBy({0, -3.067739f, 0}), Then("DD_stay")},
    });
    // A_DD_putdown tosses the item in spite of its name: each entry in DD's table has a throw
    // force, and he has nothing that is set down.
    OnEvent({
        {"S_DD_S08-take_plane", SoundAttached("ToyPlaneBeTaked")},
        {"A_DD_Jet02", Plays(Block::kJet, "fly2")},
        {"A_DD_AirblowerController", [] { Actor<AirblowerSwitchListener>(Block::kBlowerSwitch).Switch(); }},
        {"A_DD_S08-S2_object_hide", [this] { HandToAsiaBoy(*m_Cha); }},
        {"A_DD_pickup", [this] { kDDItems.PickUp(*m_Cha); }},
        {"A_DD_putdown", [this] { kDDItems.Throw(*m_Cha); }},
        {"S_DD_sit", SoundHere("DD_sitdwon")},
        {"S_DD_knockdoor", SoundHere("DD_trytoopenshipgate")},
        {"S_DD_hitseesaw", SoundHere("DD_touchseesaw")},
        {{"S_DD_seesaw", "S_DD_ground", "S_DD_hitground"}, SoundHere("DD_jump1_3")},
        {"S_DD_sandjump", SoundHere("DD_surfsand")},
        {"A_DD_magnetized", Plays(kKyo, "KYO_waitingforhelp4")},
    });
}

// As with Kyo(), the listener has to sit on a DD_Character08.
DD_Character08& DD_AnimationStateListener08::DD() const {
    return *m_Cha.As<DD_Character08>();
}

void DD_AnimationStateListener08::Jump(Vec3 velocity) {
    Throw(*m_Cha, velocity);
    ChangeToState("DD_jump1_1", 0);
}

void DD_AnimationStateListener08::Step() {
    DDListener::Step();
    FlyUntilLanded(*m_Cha);
}

void DD_AnimationStateListener08::LiftOff() {
    m_Cha->jump = true;
    m_Cha->velocity.x = DD().GetPrepareJumpSpeed();
    m_Cha->SetFinishJumpState1(true);
}

// Does nothing unless DD was steering the card, so his switch clip can call it each time without
// lifting a lock that has another cause.
void DD_AnimationStateListener08::GiveBackKitchenCard() {
    if (!DD().controlKitchenCard) return;
    DD().controlKitchenCard = DD().isLocked = false;
    LetUseConsole(true, true);
    SwitchConsoleOff();
}

// The reaction keeps the pointer and not a copy of the text, so `stay` has to outlive the tables;
// the callers pass string literals.
Reaction DD_AnimationStateListener08::LandOnStage(const char* stay) {
    return [this, stay] {
        // The bone is read and the object moved before the change of clip, while the last pose of
        // the leap still holds. Changed first, the stay clip would have put the bone somewhere
        // else.
        const Vec3 bone = BoneSpot(*m_Cha->ani, "DD");
        Owner().SetPosition({bone.x, bone.y, Position().z});
        ChangeToState(stay, 0, true);
    };
}
