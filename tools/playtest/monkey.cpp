#include "playtest/monkey.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "core/scene_controller.h"
#include "heroes/character.h"
#include "interaction/ui_interactive.h"
#include "platform/physics/shape.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "platform/ui/click_area.h"
#include "platform/ui/input.h"
#include "playtest/session.h"
#include "playtest/sight.h"

namespace {

constexpr int kFinger = 0;
constexpr int kFramesBetweenInspections = 30;
constexpr int kLongestHelplessFrames = 2 * 60 * 60;
/// How far under the lowest solid thing a hero counts as lost.
constexpr float kAbyss = 20;

/// The areas that a finger can get at.
std::vector<Ref<ClickArea>> ReachableAreas() {
    std::vector<Ref<ClickArea>> areas = ClickArea::All();
    std::erase_if(areas, [](const Ref<ClickArea>& area) { return !AimAt(area->Owner()).obstacle.empty(); });
    return areas;
}

/// Whether a touch here would answer yes to quitting or to leaving the chapter, and so cut the run short.
bool WouldLeave(Vec2 position) {
    const Ref<Object> touched = TouchedAt(position);
    const std::string path = touched ? touched->Path() : "";
    return path.ends_with("QuitPage/Board/Confirm") || path.ends_with("ReturnPage/Board/Confirm");
}

/// Watches for what must never happen, whatever the player does.
class Inspector {
public:
    void Inspect() {
        for (const Object* object : AllObjects()) {
            const Vec3 at = object->Position();
            if (!std::isfinite(at.x + at.y + at.z)) throw PlayFailure(object->Path() + " is at no finite position");
        }
        InspectHeights();
        CountHelplessness();
        if (m_HelplessFrames > kLongestHelplessFrames) {
            throw PlayFailure("the player has been able to do nothing for two minutes");
        }
    }

private:
    static void InspectHeights() {
        std::optional<float> lowest;
        for (const Shape* shape : AllOf<Shape>()) {
            if (shape->trigger || shape->Owner().GetInParents<Character>()) continue;
            const Bounds bounds = shape->WorldBounds();
            lowest = std::min(lowest.value_or(INFINITY), bounds.center.y - bounds.size.y / 2);
        }
        for (const Character* hero : AllOf<Character>()) {
            if (lowest && hero->Owner().IsActiveInScene() && hero->Position().y < *lowest - kAbyss) {
                throw PlayFailure(hero->Owner().Path() + " has fallen below the world");
            }
        }
    }

    /// Where there is a hero, what was also there to touch while they were free (the menu, the pads) does not count:
    /// only something new, such as a puzzle's panel or the retry button, can move the story on.
    void CountHelplessness() {
        const std::vector<Ref<ClickArea>> areas = ReachableAreas();
        // Browsing the menu is neither being stuck nor getting on.
        if (Time::Scale() == 0 && !areas.empty()) return;

        const auto isNew = [&](const Ref<ClickArea>& area) { return !std::ranges::count(m_Furniture, area); };
        const bool free = ControlObstacle().empty();
        if (free) std::ranges::copy_if(areas, std::back_inserter(m_Furniture), isNew);
        const bool canAct =
            free || (!PromptsOnOffer().empty() && !IsWalkingBarred()) || std::ranges::any_of(areas, isNew);
        m_HelplessFrames = canAct ? 0 : m_HelplessFrames + kFramesBetweenInspections;
    }

    int m_HelplessFrames = 0;
    std::vector<Ref<ClickArea>> m_Furniture;
};

class Monkey {
public:
    Monkey(Session& session, int frames, std::uint64_t seed) : m_Session(session), m_Frames(frames), m_Dice(seed) {}

    void Play() {
        for (; !IsOver(); Wait(Below(60))) {
            const int roll = Below(100);
            const std::vector<UI_Interactive*> prompts = PromptsOnOffer();
            if (roll < 50 && !prompts.empty()) {
                Tap(AimAt(Pick(prompts)->Owner()).position);
                Wait(Below(120));
            } else if (roll < 60 || (roll < 90 && !ControlObstacle().empty())) {
                const std::vector<Ref<ClickArea>> areas = ReachableAreas();
                if (!areas.empty()) Tap(AimAt(Pick(areas)->Owner()).position);
            } else if (roll < 90) {
                Tap(Anywhere());
                Wait(Below(120));
            } else {
                const Vec2 from = Anywhere();
                const Vec2 to = roll < 96 ? Anywhere() : from;
                Stroke(from, to, 1 + Below(90), roll < 98 ? Touch::kLight : Touch::kFirm);
            }
        }
    }

private:
    bool IsOver() const { return Time::FrameCount() >= m_Frames || m_Session.HasQuit() || ReachedReservedScene(); }

    void Wait(int frames) {
        for (int frame = 0; frame < frames && !IsOver(); ++frame) {
            m_Session.RunFrame();
            if (Time::FrameCount() % kFramesBetweenInspections == 0) m_Inspector.Inspect();
        }
    }

    void Tap(Vec2 position) { Stroke(position, position, 1 + Below(6), Touch::kLight); }

    void Stroke(Vec2 from, Vec2 to, int frames, float pressure) {
        if (WouldLeave(from)) return;
        for (int frame = 0; frame < frames; ++frame) {
            Use<Input>().FeedTouch({kFinger, Lerp(from, to, float(frame) / frames), pressure});
            Wait(1);
        }
        Use<Input>().FeedLift(kFinger);
        Wait(1);
    }

    int Below(std::size_t limit) { return static_cast<int>(m_Dice() % limit); }
    Vec2 Anywhere() { return {Below(Screen::Width()), Below(Screen::Height())}; }
    template <class T>
    T Pick(const std::vector<T>& choices) {
        return choices[Below(choices.size())];
    }

    Session& m_Session;
    int m_Frames;
    /// Its own, so that it leaves the game's dice alone.
    std::mt19937_64 m_Dice;
    Inspector m_Inspector;
};

}  // namespace

bool PlayMonkey(const MonkeyOptions& options, const GameOptions& game, std::ostream& out) {
    Session session(game);
    const Scenes::Entry* scene = Use<Scenes>().Find(options.scene);
    if (!scene || scene->file.empty()) ThrowFault("there is no scene \"{}\" to play", options.scene);
    if (options.savePoint) Use<Prefs>().SetInt(PrefKey::kSavePoint, *options.savePoint);

    return session.Play(options.scene, out, [&] { Monkey(session, options.frames, game.world.seed).Play(); });
}
