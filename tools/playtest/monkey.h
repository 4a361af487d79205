#pragma once
/// A player with no idea what to do, to find what routes never try.

#include <iosfwd>
#include <optional>
#include <string>

#include "app/game.h"

struct MonkeyOptions {
    std::string scene;
    std::optional<int> savePoint;
    int frames = 60 * 60 * 5;
};

/// Returns whether the game stood up to it.
bool PlayMonkey(const MonkeyOptions& options, const GameOptions& game, std::ostream& out);
