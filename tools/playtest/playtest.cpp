/*
 * Reads the command line and runs the one subcommand it names: a route, the monkey or lint.
 * Options are bound to locals that ParseCommandLine() fills, so these must be set up before it and
 * outlive it. The exit status tells a pass from a failed run, and from a run ended by an exception
 * caught here.
 */
#include "playtest/playtest.h"

#include <unistd.h>
#include <CLI/CLI.hpp>

#include <filesystem>
#include <limits>

#include "platform/scene/log.h"
#include "platform/storage/files.h"
#include "platform/storage/temporary_folder.h"
#include "playtest/lint.h"
#include "playtest/monkey.h"
#include "playtest/route.h"
#include "playtest/session.h"

namespace {

/// Makes the folder if need be, and finds out before the route is played whether pictures can be saved in it.
std::string WritableFolder(const std::string& folder) {
    // Passing an error code keeps create_directories() from throwing, so a failure becomes a
    // message. For the validator, an empty string means accepted.
    std::error_code error;
    if (folder.empty()) return "no folder is named";
    std::filesystem::create_directories(folder, error);
    // Adding a file to a folder takes both write and search permission.
    if (error || access(folder.c_str(), W_OK | X_OK) != 0)
        return fmt::format("pictures cannot be saved in \"{}\"", folder);
    return {};
}

}  // namespace

int RunPlaytest(int argc, const char* const* argv, std::ostream& out) {
    // Declared first, so it is destroyed last, after everything below that uses its path.
    const TemporaryFolder dataFolder;
    GameOptions game{.world = {.dataDir = dataFolder.Path()}};
    bool verbose = false;
    CLI::App command("Plays and checks Cogmates without a window.", "playtest");
    // Subcommands inherit fallthrough when they are added, so this comes before them. It lets
    // shared options such as `--verbose` also follow the subcommand's name.
    command.require_subcommand(1)->fallthrough();
    AddGameOptions(command, game);
    command.add_flag("--verbose", verbose, "Show the game's whole log");
    command
        .add_option_function<int>("--pause-in-saves", PauseInsideReplacements,
                                  "Pause this long between the steps of each save, so that a kill can land inside one")
        ->type_name("MS")
        ->check(CLI::Range(0, 1000));

    std::string file;
    RouteOptions how;
    CLI::App& route = *command.add_subcommand("route", "Play a route");
    route.add_option("FILE", file, "The route")->required()->check(CLI::ExistingFile);
    route.add_option("--shots", how.shotsDir, "Save a picture here at each shot step, and at a failure")
        ->type_name("DIR")
        ->check(CLI::Validator(WritableFolder, "", "a folder to write in"));
    route.add_flag("--window", how.inWindow, "Draw every frame in a window, and count the late ones");
    route.add_option("--monkey-at", how.monkeyAt, "Hand over to the monkey at this frame")->type_name("FRAME");
    route.add_flag("--stored-prefs", how.storedPrefs,
                   "Begin with the preferences that the data folder holds, in place of the route's own");

    MonkeyOptions mischief;
    CLI::App& monkey = *command.add_subcommand("monkey", "Tap, drag and hold at random");
    monkey.add_option("--scene", mischief.scene, "The scene to begin in")->required();
    monkey.add_option("--save-point", mischief.savePoint, "The checkpoint to resume from");
    monkey.add_option("--frames", mischief.frames, "How long to go on")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()))
        ->capture_default_str();

    const CLI::App& lint =
        *command.add_subcommand("lint", "Load every scene, template and tree, and list their mistakes");

    // A status means there is nothing to play, so it is returned before any game starts.
    if (const std::optional<int> status = ParseCommandLine(command, argc, argv)) return *status;
    Session::CloseOnTermination();
    // `--verbose` wins even for lint, which is otherwise silent because it writes its faults to
    // `out` itself.
    Log::SetLevel(verbose ? Log::Level::Info : lint ? Log::Level::Silent : Log::Level::Warning);
    try {
        // An App converts to true once it has been parsed. Exactly one subcommand is required, so
        // neither route nor monkey leaves lint.
        const bool passed = route    ? PlayRoute(file, game, how, out)
                            : monkey ? PlayMonkey(mischief, game, out)
                                     : LintContent(game, out);
        return passed ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const ContentFault& fault) {
        // Content faults know where they arose, so that place goes ahead of the message.
        out << fault.origin.Prefix() << fault.what() << std::endl;
        return kUsageError;
    } catch (const std::runtime_error& error) {
        out << error.what() << std::endl;
        return kUsageError;
    }
}
