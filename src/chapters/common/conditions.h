#pragma once
/// The questions that the chapters' condition nodes keep asking. A closed trigger holds nobody.

#include <vector>

#include "core/ids.h"

enum class Who { Either = 0, Kyo = kKyo, DD = kDD, Jamie = kJamie, HumanJamie = kHumanJamie };

/// The player using something: `Interacts({.fields = {220}, .trigger = 63, .who = Who::DD})`.
struct Interaction {
    /// The prompts that the press may have come from. With none, any will do.
    std::vector<int> fields;
    /// Where the hero must be.
    int trigger = 0;
    /// `Either` is Kyo or DD.
    Who who = Who::Either;
    bool needsGround = true;
    bool needsPress = true;
};

bool Interacts(const Interaction& interaction);

/// E is down, and not because of a prompt other than these.
bool Pressed(const std::vector<int>& fields = {});
bool Holds(int trigger, Who who);
/// The hero is inside and under the player's control.
bool HoldsPlayer(int trigger, Who who = Who::Either);
/// The trigger is open, and the hero is outside it.
bool IsClearOf(int trigger, Who who);
bool HoldsCurrentHero(int trigger);
bool IsOpen(int trigger);
