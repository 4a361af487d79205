#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <random>

#include "app/game.h"
#include "platform/audio/sound_device.h"
#include "platform/render/window.h"
#include "platform/scene/scenes.h"
#include "platform/video/video_file.h"

namespace {

constexpr const char* kTitle = "Cogmates";

std::string UserDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/cogmates";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/cogmates";
}

void Play(const GameOptions& options) {
    // The sound's libraries load while the window opens, and are ready by the time the device is.
    std::jthread soundLibrary = LoadSoundLibraryAhead();
    Game game(options);
    Window window(game, kTitle, Window::kUsualSize);
    OpenSoundDevice();
    // The start scene opens with a video, whose libraries load while the scene is read. Not sooner: libraries load one
    // at a time, and the window's and the sound's would wait for these.
    const std::jthread videoLibraries = LoadVideoLibrariesAhead();
    Scenes::Load(0);
    Use<Scenes>().ChangeIfRequested();
    window.Run();
}

}  // namespace

int main(int argc, char** argv) {
    GameOptions options{.world = {.dataDir = UserDataFolder(), .seed = std::random_device()()},
                        .host = {.locale = EnvironmentLocale(), .openBrowser = true}};
    CLI::App command("A story of two robots. The mouse is your finger, its right button a firm press.", "cogmates");
    AddGameOptions(command, options);
    if (const std::optional<int> status = ParseCommandLine(command, argc, argv)) return *status;
    try {
        Play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "cogmates: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
