/*
 * Ties DD's animations to the world around him. The constructor registers reactions to the starts,
 * completions, ends and inner events of his animations, so that props, sounds and the other
 * machines move in time with his hands. Loads held in his arms go through the table in Items, used
 * both to pick up and to put down. The card goes its own way through PickUpCard and PutDownCard,
 * because it hangs from his hand and unfolds a panel on the interface. Both ways rely on the
 * hero's holdTinyObject flag to tell whether he has something.
 */
#include "chapters/ch03/dd_listener03.h"

#include "chapters/ch03/dd03.h"
#include "chapters/ch03/elevator.h"
#include "chapters/ch03/lab_ids.h"
#include "chapters/ch03/lab_items.h"
#include "chapters/ch03/lab_steps.h"
#include "chapters/ch03/plate.h"
#include "chapters/common/staging.h"
#include "core/scene_controller.h"
#include "interaction/interactive_field_test.h"
#include "interaction/scene_trigger.h"
#include "platform/audio/audio.h"
#include "platform/physics/shape.h"
#include "platform/skeleton/bone_follower.h"
#include "platform/skeleton/skeleton.h"
#include "platform/ui/tween.h"

using namespace Lab;

namespace {

constexpr int kHat = 24, kArmour = 40, kArmourCase = 41;

void Play(int objectID, const char* animation) {
    SceneController::Get().PlayAnimation(objectID, animation, false, true);
}

/// How far behind his hand a load hangs. His parts step nearer the eye one by one, so each of these shows it just
/// behind his fingers, held; the small things sit a little deeper than the big ones.
constexpr float kSmallThing = 0.056f, kBigThing = 0.03f, kToy = 0.057f;

/// In the crook of his arm, where he hugs things.
Grip InArms(float z, std::optional<Vec3> offset = {}, std::optional<Vec3> initRotation = {}) {
    // An offset or rotation left out stays an empty optional, which is not the same as the zero
    // vector some entries pass.
    return {.bone = "bearbone", .offset = offset, .initRotation = initRotation, .localZ = z};
}

/// Facing him, from whichever side he stands.
const char* PassBy(int skeleton, float ddX, const char* fromTheRight, const char* fromTheLeft) {
    // Compares x alone. With the object at 8, DD at 10 gets the right-hand animation and DD at 6
    // the left-hand one; standing at exactly 8 counts as the left.
    return ddX > ActorObject(skeleton).Position().x ? fromTheRight : fromTheLeft;
}

}  // namespace

// Built on the first call and shared from then on, so a pick-up and the later put-down work from
// the same grips. The reference stays good for the rest of the program.
const CarriedItems& DD_AnimationStateListener03::Items() {
    static const CarriedItems kItems{
        LooseItem(Zone::kLabItem, InArms(kSmallThing)),
        LooseItem(Zone::kPhotoFrame, InArms(kBigThing, Vec3(0))),
        LooseItem(Zone::kChamberlainHead, InArms(kBigThing, Vec3(0))),
        LooseItem(Zone::kJamieHead, InArms(kSmallThing)),
        LooseItem(Zone::kJamieWing, InArms(kSmallThing)),
        LooseItem(Zone::kJamieTail, InArms(kSmallThing)),
        LooseItem(Zone::kWrongPart1, InArms(kSmallThing)),
        LooseItem(Zone::kWrongPart2, InArms(kSmallThing)),
        LooseItem(Zone::kWrongPart3, InArms(kSmallThing)),
        {.trigger = Zone::kBear,
         .field = 0,
         .grip = InArms(kToy, Vec3(0), Vec3(0, 0, -40)),
         .intangibleInHand = true,
         .pickUpSound = "dd_pickup_toy"},
        {.trigger = Zone::kBrokenJamie,
         .field = Field::kBrokenJamie,
         .grip = InArms(kBigThing, Vec3(-0.19f, -0.34f, 0), Vec3(0, 0, -45)),
         .pickUpSound = "pickup_jamie",
         .afterPickUp =
             [](Hero& dd, Object&) {
                 // Jamie fills his arms: the lab's other things are out of his reach from now on.
                 for (const int field : {Field::kLabItem, Field::kPhotoFrame, Field::kChamberlainHead}) {
                     SceneController::Get().GetInteractiveFieldByID(field)->SetCharacterCanInteractive(false, false);
                 }
                 // ElevatorController::CompleteTask3 clears this again when the lab is left
                 // behind.
                 dd.enableTinyObject = true;
             }},
    };
    return kItems;
}

DD_AnimationStateListener03::DD_AnimationStateListener03() {
    OnAnimationStart({
        {"DD_Jamierescued3", FaceRight(), MoveBy({-3.3846f, 0, 0})},
    });
    // Some of these form chains: the completion of DD_Jamierescued5 starts DD_Jamierescued6, and
    // only the completion of that one brings DD_stay and wakes the head. A name changed in one
    // place breaks the chain there.
    OnAnimationComplete({
        {"DD_chapter03fall", MoveBy({2.9464f, -11.3209f, 0}),
         [this] {
             // Set outright, not added, so the tilt does not depend on the angle he had during the
             // fall.
             Owner().SetRotation({0, 0, -16.54f});
         },
         ThenFirstIdle()},
        {"DD_stay_withletter02", ThenFirstIdle()},
        {"DD_destroy", [] { ElevatorController::Instance->PlayAnimation(5); }},
        {{"DD_Jamierescued3", "DD_Jamierescued4"}, ThenLoop("DD_Jamierescue_stay")},
        {"DD_Jamierescued5", MoveBy({3.132f, 0, 0}), Then("DD_Jamierescued6")},
        {"DD_Jamierescued6", Then("DD_stay"),
         [] {
             // The chamberlain's head is back on its shoulders.
             SceneController::Get().PlayAnimation(Cast::kChamberlainHead, "chamberlain_awake_stay", true, true);
             // With the follower on, the head takes its place from a bone instead of staying where
             // it was left.
             ActorObject(Cast::kChamberlainHead).Get<BoneFollower>()->SetEnabled(true);
         }},
        {"DD_comeoutoftube2", MoveBy({3.7611f, -0.4901f, 0}), Then("DD_stay"), [this] { m_Cha->lockRotation = false; }},
        {"DD_enterturtle", [this] { RideTurtle(); }, Then("DD_stay")},
        {{"DD_handle01", "DD_handle02"},
         [] {
             // The plate is reached through its trigger and used at once, so that trigger must
             // still be registered whenever a handle animation can complete.
             const Ref<SceneTrigger> deck = SceneController::Get().GetTriggerByID(Zone::kPlate);
             MovingPlateController::Find(*deck)->Move();
         }},
        {"DD_explosion", Then("DD_stay")},
        {"DD_facepalm", Then("DD_stay")},
    });
    // The blast's jolt gives the player his heroes back however it ends: cut short too, as when he steps into the
    // lift's car in the middle of it, or they could never be switched again.
    OnAnimationEnd({
        {"DD_explosion", [] { SceneController::Get().canChangeCharacter = true; }},
    });
    // These answer events placed inside an animation, so a prop changes at the moment his hand
    // reaches it and not when the whole animation is over.
    OnEvent({
        {"S_DD_fall", SoundAt("dd_falldown", {367, 6.6f, 0}), Effect(30010)},
        {"S_DD_chapterfall", SoundHere("dd_falldown")},
        {"A_DD_putdown", [this] { PutDownCard(); }},
        {"A_DD_putdownbear", [this] { PutDown(); }},
        {"A_DD_scan", ScanCamera},
        {"A_DD_pushbuttons", Plays(Cast::kLiftCall, "2"), [] { ElevatorController::Instance->PlayAnimation(1); }},
        {"A_DD_curiousfail",
         [] {
             // Both objects are switched on before their animations are started.
             const Ref<Object> machines = Find("Scene_03/DynamicObjects/Part2");
             machines->Child("superarmor")->SetActive(true);
             machines->Child("lab04_kjdb")->SetActive(true);
             Play(kArmour, "start");
             Play(kArmourCase, "start");
         }},
        {"A_DD_rotate", FaceLeft(), MoveBy({-0.024f, 0, 0})},
        {"A_DD_touchcoat",
         [this] {
             Play(Cast::kCoat, PassBy(Cast::kCoat, Position().x, "coat_passby_righttoleft", "coat_passby_lefttoright"));
         }},
        {"A_DD_touchhat", [this] { Play(kHat, PassBy(kHat, Position().x, "shake_righttoleft", "shake_lefttoright")); }},
        {"A_DD_getcoat",
         [] {
             // Coat and bear end up at one depth, z -1.24. The coat gets a whole new position,
             // while the bear keeps its x and y.
             ActorObject(Cast::kCoat).SetPosition({477.09f, 251.58f, -1.24f});
             Find("Scene_03/DynamicObjects/Part4/obj_bear")->SetZ(-1.24f);
         },
         SoundHere("DD_pickup_clothes")},
        {"A_DD_pickup", [this] { PickUpCard(); }},
        {"A_DD_pickupbear", [this] { Items().PickUp(*m_Cha); }},
        {"A_DD_jumpontoturtle", [this] { JumpOntoTurtle(); }},
        {"A_DD_destroy", Plays(Cast::kLiftBrokenPart, "clash4"), SoundHere("DD_cleanblock")},
        {"S_DD_standby", SoundAt("dd_standby", {16.9f, 13.1f, -1.2f})},
        {"S_DD_carryup", SoundHere("DD_handup")},
        {"S_DD_checkjamie", SoundHere("DD_knockcover")},
    });
}

Routine DD_AnimationStateListener03::CloseCardUI() {
    return HideCardExit();
}

// Takes the card named by pickUpItemTriggerID, on the hand bone and not in the arms. If he already
// holds something the event does nothing, so the panel stays shut as well.
void DD_AnimationStateListener03::PickUpCard() {
    if (m_Cha->holdTinyObject) return;
    const Ref<SceneTrigger> card = SceneController::Get().GetTriggerByID(m_Cha->pickUpItemTriggerID);
    m_Cha->PickUp(
        card->Owner(),
        {.bone = "DD_hand8", .offset = Vec3(0.1f, 0.17f, 0), .initRotation = Vec3(0, 0, 25), .localZ = 0.02f});
    Unfold(Find("UI Root/UI/Card"), true);
    Audio::Play("kyo_pickup_card", Position());
}

void DD_AnimationStateListener03::PutDownCard() {
    if (!m_Cha->holdTinyObject) return;
    // Looked up while he still carries the card; the reference is then used after PutDown to place
    // it.
    Object& card = m_Cha->CarriedTrigger()->Owner();
    m_Cha->PutDown(card, Find("Scene_03/DynamicObjects/Part1"));
    // The card returns to one fixed spot wherever he stood. The coordinates are local, so they are
    // set after PutDown has been given Part1 for it.
    card.SetLocalPosition({42, 7.8f, -0.66f});
    card.SetLocalRotation(Vec3(0));
    Unfold(Find("UI Root/UI/Card"), false);
    StartRoutine(CloseCardUI());
    Audio::Play("KYO_dropcard", Position());
}

void DD_AnimationStateListener03::PutDown() {
    if (!m_Cha->holdTinyObject) return;
    // The bear and Jamie stay in his arms; whatever he would put down only stops passing through things.
    const Ref<SceneTrigger> carried = m_Cha->CarriedTrigger();
    const int id = carried ? carried->triggerID : 0;
    // The order of these tests matters. For the bear and Jamie the short circuit skips the table's
    // PutDown, although both have entries in it. For other things a true result ends the method,
    // and a false one falls through to the shape below.
    if (id != Zone::kBear && id != Zone::kBrokenJamie && Items().PutDown(*m_Cha)) return;
    if (carried) {
        // The trigger sits on a child of the load, so the solid shape is looked for on the parent,
        // and a parent without one is passed over.
        if (const Ref<Shape> shape = carried->Owner().Parent()->Get<Shape>()) shape->SetEnabled(true);
    }
}

void DD_AnimationStateListener03::RideTurtle() {
    BoneFollower& seat = Owner().Add<BoneFollower>();
    seat.skeleton = SceneController::Get().GetSkeletonAnimationByID(Cast::kTurtle);
    seat.boneName = "kyoddonturtle";
    // The bone gives him no depth, so the local z of -1.06 set below holds during the ride.
    seat.followZPosition = false;
    seat.followFlip = true;
    seat.offset = {-0.64f, 0.1f, 0};
    Owner().SetLocalZ(-1.06f);
}

void DD_AnimationStateListener03::JumpOntoTurtle() {
    Owner().SetZ(-1.096f);
    // The camera looks from the negative side, so -1.15 is nearer to it than DD's -1.096 and the
    // coat shows in front of him.
    ActorObject(Cast::kCoat).SetZ(-1.15f);
    // With the hat already on Kyo the turtle may have flown with nothing in DD's arms.
    const std::vector<Object*>& held = m_Cha->tinyObject->Children();
    if (held.empty()) return;
    // The first held thing is moved before the bear is destroyed, because that first thing may be
    // the bear itself.
    held.front()->SetZ(0.02f);
    if (const Ref<Object> bear = m_Cha->tinyObject->Child("obj_bear")) bear->Destroy();
}
