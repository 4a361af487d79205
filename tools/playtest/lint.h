#pragma once
/// Finds the content's mistakes without playing.

#include <iosfwd>

#include "app/game.h"

/// Writes each as `file:line: what`, and returns whether there were none.
bool LintContent(const GameOptions& options, std::ostream& out);
