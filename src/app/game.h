/// One run of the game as the command line asks for it, the same for `cogmates` and `playtest`.
#pragma once

#include <optional>

#include "platform/host/host.h"
#include "platform/scene/world.h"

namespace CLI {
class App;
}

/// The exit status for a command line, or a file named on it, that makes no sense.
inline constexpr int kUsageError = 2;

struct GameOptions {
    /// With no content directories, the game's own is used.
    WorldOptions world;
    HostOptions host;
};

/// Adds the options that both programs take. What `options` holds already are the defaults.
void AddGameOptions(CLI::App& command, GameOptions& options);

/// Reads the command line. Gives the status to exit with when there is nothing more to do: after `--help`, or after
/// a message about a mistake.
std::optional<int> ParseCommandLine(CLI::App& command, int argc, const char* const* argv);

/// A world that knows the game's types and has its host, with no scene yet.
class Game : public World {
public:
    explicit Game(const GameOptions& options);
};
