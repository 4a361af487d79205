/*
 * Puts heroes on a moving prop and takes them off again by changing their parent object, and holds
 * them still meanwhile if the ride asks for it.
 */
#include "chapters/common/riding.h"

#include "core/scene_controller.h"
#include "heroes/character.h"

namespace {

template <class Act>
void ForEachRider(Who who, Act act) {
    for (const int id : {kKyo, kDD}) {
        // Compares the enumerator's number with the hero's ID, so the values of Who for one hero
        // must equal kKyo and kDD.
        if (who != Who::Either && static_cast<int>(who) != id) continue;
        // A hero who is not in the scene is passed over.
        if (const Ref<Character> hero = SceneController::Get().GetCharacterByID(id)) act(*hero);
    }
}

}  // namespace

void Board(Object& prop, Ride ride) {
    ForEachRider(ride.who, [&](Character& hero) {
        hero.Owner().SetParent(prop);
        if (ride.holdsStill) hero.specialState = true;
    });
}

void Alight(Ride ride) {
    const Ref<Object> instances = Find("Instances");
    ForEachRider(ride.who, [&](Character& hero) {
        hero.Owner().SetParent(instances);
        // Give the same ride as for Board: a hero boarded with `holdsStill` and let off without it
        // keeps specialState set.
        if (ride.holdsStill) hero.specialState = false;
    });
}
