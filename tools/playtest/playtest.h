#pragma once
/// The game without a window: routes, a monkey and the content lint.

#include <iosfwd>

/// Returns the exit status: 0, 1 if the game or its content is at fault, or 2 if the command line or the route is.
int RunPlaytest(int argc, const char* const* argv, std::ostream& out);
