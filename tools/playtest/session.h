#pragma once

#include <iosfwd>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game.h"
#include "platform/render/window.h"

/// The game did not do what it should have. `playtest` exits with status 1.
struct PlayFailure : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A run of the game with no window, as fast as the machine goes, that stops at the first content fault.
class Session {
public:
    explicit Session(const GameOptions& options) : m_Options(options), m_Game(options) {}

    /// Loads the scene and lets `player` run the frames. Reports a failure with what the game was doing, ends with a
    /// line of JSON either way, and returns whether all went well.
    bool Play(const std::string& scene, std::ostream& out, Action player);
    /// From now on SIGTERM closes the game as the window's close button does: it quits at the next frame, and its
    /// preferences are saved as it ends.
    static void CloseOnTermination();
    /// Closes the game and starts it again, with no scene yet. The preferences are all that it keeps.
    void Relaunch();
    /// From now on every frame is drawn and shown, and its time includes that.
    void OpenWindow();
    void Open(const std::string& scene);
    void RunFrame();

    /// Counted over every launch.
    int Frames() const { return m_Frames; }
    std::uint64_t Seed() const { return m_Options.world.seed; }
    bool HasQuit() const { return m_Game->QuitRequested(); }

private:
    /// Where the heroes are, what is on offer and what the story waits for: the lines that go with a failure.
    std::string Situation() const;
    std::string Summary() const;
    /// With a window, the worst frames matter as well: those are the hitches.
    std::string Hitches() const;
    /// Each scene's slowest frames and loads, by the scene's name: one slow place hides in the figures of a long run.
    std::string FiguresByScene() const;
    /// Runs something that may load a scene, and keeps its time.
    void Measure(Action action);
    void StopAtAFault() const;

    /// What a scene cost while it was the current one. A load counts for the scene that it loaded.
    struct SceneCosts {
        std::vector<double> frameMilliseconds;
        double longestLoadMilliseconds = 0;
    };

    GameOptions m_Options;
    std::optional<Game> m_Game;
    std::optional<Window> m_Window;
    int m_Frames = 0;
    std::vector<double> m_FrameMilliseconds;
    double m_LongestLoadMilliseconds = 0;
    std::map<std::string, SceneCosts> m_Scenes;
    double m_StartSeconds = WallSeconds();

    static double WallSeconds();
};
