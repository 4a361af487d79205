#pragma once
/// The questions that the chapters' condition nodes keep asking. A closed trigger holds nobody.

#include <initializer_list>
#include <vector>

#include "core/ids.h"

class Hero;

enum class Who { Either = 0, Kyo = kKyo, DD = kDD, Jamie = kJamie, HumanJamie = kHumanJamie };

/// The player using something: `Interacts({.fields = {220}, .trigger = 63, .who = Who::DD})`.
struct Interaction {
    /// The prompts that the press may have come from. With none, any will do, but a prompt presses for the hero under
    /// control, so then he is the one who must be inside.
    std::vector<int> fields;
    /// Where the hero must be.
    int trigger = 0;
    /// `Either` is Kyo or DD.
    Who who = Who::Either;
    bool needsGround = true;
    bool needsPress = true;
};

bool Interacts(const Interaction& interaction);
/// The words most cases are said in. `Uses`: E at the prompt `field` by `who`, under control and on the ground inside
/// `trigger`. `Reaches`: the same from any of `fields`, in the air too.
bool Uses(int field, int trigger, Who who = Who::Either);
bool Reaches(std::vector<int> fields, int trigger, Who who = Who::Either);
/// E at the prompt `field`, or from no prompt at all, while `who` is inside `trigger`, under control or not, on the
/// ground or not: for a place where the story, not the player, may be steering the hero.
bool PressedAt(int field, int trigger, Who who = Who::Either);

/// E is down, and not because of a prompt other than these; with none, whichever prompt it came from.
bool Pressed(const std::vector<int>& fields = {});
/// E is down with one of `heroes` inside the trigger, whichever prompt the press came from. A prompt presses for the
/// hero under control, so Jamie drifting through a trigger behind Kyo does not take the press he meant for another.
bool PressedInside(int trigger, std::initializer_list<Who> heroes);
bool Holds(int trigger, Who who);
/// The hero is inside and under the player's control.
bool HoldsPlayer(int trigger, Who who = Who::Either);
/// The trigger is open, and the hero is outside it.
bool IsClearOf(int trigger, Who who);
bool HoldsCurrentHero(int trigger);
bool IsOpen(int trigger);

/// Something lying within a hero's reach: its prompt, and the trigger that he must be inside. Most items' prompts
/// share their trigger's id.
struct ItemReach {
    int field = 0;
    int trigger = 0;
    ItemReach(int id) : field(id), trigger(id) {}  // NOLINT(google-explicit-constructor): a row is often one id
    ItemReach(int field, int trigger) : field(field), trigger(trigger) {}
};

/// The player reaches for one of `items` with this hero, who must be under control: the first, in the order given,
/// whose prompt was pressed while he stood inside its trigger. Its trigger becomes what he is about to pick up.
bool ReachesForItem(Hero& hero, const std::vector<ItemReach>& items, bool needsGround = true);
/// He carries one of these, named by their triggers.
bool CarriesOneOf(const Hero& hero, const std::vector<int>& items);
