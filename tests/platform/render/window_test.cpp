#include "platform/render/window.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/host/host.h"
#include "platform/ui/input.h"
#include "support/test_world.h"

namespace {

/// Writes down each touch as it comes down, and each back key. A window that is behind the clock runs several frames
/// before it reads the next event, so what is held is seen more than once.
struct Feeling : Component {
    std::vector<std::string> felt;

    void OnCreate() override {
        Use<Input>().touched.Subscribe(*this, [this](const Touch& touch) {
            felt.push_back(fmt::format("{} at {:.1f}, {:.1f}", touch.pressure == Touch::kFirm ? "firm" : "light",
                                       touch.position.x, touch.position.y));
        });
    }
    void Step() override {
        if (Use<Input>().WasPressed(Key::Escape)) felt.emplace_back("back");
    }
};

void Push(SDL_Event event) {
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

SDL_Event Mouse(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event event{.button = {.type = type, .button = button, .x = x, .y = y}};
    return event;
}

}  // namespace

// SDL's window in memory stands in for a display, so the desktop's own events can be fed to the game.
TEST(Window, TheRightButtonPressesFirmlyEscapeIsBackAndLosingTheFocusPauses) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    TestWorld world;
#ifdef __SANITIZE_ADDRESS__
    // What the system's libraries allocate for SDL's video they keep to the end, so it is no leak of ours.
    const __lsan::ScopedDisabler theirs;
#endif
    Window window(World::Get(), "Cogmates", {640, 360});
    Feeling& feeling = Object::Create("Hand").Add<Feeling>();

    Push(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 159, 89));
    Push(Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 159, 89));
    Push(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 479, 269));
    Push(Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 479, 269));
    Push({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_ESCAPE}}});
    Push({.key = {.type = SDL_KEYUP, .keysym = {.scancode = SDL_SCANCODE_ESCAPE}}});
    Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    Push({.type = SDL_QUIT});
    window.Run();

    // The screen counts from the bottom left, and a touch is in the middle of the window's pixel.
    EXPECT_THAT(feeling.felt, testing::ElementsAre("light at 159.5, 270.5", "firm at 479.5, 90.5", "back"));
    EXPECT_TRUE(Use<Host>().IsPaused());
}
