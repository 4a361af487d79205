/*
 * Turns a command line into a world that is ready for its first scene. AddGameOptions ties each
 * option to a field of the caller's GameOptions, ParseCommandLine fills those fields and turns the
 * outcome into an exit status, and the Game constructor hands the result to the world and its
 * host. The checks throw CLI::ValidationError, a kind of CLI::ParseError, so a bad value leaves by
 * the same path as a misspelt option. The command keeps references to the GameOptions, which must
 * therefore outlive the parse.
 */
#include "app/game.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>

#include "app/register.h"
#include "app/source_folder.h"

namespace fs = std::filesystem;

namespace {

// Works on its own copy, so the caller's options keep their empty list. A list that names even one
// folder is left as it is, without the game's own.
WorldOptions WithContent(WorldOptions options) {
    if (options.contentDirs.empty()) options.contentDirs.push_back(SourceFolder() + "/content");
    return options;
}

/// A seed is a whole number from 0 to 2^64 − 1; a sign or more digits would quietly make another one.
std::uint64_t ReadSeed(const std::string& text) {
    std::uint64_t seed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seed);
    // "12x" reads as 12 but stops before the end, and 2^64 gives an out-of-range error, so each is
    // refused by a different test.
    if (text.empty() || error != std::errc() || stop != end) {
        throw CLI::ValidationError("--seed",
                                   fmt::format("a seed is a whole number from 0 to {}, not \"{}\"", UINT64_MAX, text));
    }
    return seed;
}

/// A content folder must hold something, so that a mistyped or empty one is not taken as a game with no scenes.
std::string CheckContentFolder(const std::string& folder) {
    // With an error code these calls report trouble by their result and do not throw. A path that
    // does not exist is simply no folder. To CLI11 an empty string from a check means that the
    // value is accepted.
    std::error_code error;
    if (!fs::is_directory(folder, error)) return fmt::format("\"{}\" is not a folder", folder);
    if (fs::is_empty(folder, error)) return fmt::format("the content folder \"{}\" is empty", folder);
    return {};
}

/// Checks what the options say together, once each is read.
void CheckTogether(const GameOptions& options) {
    const std::vector<std::string>& folders = options.world.contentDirs;
    // An empty list passes, since WithContent fills it later. Otherwise one folder with the file
    // is enough: a base folder that has it may be followed by others that only lie over it.
    if (!folders.empty() && std::ranges::none_of(folders, [](const std::string& folder) {
            std::error_code error;
            return fs::is_regular_file(fs::path(folder) / "scenes.yaml", error);
        })) {
        throw CLI::ValidationError("--content", "none of the content folders holds a scenes.yaml, the list of scenes");
    }
}

}  // namespace

void AddGameOptions(CLI::App& command, GameOptions& options) {
    command.add_option("--data-dir", options.world.dataDir, "Where progress and screenshots are kept")
        ->type_name("DIR")
        ->check(CLI::Validator([](const std::string& folder) { return folder.empty() ? "no folder is named" : ""; }, "",
                               "a folder"));
    // A vector option in CLI11 would go on taking the words that follow it. Here each `--content`
    // takes one, so two folders need the option twice.
    command
        .add_option("--content", options.world.contentDirs,
                    "A content folder, with a scenes.yaml, in place of the game's own; given again, each later "
                    "folder lies over the earlier ones")
        ->type_name("DIR")
        ->check(CLI::Validator(CheckContentFolder, "", "a content folder"))
        ->allow_extra_args(false);
    // Taken as text so that ReadSeed judges it. The function runs only when the option is given,
    // so otherwise the seed set by the caller stands.
    command
        .add_option_function<std::string>(
            "--seed", [&options](const std::string& text) { options.world.seed = ReadSeed(text); },
            "The same seed and touches give the same run")
        ->type_name("N");
    command.add_option("--channel", options.host.channel, "The store that the game came from")->capture_default_str();
    command.add_flag("--debug", options.host.debug, "Switch the debug panel on");
    command.add_flag("--fail-login", options.host.failLogin, "The store's login fails, as many times as this is given");
    command.add_flag("--refuse-storage", options.host.refuseStorage, "The permission to save pictures is refused");
    command.add_flag("--no-host", options.host.absent, "There is no host application to answer the game");
    // Runs after the options are read, when the list of folders is complete.
    command.parse_complete_callback([&options] { CheckTogether(options); });
}

std::optional<int> ParseCommandLine(CLI::App& command, int argc, const char* const* argv) {
    try {
        command.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for `--help`, with exit code 0. `exit` prints the help or the message,
        // and every other code becomes kUsageError.
        return command.exit(error) == 0 ? 0 : kUsageError;
    }
}

// The base is built first, so the content folders must be settled in its argument and not in the
// body.
Game::Game(const GameOptions& options) : World(WithContent(options.world)) {
    Use<Host>().options = options.host;
    RegisterGame();
}
