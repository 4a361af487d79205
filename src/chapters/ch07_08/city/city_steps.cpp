/*
 * Carries out the city story's steps that touch several objects at once: picking up and dropping
 * items, the street elevator, the kitchen console and the camera's climb. Objects are looked up by
 * id or scene path at each call and nothing is kept here between calls. The steps that can answer
 * false test for what may be missing before they change anything, so a false answer leaves the
 * scene as it was.
 */
#include "chapters/ch07_08/city/city_steps.h"

#include "camera/camera_controller.h"
#include "chapters/ch07_08/city/city_ids.h"
#include "chapters/ch07_08/city/heroes08.h"
#include "chapters/ch07_08/restaurant/restaurant.h"
#include "chapters/common/carrying.h"
#include "chapters/common/conditions.h"
#include "chapters/common/riding.h"
#include "chapters/common/staging.h"
#include "heroes/jamie_follow_controller.h"
#include "interaction/interactive_field_test.h"
#include "interface/ui_controller.h"
#include "interface/ui_throw_controller.h"
#include "platform/content/template.h"
#include "platform/physics/rigid_body.h"

namespace City {
namespace {

constexpr const char* kElevatorResource = "Prefabs/Scene_08/Puzzle-2-Elevator";
constexpr const char* kElevatorCar = "Scene/Puzzles/Elevator/Elevator";
constexpr const char* kJumpPlatformPoint = "Scene/Puzzles/Puzzle-4/Points/PlatformPoint";

// The controller sits beside Jamie's skeleton, so it is reached through her id; it is null while
// she is not in the scene, and both callers test for that.
Ref<JamieFollowController> JamieFollower() {
    const Ref<SkeletonAnimation> jamie = SceneController::Get().GetSkeletonAnimationByID(kJamie);
    return jamie ? jamie->Sibling<JamieFollowController>() : nullptr;
}

/// An item that the story has put somewhere, rather than one left lying about, has its body at rest.
bool IsLoose(int trigger) {
    const Ref<Object> item = ItemOfTrigger(trigger);
    if (!item) return false;
    const Ref<RigidBody> body = item->Get<RigidBody>();
    // An item without a body counts as loose; only a kinematic body marks it as still placed.
    return !body || !body->kinematic;
}

/// The card on the kitchen's rail and the ball up in the tree are taken by other means.
bool IsPlacedByStory(int trigger) {
    return trigger == Upper::kKitchenCard || trigger == Block::kBall;
}

void LeaveBehind(Hero& hero) {
    if (!hero.holdTinyObject) return;
    // The held item hangs as the first child of tinyObject. The flag is cleared below even if
    // nothing hangs there.
    if (!hero.tinyObject->Children().empty()) hero.tinyObject->Children().front()->Destroy();
    hero.holdTinyObject = false;
    if (const Ref<UI_ThrowController> button = UIController::Instance->throwCtrl) {
        button->SetPickUp(hero.ID(), false);
        button->Visible(false);
    }
}

}  // namespace

bool PlaceJamieTarget(Vec3 at) {
    const Ref<JamieFollowController> jamie = JamieFollower();
    if (!jamie) return false;
    jamie->JamieTarget->SetPosition(at);
    jamie->m_CurState = JamieFollowController::State::Idle;
    jamie->follow = true;
    return true;
}

bool RestsKinematic(int trigger) {
    const Ref<Object> item = ItemOfTrigger(trigger);
    const Ref<RigidBody> body = item ? item->Get<RigidBody>() : nullptr;
    return body && body->kinematic;
}

bool ReachesForLoose(Hero& hero, const std::vector<int>& items) {
    std::vector<ItemReach> reachable;
    for (const int item : items) {
        // Only the kitchen card and the ball are put to the body test; other ids pass whatever
        // their bodies do. Given {8206, 8207} with the card still kinematic on its rail, only 8207
        // is left to reach for.
        if (!IsPlacedByStory(item) || IsLoose(item)) reachable.emplace_back(item);
    }
    return ReachesForItem(hero, reachable);
}

void LeaveItemsBehind() {
    if (const Ref<KYO_Character08> kyo = KYO_Character08::Get()) LeaveBehind(*kyo);
    if (const Ref<DD_Character08> dd = DD_Character08::Get()) LeaveBehind(*dd);
}

bool PlaceElevatorAtTop() {
    const Ref<Object> puzzles = Find("Scene/Puzzles");
    if (!puzzles) return false;
    Object& elevator = Template::Load(kElevatorResource).Instantiate(puzzles);
    // The name completes the path in kElevatorCar, by which BoardStreetElevator finds the car.
    elevator.SetName("Elevator");
    elevator.Child("Elevator/DoorRight")->SetActive(false);
    elevator.Child("Elevator/DoorLeft")->SetActive(true);
    elevator.Child("Elevator")->SetPosition(elevator.Child("ElevatorPoint")->Position());
    return true;
}

bool BoardStreetElevator() {
    const Ref<JamieFollowController> jamie = JamieFollower();
    const Ref<Object> car = Find(kElevatorCar);
    if (!jamie || !car) return false;
    jamie->StopFollow();
    // As a child of the car Jamie is carried along with it, so her own following has to stop
    // first.
    jamie->Owner().SetParent(car);
    // They may walk about in it; the ride ends when the doors open.
    Board(*car, {.holdsStill = false});
    return true;
}

void StartKitchenConsole(KYO_Character08& kyo, DD_Character08& dd) {
    // Neither hero follows while the card is being steered. The first call by Kyo raises his flag
    // and leaves DD where he is; the second lowers it and sets DD to follow him again. The same
    // holds the other way round for DD.
    kyo.follow->SetTarget(nullptr);
    dd.follow->SetTarget(nullptr);
    if (SceneController::Get().CurCharacterID() == kKyo) {
        kyo.controlKitchenCard = !kyo.controlKitchenCard;
        if (!kyo.controlKitchenCard) dd.follow->SetTarget(kyo.ani);
    } else {
        dd.controlKitchenCard = !dd.controlKitchenCard;
        if (!dd.controlKitchenCard) kyo.follow->SetTarget(dd.ani);
    }
}

void FollowDDUpTheBlock() {
    if (SceneController::Get().CurCharacterID() != kDD) return;
    CameraController& camera = *CameraController::Get();
    const Ref<Object> offset = DD_Character08::Get()->Owner().Child("Offset");
    if (!offset) return;
    camera.SetTarget(offset);
    camera.followY = true;
    // The gap of this moment becomes the offset: a camera at 5 with Offset at 3 gives 2.
    camera.offsetY = camera.Position().y - offset->Position().y;
    camera.followEnable = true;
}

RestaurantCard* KitchenCard() {
    const Ref<InteractiveFieldTest> prompt = SceneController::Get().GetInteractiveFieldByID(Upper::kKitchenCard);
    // The prompt is a child of the card, so the card is its parent.
    const Ref<Object> card = prompt ? prompt->Owner().Parent() : nullptr;
    return card ? card->Get<RestaurantCard>().Get() : nullptr;
}

bool IsBelowJumpPlatform(const Hero& hero) {
    const Ref<Object> point = Find(kJumpPlatformPoint);
    return point && hero.Position().y < point->Position().y;
}

}  // namespace City
