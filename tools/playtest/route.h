#pragma once
/// A route is a file of steps that plays the game as a player would. docs/content.md gives the syntax.

#include <iosfwd>
#include <optional>
#include <string>

#include "app/game.h"

struct RouteOptions {
    /// Where `shot` steps save their pictures; empty for nowhere.
    std::string shotsDir;
    /// The frame at which the monkey takes over, so that it also gets into the puzzles that it could never solve.
    std::optional<int> monkeyAt;
    bool inWindow = false;
    /// Begins with what the data folder holds, as a game started again does, and leaves out the route's own `prefs`.
    bool storedPrefs = false;
    /// Reads and checks the route, and plays none of it.
    bool onlyRead = false;
};

/// Returns whether the route was played to its end. A malformed route throws a content fault before anything is played.
bool PlayRoute(const std::string& file, GameOptions options, const RouteOptions& how, std::ostream& out);
