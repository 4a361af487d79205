#pragma once
/// The longer tests and steps of the city's condition nodes.

#include <vector>

#include "platform/scene/maths.h"

class Hero;
class RestaurantCard;

namespace City {

/// Jamie's point is put there, and she follows it from there.
bool PlaceJamieTarget(Vec3 at);
/// Whether the item of that trigger lies where the story put it, with its body at rest; a missing one does not.
bool RestsKinematic(int trigger);
/// The first of `items` that the hero is reaching for, unless its body rests where the story put it.
bool ReachesForLoose(Hero& hero, const std::vector<int>& items);
/// What the heroes carry stays behind as they take the office elevator.
void LeaveItemsBehind();
/// The office elevator for a game resumed on the upper street: it waits at the top, open on the left.
bool PlaceElevatorAtTop();
/// Both heroes and Jamie ride in the office elevator.
bool BoardOfficeElevator();
/// The hero who is played takes the kitchen card from the console, or gives it back.
void StartKitchenConsole();
/// The camera climbs the block with DD.
void FollowDDUpTheBlock();
/// The kitchen card, found through its prompt.
RestaurantCard& KitchenCard();
/// Whether the hero is below the point from which the jump platform is left.
bool IsBelowJumpPlatform(const Hero& hero);

}  // namespace City
