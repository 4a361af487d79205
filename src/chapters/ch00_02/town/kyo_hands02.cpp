#include "chapters/ch00_02/town/kyo_hands02.h"

#include "chapters/ch00_02/shop/shop_robots.h"
#include "chapters/ch00_02/town/dd02.h"
#include "chapters/ch00_02/town/kyo02.h"
#include "chapters/ch00_02/town/town_ids.h"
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

const Grip kScrewGrip{.bone = "left_hand", .followBoneRotation = true, .localZ = kBehind};
const Grip kKeyGrip{.bone = "left_hand", .followBoneRotation = true, .localZ = 0.011f};
const Grip kEyeGrip{.bone = "left_hand", .offset = Vec3(0.14f, 0.04f, 0), .initRotation = Vec3(0), .localZ = kBehind};
const Grip kWireGrip{.bone = "left_hand", .offset = Vec3(0, 0.3f, 0), .initRotation = Vec3(0), .localZ = kBehind};
const Grip kBulbGrip{
    .bone = "right_hand", .offset = Vec3(0.15f, 0.15f, 0), .initRotation = Vec3(0, 0, -28), .localZ = kInFront};

SceneController& Story() {
    return SceneController::Get();
}

Ref<Object> Bulb() {
    const Ref<SkeletonAnimation> bulb = Story().GetSkeletonAnimationByID(Cast::kBulb);
    return bulb ? &bulb->Owner() : nullptr;
}

void SetCarriedBulbDepth(const KYO_Character02& kyo, float z) {
    if (kyo.holdTinyObject && Bulb() && Bulb()->Parent() == kyo.tinyObject) Bulb()->SetLocalZ(z);
}

/// An item's field offers it while it lies on the ground.
void SetLyingThere(int field, bool lying) {
    Story().SetInteractiveFieldByID(field, lying);
    Story().GetInteractiveFieldByID(field)->hasTaken = !lying;
}

void OfferEyeSocket(bool offer) {
    Story().SetInteractiveFieldByID(Field::kEyeSocket, offer);
    Story().SetTriggerByID(Zone::kEyeSocket, offer);
}

/// The item has found its place, and is gone from his hand.
void UseUp(KYO_Character02& kyo, int itemTrigger) {
    ItemOfTrigger(itemTrigger)->Destroy();
    Story().RemoveTriggerByID(itemTrigger);
    kyo.holdTinyObject = false;
}

void PlugInWire(KYO_Character02& kyo) {
    Audio::Play("kyo_antenna", kyo.Position());
    UseUp(kyo, Zone::kWire);
    Story().GetSkeletonAnimationByID(Cast::kHappyRobot)->Sibling<HappyRobot_AnimationStateListener>()->canMove = true;
    Story().PlayAnimation(Cast::kHappyRobot, "Happyrobot_sit");
}

}  // namespace

void KyoHands::PickUp(KYO_Character02& kyo) {
    const int id = kyo.pickUpItemTriggerID;
    const Ref<Object> item = ItemOfTrigger(id);
    if (kyo.holdTinyObject || !item) return;

    if (id == Zone::kEye) {
        kyo.PickUp(*item, kEyeGrip);
        SetLyingThere(Field::kEye, false);
        OfferEyeSocket(true);
        Audio::Play("KYO_pickup", kyo.Position());
    } else if (id == Zone::kKey && item->IsActive()) {
        kyo.PickUp(*item, kKeyGrip);
        SetLyingThere(Field::kKey, false);
        Audio::Play("KYO_pickup_key", kyo.Position());
    } else if (id == Zone::kScrew && kyo.canPickupGarbage) {
        kyo.PickUp(*item, kScrewGrip);
        SetLyingThere(Field::kScrew, false);
        Story().SetInteractiveFieldByID(Field::kKeyOutOfReach, false);
        UI_SettingController::Get()->CompleteHint(MenuHint::kScrew);
        Audio::Play("KYO_pickup", kyo.Position());
    }
}

void KyoHands::Throw(KYO_Character02& kyo) {
    const int id = kyo.CarriedTriggerID();
    if (id == Zone::kWire) return PlugInWire(kyo);
    if (id != Zone::kScrew && id != Zone::kKey && id != Zone::kEye) return;

    Object& item = *ItemOfTrigger(id);
    kyo.Throw(item, Find("Scene_02/DynamicObject"), kThrowForce);
    if (id == Zone::kScrew) {
        item.Get<RigidBody>()->AddTorque({0, 0, kScrewSpin});
        kyo.throwGarbage = true;
        Story().SetInteractiveFieldByID(Field::kTruck, false);
        Story().SetInteractiveFieldByID(Field::kKeyOutOfReach, true);
        SetLyingThere(Field::kScrew, true);
    } else if (id == Zone::kKey) {
        Story().SetTriggerByID(Zone::kEyeSocket, false);
        SetLyingThere(Field::kKey, true);
    } else {
        OfferEyeSocket(false);
        SetLyingThere(Field::kEye, true);
    }
}

void KyoHands::InsertKey(KYO_Character02& kyo) {
    UseUp(kyo, Zone::kKey);
    Find("Scene_02/StaticObject/Part1/ControlRoom/key2")->SetActive(true);
}

void KyoHands::TakeWire(KYO_Character02& kyo) {
    constexpr int kCarriedOrder = 10;
    const Ref<Object> wire = ItemOfTrigger(Zone::kWire);
    if (!wire) return;
    wire->Get<Sprite>()->sortingOrder = kCarriedOrder;
    kyo.PickUp(*wire, kWireGrip);
    kyo.pickUpItemTriggerID = 0;
    Audio::Play("KYO_reachtheTV", kyo.Position());
}

void KyoHands::TakeEye(KYO_Character02& kyo) {
    Object& eye = *Find("Scene_02/DynamicObject/Part1/eye");
    eye.SetActive(true);
    kyo.PickUp(eye, kEyeGrip);
    kyo.pickUpItemTriggerID = Zone::kEye;
    OfferEyeSocket(true);
}

void KyoHands::InsertEye(KYO_Character02& kyo) {
    UseUp(kyo, Zone::kEye);
    const Object& chef = Story().GetSkeletonAnimationByID(Cast::kChef)->Owner();
    chef.Child("eye")->Destroy();
    Audio::Play("chefHaveEye", chef.Position());
}

void KyoHands::TakeBulb(KYO_Character02& kyo) {
    Story().PlayAnimation(Cast::kBulb, "off");
    kyo.PickUp(*Bulb(), kBulbGrip);
    Bulb()->SetLocalRotation({0, 0, 28});
    Bulb()->SetLocalScale(Vec3(1));
    kyo.pickUpItemTriggerID = 0;
}

void KyoHands::MoveBulbToLeftHand() {
    Bulb()->Get<BoneFollower>()->boneName = "left_hand";
}

void KyoHands::HoldBulbUp(KYO_Character02& kyo) {
    kyo.enableTinyObject = true;
    SetCarriedBulbDepth(kyo, kInFront);
}

void KyoHands::LowerBulb(KYO_Character02& kyo) {
    SetCarriedBulbDepth(kyo, kBehind);
}

void KyoHands::GiveBulbToDD(KYO_Character02& kyo) {
    Bulb()->Destroy();
    Story().RemoveAnimationDic(Cast::kBulb);
    DD_Character02::Get()->ReceiveBulb();
    kyo.holdTinyObject = false;
}
