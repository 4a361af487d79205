#pragma once
/// What a route can do.

#include <functional>
#include <string>

#include "playtest/player.h"

using Step = std::function<void(Player&)>;

/// The kind of content that `use` looks in.
inline constexpr std::string_view kFragmentKind = "fragments";

/// One step or a list of them. Throws a content fault at whatever is malformed.
Step ReadStep(const Data& data, int depth = 0);

/// Saves what the player sees now as `<folder>/<name>.png`.
bool SaveShot(const std::string& folder, const std::string& name);
