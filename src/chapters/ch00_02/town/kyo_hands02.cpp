/*
 * Carries out what Kyo's hands do at the moments his animation events mark. The screw, key and eye
 * share one table that describes grip, sounds and side effects, and picking up or throwing goes
 * through it; the wire and the bulb have functions of their own. Most steps also switch prompts
 * and triggers, so that what the player is offered matches what he holds. The thrown screw is what
 * sets the garbage truck going.
 */
#include "chapters/ch00_02/town/kyo_hands02.h"

#include "chapters/ch00_02/shop/shop_robots.h"
#include "chapters/ch00_02/town/dd02.h"
#include "chapters/ch00_02/town/kyo02.h"
#include "chapters/ch00_02/town/town_ids.h"
#include "chapters/common/carried_items.h"
#include "chapters/common/staging.h"
#include "core/scene_controller.h"
#include "interaction/interactive_field_test.h"
#include "interface/ui_setting_controller.h"
#include "platform/audio/audio.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/sprite.h"
#include "platform/skeleton/bone_follower.h"

using namespace Town;

namespace {

constexpr float kBehind = 0.01f;
constexpr float kInFront = -0.01f;
constexpr float kThrowForce = 50;
constexpr float kScrewSpin = 100;
constexpr const char* kThrownParent = "Scene_02/DynamicObject";

const Grip kScrewGrip{.bone = "left_hand", .followBoneRotation = true, .localZ = kBehind};
const Grip kKeyGrip{.bone = "left_hand", .followBoneRotation = true, .localZ = 0.011f};
const Grip kEyeGrip{.bone = "left_hand", .offset = Vec3(0.14f, 0.04f, 0), .initRotation = Vec3(0), .localZ = kBehind};
const Grip kWireGrip{.bone = "left_hand", .offset = Vec3(0, 0.3f, 0), .initRotation = Vec3(0), .localZ = kBehind};
const Grip kBulbGrip{
    .bone = "right_hand", .offset = Vec3(0.15f, 0.15f, 0), .initRotation = Vec3(0, 0, -28), .localZ = kInFront};

SceneController& Story() {
    return SceneController::Get();
}

// Looked up by id on every call, and null once no such skeleton is registered.
Ref<Object> Bulb() {
    const Ref<SkeletonAnimation> bulb = Story().GetSkeletonAnimationByID(Cast::kBulb);
    return bulb ? &bulb->Owner() : nullptr;
}

void SetCarriedBulbDepth(const KYO_Character02& kyo, float z) {
    // The ladder animations call this whatever he carries, so it does nothing unless the bulb is
    // the thing in his hand.
    if (kyo.holdTinyObject && Bulb() && Bulb()->Parent() == kyo.tinyObject) Bulb()->SetLocalZ(z);
}

// Prompt and trigger are switched together. The eye turns both on and off, while letting go of the
// key turns off the trigger alone.
void OfferEyeSocket(bool offer) {
    Story().SetInteractiveFieldByID(Field::kEyeSocket, offer);
    Story().SetTriggerByID(Zone::kEyeSocket, offer);
}

KYO_Character02& Kyo02(Hero& hero) {
    // The cast is unchecked. It holds because the table is used only by functions that take a
    // KYO_Character02.
    return static_cast<KYO_Character02&>(hero);
}

/// The three that he picks up from the ground and throws back onto it. Each item's prompt offers it while it lies
/// there.
const CarriedItems kGroundItems{
    {.trigger = Zone::kEye,
     .field = Field::kEye,
     .grip = kEyeGrip,
     .pickUpSound = "KYO_pickup",
     .putDownParent = kThrownParent,
     .throwForce = kThrowForce,
     .afterPickUp = [](Hero&, Object&) { OfferEyeSocket(true); },
     .afterLettingGo = [](Hero&, Object&) { OfferEyeSocket(false); }},
    {.trigger = Zone::kKey,
     .field = Field::kKey,
     .grip = kKeyGrip,
     .pickUpSound = "KYO_pickup_key",
     .putDownParent = kThrownParent,
     .throwForce = kThrowForce,
     .afterLettingGo = [](Hero&, Object&) { Story().SetTriggerByID(Zone::kEyeSocket, false); }},
    {.trigger = Zone::kScrew,
     .field = Field::kScrew,
     .grip = kScrewGrip,
     .pickUpSound = "KYO_pickup",
     .putDownParent = kThrownParent,
     .throwForce = kThrowForce,
     .afterPickUp =
         [](Hero&, Object&) {
             Story().SetInteractiveFieldByID(Field::kKeyOutOfReach, false);
             UI_SettingController::Get()->CompleteHint(MenuHint::kScrew);
         },
     .afterLettingGo =
         [](Hero& kyo, Object& screw) {
             screw.Get<RigidBody>()->AddTorque({0, 0, kScrewSpin});
             // Starts GarbageTruckController::FetchGarbage. The truck's own prompt, switched off
             // next, comes back when he reaches the screw.
             Kyo02(kyo).throwGarbage = true;
             Story().SetInteractiveFieldByID(Field::kTruck, false);
             Story().SetInteractiveFieldByID(Field::kKeyOutOfReach, true);
         }},
};

void PlugInWire(KYO_Character02& kyo) {
    Audio::Play("kyo_antenna", kyo.Position());
    UseUp(kyo);
    Story().GetSkeletonAnimationByID(Cast::kHappyRobot)->Sibling<HappyRobot_AnimationStateListener>()->canMove = true;
    Story().PlayAnimation(Cast::kHappyRobot, "Happyrobot_sit");
}

}  // namespace

// The conditions are tested when the animation's event fires, not when the player pressed the key,
// so the animation can end with empty hands.
void KyoHands::PickUp(KYO_Character02& kyo) {
    const int id = kyo.pickUpItemTriggerID;
    const Ref<Object> item = ItemOfTrigger(id);
    // The key lies hidden until the truck drops it, and the screw is out of reach while the truck holds it.
    if (!item || (id == Zone::kKey && !item->IsActive()) || (id == Zone::kScrew && !kyo.canPickupGarbage)) return;
    kGroundItems.PickUp(kyo);
}

void KyoHands::Throw(KYO_Character02& kyo) {
    // The wire has no entry in the table, so it has to be handled before the shared throw.
    if (kyo.CarriedTriggerID() == Zone::kWire) return PlugInWire(kyo);
    kGroundItems.Throw(kyo);
}

void KyoHands::InsertKey(KYO_Character02& kyo) {
    UseUp(kyo);
    // The carried key is used up, and a separate key already placed in the control room is shown
    // in its stead.
    Find("Scene_02/StaticObject/Part1/ControlRoom/key2")->SetActive(true);
}

void KyoHands::TakeWire(KYO_Character02& kyo) {
    constexpr int kCarriedOrder = 10;
    const Ref<Object> wire = ItemOfTrigger(Zone::kWire);
    if (!wire) return;
    wire->Get<Sprite>()->sortingOrder = kCarriedOrder;
    kyo.PickUp(*wire, kWireGrip);
    // Neither the wire nor the bulb is a ground item, so no ground trigger stays recorded for
    // them. TakeEye records one, because the eye can be thrown and picked up again.
    kyo.pickUpItemTriggerID = 0;
    Audio::Play("KYO_reachtheTV", kyo.Position());
}

void KyoHands::TakeEye(KYO_Character02& kyo) {
    Object& eye = *Find("Scene_02/DynamicObject/Part1/eye");
    eye.SetActive(true);
    kyo.PickUp(eye, kEyeGrip);
    kyo.pickUpItemTriggerID = Zone::kEye;
    // This path skips the table's `afterPickUp`, so the socket is offered by hand.
    OfferEyeSocket(true);
}

void KyoHands::InsertEye(KYO_Character02& kyo) {
    UseUp(kyo);
    const Object& chef = ActorObject(Cast::kChef);
    chef.Child("eye")->Destroy();
    Audio::Play("chefHaveEye", chef.Position());
}

void KyoHands::TakeBulb(KYO_Character02& kyo) {
    Story().PlayAnimation(Cast::kBulb, "off");
    kyo.PickUp(*Bulb(), kBulbGrip);
    // Equal and opposite to the -28 in kBulbGrip; keep the two in step.
    Bulb()->SetLocalRotation({0, 0, 28});
    Bulb()->SetLocalScale(Vec3(1));
    kyo.pickUpItemTriggerID = 0;
}

void KyoHands::MoveBulbToLeftHand() {
    Bulb()->Get<BoneFollower>()->boneName = "left_hand";
}

void KyoHands::HoldBulbUp(KYO_Character02& kyo) {
    // Set whether or not it is the bulb he carries; only the depth change depends on that.
    kyo.enableTinyObject = true;
    SetCarriedBulbDepth(kyo, kInFront);
}

void KyoHands::LowerBulb(KYO_Character02& kyo) {
    SetCarriedBulbDepth(kyo, kBehind);
}

// Kyo's bulb is destroyed and DD gets one of his own. The id is unregistered too, so that later
// lookups don't reach the destroyed object, and `holdTinyObject` is cleared here because UseUp is
// not called.
void KyoHands::GiveBulbToDD(KYO_Character02& kyo) {
    Bulb()->Destroy();
    Story().RemoveAnimationDic(Cast::kBulb);
    DD_Character02::Get()->ReceiveBulb();
    kyo.holdTinyObject = false;
}
