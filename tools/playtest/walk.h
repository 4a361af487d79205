#pragma once
/// Getting a hero somewhere by taps alone.

#include <optional>

#include "playtest/player.h"
#include "playtest/sight.h"

struct Destination {
    float x = 0;
    /// Only for a hero who flies.
    std::optional<float> y;
    float tolerance = 0;
};

/// Taps ahead of the hero under control, wherever the screen is free, until they stand there. It sits out whatever
/// takes control away meanwhile, and gives up when they are blocked.
void WalkTo(Player& player, const Destination& destination);

/// Waits for the prompt, taps it, and waits until the hero has got there and it has been taken.
void UsePrompt(Player& player, const PromptName& name);
