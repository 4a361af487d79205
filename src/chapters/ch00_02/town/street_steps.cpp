/*
 * Carries out the story's steps along the street, in the restaurant and on the ship, and answers
 * its questions about what Kyo may do there. Nothing changeable is kept here: the functions read
 * and set flags on the heroes, the truck, the robots and the scene. Some of the questions also
 * leave a mark when the answer is yes, so asking them is not free of effects.
 */
#include <algorithm>

#include "camera/camera_controller.h"
#include "chapters/ch00_02/town/dd02.h"
#include "chapters/ch00_02/town/garbage_truck.h"
#include "chapters/ch00_02/town/hero_nodes02.h"
#include "chapters/ch00_02/town/kyo02.h"
#include "chapters/ch00_02/town/street_robots.h"
#include "chapters/ch00_02/town/town_ids.h"
#include "chapters/ch00_02/town/town_steps.h"
#include "chapters/common/carried_items.h"
#include "chapters/common/conditions.h"
#include "chapters/common/kyo_ladders.h"
#include "chapters/common/staging.h"
#include "heroes/follow_object.h"
#include "heroes/input_controller.h"
#include "interaction/scene_trigger.h"

namespace Town {
namespace {

constexpr const char* kRestaurantLookPoint = "DynamicObject/Points/RestaurantCameraPoint";
constexpr const char* kShipLookPoint = "DynamicObject/Points/ShipCameraPoint";

KYO_Character02& Kyo() {
    return *KYO_Character02::Get();
}

GarbageTruckController& Truck() {
    return Actor<GarbageTruckController>(Cast::kTruck);
}

// Notes the zone's id, not the field's, and only on success. MayThrow later reads it to learn what
// he reached for.
bool ReachFor(int field, int item) {
    if (!Uses(field, item, Who::Kyo)) return false;
    Kyo().pickUpItemTriggerID = item;
    return true;
}

void SetInShip(bool inside) {
    SetLookPoint(kShipLookPoint, inside);
    Find("Obstacles/Ship/ShipOutside")->SetActive(inside);
}

void ShowControlRoom(bool show) {
    Find("Scene_02/StaticObject/Part1/ControlRoom")->SetActive(show);
    Find("RenderCamera/TextureRenderCamera")->SetActive(show);
}

}  // namespace

const KyoLadders& Ladders() {
    // Standing at two ends at once, he takes the last ladder listed.
    static const KyoLadders kLadders{
        .ends = ClimbLadder2::Entrances(), .points = "StaticObject/Points/", .lastWins = true};
    return kLadders;
}

void StartTruck() {
    Truck().startUp = true;
}

void StopTruck() {
    Truck().startUp = false;
}

bool TruckHasKey() {
    return Truck().pickUpKey;
}

bool IsTruckBusy() {
    return Kyo().throwGarbage || Actor<GarbageTruck_AnimationStateListener>(Cast::kTruck).IsEating();
}

void GoIntoRestaurant() {
    StopTruck();
    SetLookPoint(kRestaurantLookPoint, true);
}

void LeaveRestaurant() {
    StartTruck();
    SetLookPoint(kRestaurantLookPoint, false);
    // A throw still marked as under way would keep IsTruckBusy true out on the street.
    Kyo().throwGarbage = false;
    SceneController::Get().SetInteractiveFieldByID(Field::kTruck, true);
}

void GoIntoShip() {
    DD_Character02::Get()->follow->SetTarget(nullptr);
    SetInShip(true);
}

void LeaveShip() {
    SetInShip(false);
}

void GoIntoControlRoom() {
    ShowControlRoom(true);
    CameraController::Get()->followEnable = false;
}

void LeaveControlRoom() {
    ShowControlRoom(false);
}

bool ReachForItem() {
    // The first match ends the chain, so at most one item is noted.
    if (!ReachFor(Field::kScrew, Zone::kScrew) && !ReachFor(Field::kKey, Zone::kKey) &&
        !ReachFor(Field::kEye, Zone::kEye)) {
        return false;
    }
    // The press is used up here; when no item matches, it is left standing for others.
    InputController::Get()->Ebutton = false;
    return true;
}

bool ReachForKey() {
    // His hands and the ladder are checked first, because ReachFor changes pickUpItemTriggerID.
    return !Kyo().holdTinyObject && !Kyo().climbLadder && ReachFor(Field::kKey, Zone::kKey);
}

bool MayThrow() {
    const KYO_Character02& kyo = Kyo();
    // The id that ReachFor noted: 32 after he reached for the key, which passes the last test
    // below.
    const int item = kyo.pickUpItemTriggerID;
    return std::ranges::all_of(Zone::kNoThrowing, [](int zone) { return IsClearOf(zone, Who::Kyo); }) &&
           kyo.canControl && kyo.isGrounded && kyo.holdTinyObject && !kyo.climbLadder &&
           (item == Zone::kScrew || item == Zone::kKey || item == Zone::kEye);
}

bool CanOnlyLookAtKey() {
    return Holds(Zone::kUnderKey, Who::Kyo) && IsOpen(Zone::kScrew) && !Kyo().holdTinyObject;
}

void ClearBridge() {
    Find("BridgeObstacle")->SetActive(false);
}

void TakeThrowButtonAway() {
    PutAwayThrowButton(Kyo());
}

bool ClaimDuck() {
    // The exchange hands back the old flag and leaves it set: the first call finds false and
    // returns true, the next finds true and returns false, until something clears the flag.
    return !std::exchange(SceneController::Get().GetTriggerByID(Zone::kDuck)->hasInteractive, true);
}

void EndHopefulChat() {
    auto& robot = Actor<Hopefulrobot_AnimationStateListener>(Cast::kHopefulRobot);
    robot.chat = false;
    // She may have been turned during the chat, so her heading is read back from the picture;
    // otherwise she could walk backwards.
    robot.dirction = robot.GetAnimation()->flipX;
    // When this animation completes, HopOrRest chooses again, which needs chat to be false by
    // then.
    SceneController::Get().PlayAnimation(Cast::kHopefulRobot, "hopeful_stay");
}

}  // namespace Town
