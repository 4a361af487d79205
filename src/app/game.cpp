#include "app/game.h"

#include <CLI/CLI.hpp>

#include "app/register.h"
#include "app/source_folder.h"

namespace {

WorldOptions WithContent(WorldOptions options) {
    if (options.contentDirs.empty()) options.contentDirs.push_back(SourceFolder() + "/content");
    return options;
}

}  // namespace

void AddGameOptions(CLI::App& command, GameOptions& options) {
    command.add_option("--data-dir", options.world.dataDir, "Where progress and screenshots are kept")
        ->type_name("DIR");
    command
        .add_option("--content", options.world.contentDirs,
                    "Content in place of the game's; later ones lie over earlier")
        ->check(CLI::ExistingDirectory)
        ->allow_extra_args(false);
    command.add_option("--seed", options.world.seed, "The same seed and touches give the same run");
    command.add_option("--channel", options.host.channel, "The store that the game came from")->capture_default_str();
    command.add_flag("--debug", options.host.debug, "Switch the debug panel on");
    command.add_flag("--fail-login", options.host.failLogin, "The store's login fails, as many times as this is given");
    command.add_flag("--refuse-storage", options.host.refuseStorage, "The permission to save pictures is refused");
    command.add_flag("--no-host", options.host.absent, "There is no host application to answer the game");
}

std::optional<int> ParseCommandLine(CLI::App& command, int argc, const char* const* argv) {
    try {
        command.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        return command.exit(error) == 0 ? 0 : kUsageError;
    }
}

Game::Game(const GameOptions& options) : World(WithContent(options.world)) {
    Use<Host>().options = options.host;
    RegisterGame();
}
