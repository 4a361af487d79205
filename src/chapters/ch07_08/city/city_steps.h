#pragma once
/// The longer tests and steps of the city's condition nodes.

#include <vector>

#include "chapters/common/conditions.h"
#include "chapters/common/staging.h"
#include "platform/scene/maths.h"

class DD_Character08;
class Hero;
class KYO_Character08;
class RestaurantCard;

namespace City {

/// The listener or controller beside the skeleton with that object id, or none while it is not in the scene: the
/// story's steps then fail and do nothing.
template <class T>
T* Present(int objectID) {
    const Ref<SkeletonAnimation> skeleton = SceneController::Get().GetSkeletonAnimationByID(objectID);
    return skeleton ? skeleton->Sibling<T>().Get() : nullptr;
}

/// Whether that one is there with its flag up.
template <class T>
bool Flag(int objectID, bool T::*flag) {
    const T* actor = Present<T>(objectID);
    return actor && actor->*flag;
}

/// That one takes the step, if it is there.
template <class T>
Status Call(int objectID, void (T::*step)()) {
    T* actor = Present<T>(objectID);
    if (actor) (actor->*step)();
    return Check(actor != nullptr);
}

/// Jamie's point is put there, and she follows it from there.
bool PlaceJamieTarget(Vec3 at);
/// Whether the item of that trigger lies where the story put it, with its body at rest; a missing one does not.
bool RestsKinematic(int trigger);
/// The first of `items` that the hero is reaching for, unless its body rests where the story put it.
bool ReachesForLoose(Hero& hero, const std::vector<int>& items);
/// What the heroes carry stays behind as they take the street elevator.
void LeaveItemsBehind();
/// The street elevator for a game resumed on the upper street: it waits at the top, open on the left.
bool PlaceElevatorAtTop();
/// Both heroes and Jamie ride in the street elevator.
bool BoardStreetElevator();
/// The hero who is played takes the kitchen card from the console, or gives it back.
void StartKitchenConsole(KYO_Character08& kyo, DD_Character08& dd);
/// The camera climbs the block with DD.
void FollowDDUpTheBlock();
/// The kitchen card, found through its prompt.
RestaurantCard* KitchenCard();
/// Whether the hero is below the point from which the jump platform is left.
bool IsBelowJumpPlatform(const Hero& hero);

}  // namespace City
