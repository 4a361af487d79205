#pragma once
/// A route is a file of steps that plays the game as a player would. docs/content.md gives the syntax.

#include <iosfwd>
#include <string>

#include "app/game.h"

/// Returns whether the route was played to its end. A malformed route throws a content fault before anything is played.
bool PlayRoute(const std::string& file, GameOptions options, const std::string& shotsDir, std::ostream& out);
