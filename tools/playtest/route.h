#pragma once
/// A play-through written down in a file, as docs/content.md describes.

#include <iosfwd>
#include <optional>
#include <string>

#include "app/game.h"

struct RouteOptions {
    /// Where `shot` steps save their pictures; empty for nowhere.
    std::string shotsDir;
    /// The frame at which the monkey takes over, so that it also gets into the puzzles that it could never solve.
    std::optional<int> monkeyAt;
};

/// Returns whether it was played to its end. A route that makes no sense throws a content fault before it begins.
bool PlayRoute(const std::string& file, GameOptions options, const RouteOptions& how, std::ostream& out);
