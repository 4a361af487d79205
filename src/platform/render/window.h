/// The desktop's stand-in for the phone's screen: it shows the world's frames, sixty to the second, and hands the
/// mouse, fingers and keys to the game.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/render/sdl.h"
#include "platform/scene/maths.h"

union SDL_Event;
class Painter;
class World;

class Window {
public:
    static constexpr glm::ivec2 kUsualSize{1280, 720};

    /// Throws `std::runtime_error`, with one line for the player, when there is no display.
    Window(World& world, const std::string& title, glm::ivec2 size);
    ~Window();

    /// Returns when the window is closed or the game quits. `onceShown` runs as soon as the first frame is on the
    /// screen, for what a player need not wait for; or as it returns, if none was.
    void Run(std::function<void()> onceShown = [] {});
    /// Runs and shows one frame at once, for a caller that keeps the time and feeds the input itself.
    void ShowFrame();

private:
    /// Keeps SDL's video running.
    struct Video {
        Video();
        ~Video();
    };

    void RunFrame(bool shown);
    void Handle(const SDL_Event& event);
    void HandleMouse(int x, int y);
    void HandleFinger(const SDL_Event& event);

    World& m_World;
    Video m_Video;
    SdlPtr<SDL_Window> m_Window;
    std::unique_ptr<Painter> m_Painter;
    std::function<void()> m_OnceShown = [] {};
    /// The button that is the mouse's finger, or 0 while it is lifted.
    int m_MouseButton = 0;
};
