#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <latch>
#include <random>

#include "app/game.h"
#include "platform/audio/sound_device.h"
#include "platform/content/content.h"
#include "platform/render/font.h"
#include "platform/render/image.h"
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
    // While the window opens, other threads parse what the start scene is made of.
    Game game(options);
    Content::ParseAhead({"scenes.yaml", "menus/scenes/start.yaml", "menus/templates", "menus/rigs.yaml",
                         "shared/templates", "shared/rigs", "shared/motions"});
    Window window(game, kTitle, Window::kUsualSize);
    // The first frame needs none of the libraries of pictures, text, sound and video: the splash shows its black
    // screen until its film can play, and makes no sound before it. So they load after it, each on a thread of its
    // own, and are waited for only where they are first needed. Not sooner, since loading a library holds up every
    // other, and the window's start loads some of its own.
    std::latch shown(1);
    const std::jthread videoLibraries = LoadVideoLibrariesAhead([&shown] { shown.wait(); });
    std::jthread pictureLibrary, textLibrary, soundLibrary;
    Scenes::Load(0);
    Use<Scenes>().ChangeIfRequested();
    window.Run([&] {
        shown.count_down();
        pictureLibrary = LoadPictureLibraryAhead();
        textLibrary = LoadTextLibraryAhead();
        soundLibrary = LoadSoundLibraryAhead();
        OpenSoundDevice();
    });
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
