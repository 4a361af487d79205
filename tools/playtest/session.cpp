/*
 * Runs a Game frame by frame, keeps its timings and reports how the run ended. Play opens a scene
 * and calls the player's action, which comes back here through RunFrame for each frame. Trouble is
 * thrown as a PlayFailure and unwinds to Play, which prints the situation; the JSON summary
 * follows either way. Scene loads and frames both go through Measure, which files their times
 * under the current scene and then looks for content faults.
 */
#include "playtest/session.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <csignal>
#include <ostream>

#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "platform/trees/behaviour_tree.h"
#include "playtest/sight.h"

namespace {

// A signal handler may do little more than write a volatile sig_atomic_t, so it just sets this
// flag and RunFrame acts on it.
volatile std::sig_atomic_t g_Terminated = 0;

extern "C" void Terminate(int) {
    g_Terminated = 1;
}

/// FNV-1a over the bits of every active object's position.
std::uint64_t StateHash() {
    // Order counts, so the same positions met in another order give another hash. So does the sign
    // of a zero, as bits are hashed and not values.
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const Object* object : AllObjects()) {
        if (!object->IsActiveInScene()) continue;
        const Vec3 position = object->Position();
        for (const unsigned char byte : std::bit_cast<std::array<unsigned char, sizeof position>>(position)) {
            hash = (hash ^ byte) * 0x100000001b3;
        }
    }
    return hash;
}

// Takes a copy because nth_element reorders it. The index rounds down and stays below the size:
// 200 values give index 198, the second largest, and 50 give index 49, the largest.
double Percentile99(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto rank = values.begin() + std::ssize(values) * 99 / 100;
    std::ranges::nth_element(values, rank);
    return *rank;
}

}  // namespace

double Session::WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Catches a PlayFailure and nothing else: any other exception goes on to the caller, and no
// summary is printed.
bool Session::Play(const std::string& scene, std::ostream& out, Action player) {
    bool played = true;
    try {
        Open(scene);
        player();
        // A shot draws, and so may meet art that no frame has shown.
        StopAtAFault();
    } catch (const PlayFailure& failure) {
        played = false;
        out << failure.what() << '\n' << Situation();
    }
    out << Summary() << std::endl;
    return played;
}

void Session::CloseOnTermination() {
    std::signal(SIGTERM, Terminate);
}

void Session::Relaunch() {
    // The window was made from the old game, so it goes first. emplace then destroys that game
    // before it builds the next. Frame counts and timings carry on, but the window does not come
    // back until OpenWindow is called.
    m_Window.reset();
    m_Game.emplace(m_Options);
}

// The window takes the screen's size at this moment, so a resize belongs before this call.
void Session::OpenWindow() {
    m_Window.emplace(*m_Game, "Cogmates", Screen::Size());
}

// The load is carried out at once inside Measure and the first frame is run apart from it, so that
// the two times are not mixed.
void Session::Open(const std::string& scene) {
    Measure([&] {
        Scenes::Load(scene);
        Use<Scenes>().ChangeIfRequested();
    });
    RunFrame();
}

void Session::RunFrame() {
    // Looked at before the frame begins, so a closed game is not counted as having run one more.
    // The quit request is made before the throw, which leaves the game marked as quit.
    if (g_Terminated) {
        m_Game->RequestQuit();
        throw PlayFailure("the game was closed");
    }
    if (HasQuit()) throw PlayFailure("the game has quit");
    ++m_Frames;
    Measure([&] { m_Window ? m_Window->ShowFrame() : m_Game->RunFrame(); });
}

void Session::Measure(Action action) {
    const int loads = Use<Scenes>().LoadCount();
    const double start = WallSeconds();
    action();
    const double milliseconds = (WallSeconds() - start) * 1000;

    // Looked up after the action, so that a load is charged to the scene it brought in. A frame
    // that changes the scene raises LoadCount and is filed as a load, which keeps it out of the
    // frame percentiles.
    SceneCosts& scene = m_Scenes[Use<Scenes>().Current()];
    if (Use<Scenes>().LoadCount() == loads) {
        m_FrameMilliseconds.push_back(milliseconds);
        scene.frameMilliseconds.push_back(milliseconds);
    } else {
        m_LongestLoadMilliseconds = std::max(m_LongestLoadMilliseconds, milliseconds);
        scene.longestLoadMilliseconds = std::max(scene.longestLoadMilliseconds, milliseconds);
    }
    StopAtAFault();
}

void Session::StopAtAFault() const {
    if (!m_Game->Faults().empty()) throw PlayFailure("content fault: " + m_Game->Faults().front());
}

std::string Session::Situation() const {
    std::string text = fmt::format("  frame {} in {}, seed {}, preferences {}\n", m_Frames, Use<Scenes>().Current(),
                                   Seed(), Use<Prefs>().All().Text());
    for (const std::string& line : DescribeHeroesAndPrompts()) text += "  " + line + '\n';
    for (const BehaviourTree* tree : AllOf<BehaviourTree>()) {
        for (const std::string& line : tree->RunningNodes()) text += "  " + line + '\n';
    }
    return text;
}

// The text ends in a comma because Summary sets it between two other members of its JSON object;
// the empty string leaves that object well formed.
std::string Session::Hitches() const {
    if (!m_Window || m_FrameMilliseconds.empty()) return "";
    const auto isLate = [](double milliseconds) { return milliseconds > Time::kFrame * 1000; };
    return fmt::format(R"("frame_max_ms":{:.1f},"frames_late":{},)", std::ranges::max(m_FrameMilliseconds),
                       std::ranges::count_if(m_FrameMilliseconds, isLate));
}

std::string Session::FiguresByScene() const {
    std::string figures;
    for (const auto& [name, costs] : m_Scenes) {
        if (!figures.empty()) figures += ',';
        figures += fmt::format(R"("{}":{{"frames":{},"frame_p99_ms":{:.3f},"load_max_ms":{:.1f}}})", name,
                               costs.frameMilliseconds.size(), Percentile99(costs.frameMilliseconds),
                               costs.longestLoadMilliseconds);
    }
    return figures;
}

// The preferences go in without quotes, so their text has to be JSON itself. Wall time runs from
// the making of the Session, before the route's steps are read.
std::string Session::Summary() const {
    return fmt::format(
        R"({{"frames":{},"wall_s":{:.3f},"frame_p99_ms":{:.3f},{}"load_max_ms":{:.1f},"by_scene":{{{}}},"scene":"{}","prefs":{},"state_hash":"{:016x}"}})",
        m_Frames, WallSeconds() - m_StartSeconds, Percentile99(m_FrameMilliseconds), Hitches(),
        m_LongestLoadMilliseconds, FiguresByScene(), SceneReached(), Use<Prefs>().All().Text(), StateHash());
}
