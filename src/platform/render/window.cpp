#include "platform/render/window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>
#include <utility>

#include "platform/host/host.h"
#include "platform/render/painter.h"
#include "platform/render/screen.h"
#include "platform/scene/clock.h"
#include "platform/scene/log.h"
#include "platform/scene/world.h"
#include "platform/ui/input.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFramesPerSecond = 60;
constexpr Clock::duration kFrameTime = Clock::duration(std::chrono::seconds(1)) / kFramesPerSecond;
/// A machine that falls further behind than this slows the game down, rather than skip more of it.
constexpr int kMostFramesToCatchUp = 5;
constexpr glm::ivec2 kSmallestWindow{320, 180};
constexpr int kMouseFinger = -1;

std::runtime_error NoWindow(std::string_view why) {
    return std::runtime_error(fmt::format("cannot open a window: {}", why));
}

std::optional<Key> KeyAt(SDL_Scancode place) {
    switch (place) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_LEFT:
        case SDL_SCANCODE_A: return Key::Left;
        case SDL_SCANCODE_RIGHT:
        case SDL_SCANCODE_D: return Key::Right;
        case SDL_SCANCODE_UP:
        case SDL_SCANCODE_W: return Key::Up;
        case SDL_SCANCODE_DOWN:
        case SDL_SCANCODE_S: return Key::Down;
        default: return std::nullopt;
    }
}

bool IsPress(const SDL_Event& event) {
    return event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN ||
           (event.type == SDL_KEYDOWN && !event.key.repeat);
}

/// From fractions of the window, measured from its top left.
Vec2 ScreenPoint(Vec2 fraction) {
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(Screen::Size());
}

}  // namespace

Window::Video::Video() {
    // The mouse and fingers are read each as itself, and a click on an unfocused window counts.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
#ifdef __linux__
    // Left to itself, SDL makes do with a window that nobody can see.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
        throw NoWindow("there is no display");
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw NoWindow(SDL_GetError());
    // Or an input method would swallow the letter keys.
    SDL_StopTextInput();
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(World& world, const std::string& title, glm::ivec2 size)
    : m_World(world),
      m_Window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)) {
    if (!m_Window) throw NoWindow(SDL_GetError());
    SDL_SetWindowMinimumSize(m_Window.get(), kSmallestWindow.x, kSmallestWindow.y);
    SdlPtr<SDL_Renderer> renderer(SDL_CreateRenderer(m_Window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) throw NoWindow(SDL_GetError());
    m_Painter = std::make_unique<Painter>(std::move(renderer));
    Screen::Resize(m_Painter->Size());
}

Window::~Window() = default;

void Window::Run(std::function<void()> onceShown) {
    m_OnceShown = std::move(onceShown);
    Clock::time_point due = Clock::now();
    while (!m_World.QuitRequested()) {
        std::this_thread::sleep_until(due);
        for (SDL_Event event; SDL_PollEvent(&event);) {
            Handle(event);
            // The rest waits for the next frame, so that logic which looks once a frame sees even the briefest press.
            if (IsPress(event)) break;
        }
        Screen::Resize(m_Painter->Size());
        Use<Host>().keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();

        // Game time keeps up with the clock by running frames that are not shown.
        const Clock::time_point now = Clock::now();
        due = std::max(due, now - kMostFramesToCatchUp * kFrameTime);
        while (due <= now && !m_World.QuitRequested()) {
            due += kFrameTime;
            if (!Use<Host>().IsPaused()) RunFrame(due > now);
        }
    }
    std::exchange(m_OnceShown, [] {})();
}

void Window::ShowFrame() {
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    RunFrame(true);
}

void Window::RunFrame(bool shown) {
    const int everyNth = kFramesPerSecond / std::clamp(Use<Host>().targetFrameRate, 1, kFramesPerSecond);
    Use<Screen>().display = shown && Time::FrameCount() % everyNth == 0 ? m_Painter.get() : nullptr;
    const bool firstShown = m_Painter->FramesEnded() == 0;
    m_World.RunFrame();
    Use<Screen>().display = nullptr;
    // How long the player looks at an empty window is worth knowing.
    if (firstShown && m_Painter->FramesEnded() > 0) {
        Log::Info("The first frame is on the screen");
        std::exchange(m_OnceShown, [] {})();
    }
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: m_World.RequestQuit(); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Use<Host>().SetPaused(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Use<Host>().SetPaused(false);
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED && Use<Host>().IsPaused()) {
                Screen::Resize(m_Painter->Size());
                Screen::Paint(*m_Painter);
                m_Painter->EndFrame();
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const std::optional<Key> key = KeyAt(event.key.keysym.scancode); key && !event.key.repeat) {
                Use<Input>().FeedKey(*key, event.type == SDL_KEYDOWN);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (m_MouseButton || event.button.button == SDL_BUTTON_MIDDLE || event.button.button > SDL_BUTTON_RIGHT)
                break;
            // Without a window manager, the focus may never come back by itself.
            Use<Host>().SetPaused(false);
            m_MouseButton = event.button.button;
            HandleMouse(event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            if (m_MouseButton) HandleMouse(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != m_MouseButton) break;
            m_MouseButton = 0;
            Use<Input>().FeedLift(kMouseFinger);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event); break;
    }
}

void Window::HandleMouse(int x, int y) {
    // On a high-density display the window's coordinates are coarser than its pixels.
    glm::ivec2 size;
    SDL_GetWindowSize(m_Window.get(), &size.x, &size.y);
    Use<Input>().FeedTouch({.finger = kMouseFinger,
                            .position = ScreenPoint((Vec2(x, y) + 0.5f) / Vec2(size)),
                            .pressure = m_MouseButton == SDL_BUTTON_RIGHT ? Touch::kFirm : Touch::kLight});
}

void Window::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const int finger = static_cast<int>(touch.fingerId);
    if (event.type == SDL_FINGERUP) return Use<Input>().FeedLift(finger);
    // A screen that cannot feel pressure reports exactly 1, which must not pass for a firm press.
    const float pressure = touch.pressure < 1 ? touch.pressure * Touch::kFirm : Touch::kLight;
    Use<Input>().FeedTouch({.finger = finger, .position = ScreenPoint({touch.x, touch.y}), .pressure = pressure});
}
