/*
 * Holds the tests and steps from Kyo's first pick-ups through the sleigh run to the rescue of
 * Jamie. The tests that succeed in reaching the fixed cup or Jamie also note its id in
 * `pickUpItemTriggerID`, which later code reads to know what is meant. The steps change hero
 * flags, the camera and the current character directly. `StartSleighRun` also starts the skiing
 * panel, which then drives the rest of the ride.
 */
#include <array>

#include "camera/camera_controller.h"
#include "chapters/ch09_10/snow/heroes09.h"
#include "chapters/ch09_10/snow/jamie_listener09.h"
#include "chapters/ch09_10/snow/skiing.h"
#include "chapters/ch09_10/snow/snow_ids.h"
#include "chapters/ch09_10/snow/snow_steps.h"
#include "chapters/common/carrying.h"
#include "chapters/common/conditions.h"
#include "chapters/common/staging.h"
#include "core/scene_controller.h"
#include "heroes/follow_object.h"
#include "heroes/ios_move_controller.h"
#include "interaction/interactive_each_other_field.h"
#include "interface/ui_change_character.h"
#include "interface/ui_controller.h"
#include "platform/physics/capsule_mover.h"
#include "platform/physics/rigid_body.h"

namespace Snow {

namespace {

/// DD's push down the slope, and his shove off from the top.
constexpr Vec3 kSleighPush{17, 0, 0};
constexpr Vec3 kSleighStart{300, 0, 0};
constexpr float kSleighDrag = 0.5f;
/// The camera rides down with DD no lower and no further than these.
constexpr float kSlopeBottom = -76;
constexpr float kSlopeEnd = 204;

/// Jamie in Kyo's hand while he carries her through the storm.
const Grip kKyosHand{.bone = "left_hand", .offset = Vec3(0, 0.15f, 0)};

/// The cup lies free while its rigid body falls; standing on the shelf it is held.
bool CupLiesFree() {
    const Ref<Object> cup = ItemOfTrigger(Zone::kCup);
    return cup && cup->Get<RigidBody>()->gravity;
}

bool IsKyoReady(const KYO_Character09& kyo) {
    return kyo.canControl && kyo.isGrounded;
}

}  // namespace

bool ReachForItem() {
    std::vector<ItemReach> items{Zone::kFirstItem, Zone::kCup, Zone::kTextile, 9105, Zone::kLastItem};
    // A cup on its shelf belongs to `ReachForFixedCup`, so it is dropped here, leaving 9102, 9104,
    // 9105 and 9106.
    if (!CupLiesFree()) std::erase_if(items, [](const ItemReach& item) { return item.trigger == Zone::kCup; });
    return ReachesForItem(*KYO_Character09::Get(), items);
}

bool ReachForFixedCup() {
    KYO_Character09& kyo = *KYO_Character09::Get();
    if (kyo.holdTinyObject || !Uses(Zone::kCup, Zone::kCup, Who::Kyo)) return false;
    // `CupLiesFree` is also false when there is no cup at all, so the second test tells a shelved
    // cup from a missing one.
    if (CupLiesFree() || !ItemOfTrigger(Zone::kCup)) return false;
    kyo.pickUpItemTriggerID = Zone::kCup;
    return true;
}

// The range keeps Jamie out: while Kyo carries her the id is 9111, beyond 9106, so the answer is
// no although his hand is full.
bool MayThrow() {
    const KYO_Character09& kyo = *KYO_Character09::Get();
    const int item = kyo.pickUpItemTriggerID;
    return IsKyoReady(kyo) && kyo.holdTinyObject && item >= Zone::kFirstItem && item <= Zone::kLastItem;
}

void StartSleighRun() {
    DD_Character09& dd = *DD_Character09::Get();
    dd.Owner().Child("Sleigh")->SetActive(true);
    dd.controller->SetEnabled(false);

    SteadyForce& push = *dd.Owner().GetOrAdd<SteadyForce>();
    RigidBody& sleigh = *dd.Owner().GetOrAdd<RigidBody>();
    sleigh.drag = kSleighDrag;
    // He may tip forward and back on the bumps, and no other way.
    sleigh.frozen = {RigidBody::Axis::Z, RigidBody::Axis::TurnX, RigidBody::Axis::TurnY};
    push.relativeForce = kSleighPush;
    dd.aniStateListener->ChangeToState("DD_run", 0, true);

    // The camera's own following gives way to DD's `cameraFollowed` with its two limits, which
    // `BounceFly` switches off again.
    CameraController::Get()->followEnable = false;
    sleigh.AddRelativeForce(kSleighStart);
    dd.cameraFollowed = true;
    dd.cameraFollowedMinY = kSlopeBottom;
    dd.cameraFollowedMaxX = kSlopeEnd;

    const Ref<UISkiingJumpController> panel = UISkiingJumpController::Find();
    panel->Owner().SetActive(true);
    // This first call clears no jump. It marks point 0 and moves `nextIndex` from 0 to 1, which
    // lets `Step` begin filling the ring. The panel's points must be collected by now, because
    // `at` throws on an empty list.
    panel->OverObstacle();
}

// The camera changes its target only if the hero has a child named target and the camera is
// following a character. The current character changes in either case.
void HandOverTo(Hero& hero) {
    StopFollowingEachOther();
    IOSMoveController::Get()->SetMoving(false);
    if (const Ref<InteractiveEachOtherField> between = InteractiveEachOtherField::Get()) between->CloseHint();
    const Ref<CameraController> camera = CameraController::Get();
    if (const Ref<Object> target = hero.Owner().Child("target"); target && camera->followCharacter) {
        camera->SetTarget(target);
    }
    SceneController::Get().curCharacter = hero;
}

void ProtectKyo() {
    DD_Character09& dd = *DD_Character09::Get();
    HandOverTo(dd);
    dd.isTakeKyo = true;
}

// A full hand refuses her. On success `isTakeJamie` is what later allows `ProtectKyo` to run, but
// `holdTinyObject` is not set here.
bool RescueJamie() {
    KYO_Character09& kyo = *KYO_Character09::Get();
    if (kyo.holdTinyObject || !Uses(Zone::kJamie, Zone::kJamie, Who::Kyo)) {
        return false;
    }
    kyo.isTakeJamie = true;
    kyo.pickUpItemTriggerID = Zone::kJamie;
    return true;
}

// Rebuilds by hand the state that carrying her leaves behind: her parent, her grip, her looping
// pose and Kyo's flags. The flags must agree with the pose, because the other tests here read only
// the flags. With `holdTinyObject` set, Kyo can take neither the fixed cup nor Jamie a second
// time.
void CarryJamieAgain() {
    KYO_Character09& kyo = *KYO_Character09::Get();
    Object& jamie = ActorObject(kJamie);
    jamie.SetParent(kyo.tinyObject);
    AttachToBone(jamie, *kyo.ani, kKyosHand);
    jamie.SetLocalZ(0.0016f);
    Actor<Jamie_AnimationStateListener09>(kJamie).ChangeToState("jamie_dying_legdown", 0, true);
    kyo.isTakeJamie = kyo.holdTinyObject = true;
    kyo.pickUpItemTriggerID = Zone::kJamie;
    UIController::Instance->changeCha->ChangeCharacterImmediately(false);
}

}  // namespace Snow
