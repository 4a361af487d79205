/*
 * Turns the steps of a route into functions that play them. ReadStep takes a list, a `use` or a
 * single step; for a single step, ReadAction finds the verb by the map's first key, and that
 * verb's reader checks its values and returns a closure. Reading thus happens once, before play,
 * and mistakes in the syntax show up there. The closures act later through the Player, and
 * ReadStep wraps each single action in an Attempt that handles `when`, `until`, repeats and the
 * time limit.
 */
#include "playtest/steps.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <map>

#include "core/scene_controller.h"
#include "interface/ui_change_character.h"
#include "interface/ui_controller.h"
#include "platform/content/expand.h"
#include "platform/content/read.h"
#include "platform/render/screen.h"
#include "playtest/conditions.h"
#include "playtest/sight.h"
#include "playtest/walk.h"

namespace {

constexpr float kForever = std::numeric_limits<float>::infinity();
constexpr float kDefaultTimeout = 60;
/// How long a player leaves between two tries at the same thing.
constexpr float kBetweenTries = 0.3f;

/// A step as it was written: the value of its first key, and the whole map for the keys that refine it.
struct Written {
    // These are references into the route, meant for the time of reading; a step copies what it
    // needs into its closure.
    const Data& value;
    const Data& step;
    int depth;

    /// How long to keep a finger or key down: with `until`, for as long as it takes.
    float HoldSeconds(std::string_view key, float usual) const {
        return ReadOr(step[key], step["until"] ? kForever : usual);
    }
};

// Each look overwrites the aim, so the position returned belongs to the last look, and not to
// where the thing was when the waiting began.
Vec2 Reach(Player& player, const Place& place) {
    Aim aim;
    player.WaitOut([&] { return (aim = place.Look()).obstacle; });
    return aim.position;
}

Step Tap(const Written& written) {
    return [place = Place(written.value)](Player& player) { player.Tap(Reach(player, place)); };
}

// A hold is a drag from a point to itself that takes no time and then rests there for the given
// seconds.
template <bool firmly>
Step Hold(const Written& written) {
    return [place = Place(written.value), seconds = written.HoldSeconds("seconds", 1)](Player& player) {
        const Vec2 position = Reach(player, place);
        player.Drag(position, position, 0, seconds, firmly ? Touch::kFirm : Touch::kLight);
    };
}

Step Drag(const Written& written) {
    const Data& step = written.step;
    // The two tests are equal when both keys are given or both are left out, and either case is
    // refused.
    if (bool(step["to"]) == bool(step["by"])) step.Fail("a drag needs either \"to\" or \"by\"");
    const auto to = step["to"] ? std::optional(Place(step["to"])) : std::nullopt;
    return [from = Place(written.value), to, by = ReadOr(step["by"], Vec2(0)), seconds = ReadOr(step["seconds"], 0.3f),
            rest = written.HoldSeconds("hold", 0)](Player& player) {
        const Vec2 start = Reach(player, from);
        const Vec2 size = Screen::Size();
        // Worked out after the start is within reach, so `to` is where the target is by then. `by`
        // is in fractions of the screen: [0.5, 0] on a width of 1920 moves 960 to the right, and
        // the clamp below stops it at the edge.
        const Vec2 end = to ? to->Position() : start + by * size;
        player.Drag(start, glm::clamp(end, Vec2(0), size), seconds, rest);
    };
}

Step PressKey(const Written& written) {
    return [key = ReadOr<Key>(written.value), seconds = ReadOr(written.step["seconds"], 0.f)](Player& player) {
        player.Press(key, seconds);
    };
}

// The goal is a lone number for x, or a list [x, y] when the height matters too.
Step Walk(const Written& written) {
    const Data& goal = written.value;
    const bool hasHeight = goal.IsList();
    const Destination destination{hasHeight ? ReadOr<Vec2>(goal).x : goal.Float(),
                                  hasHeight ? std::optional(ReadOr<Vec2>(goal).y) : std::nullopt,
                                  ReadOr(written.step["within"], 0.25f)};
    return [destination](Player& player) { WalkTo(player, destination); };
}

Step TakePrompt(const Written& written) {
    return [name = PromptName(written.value)](Player& player) { UsePrompt(player, name); };
}

// One tap may not bring the wanted hero, so it taps until the current id matches. Control is
// waited for before the id is compared, so the step ends with a hero that can be moved. The loop
// has no limit of its own and relies on the step's timeout.
Step SwitchHero(const Written& written) {
    return [id = ReadObjectID(written.value)](Player& player) {
        while (true) {
            player.WaitOut(ControlObstacle);
            if (SceneController::Get().CurCharacterID() == id) return;
            const Ref<UI_ChangeCharacter> button = UIController::Instance->changeCha;
            player.Tap(Reach(player, Place(Data::MakeText(button->Owner().Path()))));
            player.Wait(kBetweenTries);
        }
    };
}

// Checks before it waits, so a condition that already holds takes no time.
Step WaitFor(Condition condition) {
    return [condition = std::move(condition)](Player& player) {
        while (!condition()) player.Wait();
    };
}

Step Wait(const Written& written) {
    if (written.value.IsMap()) return WaitFor(ReadConditions(written.value));
    return [seconds = written.value.Float()](Player& player) { player.Wait(seconds); };
}

// The condition must hold all through the given seconds, and the first check that finds it false
// gives up. With the usual 0 seconds it is checked once.
Step Expect(const Written& written) {
    return [condition = ReadConditions(written.value), seconds = ReadOr(written.step["seconds"], 0.f)](Player& player) {
        for (const double end = Time::RealNow() + seconds; condition(); player.Wait()) {
            if (Time::RealNow() >= end) return;
        }
        player.GiveUp("does not hold");
    };
}

// Without a folder for pictures the step does nothing, so the same route plays with or without
// one.
Step Shot(const Written& written) {
    return [name = written.value.Text()](Player& player) {
        if (!player.shotsDir.empty() && !SaveShot(player.shotsDir, name)) player.GiveUp("could not be saved");
    };
}

Step StartAgain(const Written& written) {
    if (!written.value.Bool()) written.value.Fail("\"start_again\" is \"true\" or left out");
    return [](Player& player) { player.StartAgain(); };
}

// The depth grows with each `do` and `use`, and is handed to Expand.
Step Group(const Written& written) {
    return ReadStep(written.value, written.depth + 1);
}

struct Verb {
    Step (*read)(const Written&);
    /// The keys it takes besides those that every step does.
    std::vector<std::string_view> keys = {};
};

const std::map<std::string_view, Verb> kVerbs{
    {"tap", {Tap}},
    {"hold", {Hold<false>, {"seconds"}}},
    {"press", {Hold<true>, {"seconds"}}},
    {"drag", {Drag, {"to", "by", "seconds", "hold"}}},
    {"key", {PressKey, {"seconds"}}},
    {"walk", {Walk, {"within"}}},
    {"prompt", {TakePrompt}},
    {"switch", {SwitchHero}},
    {"wait", {Wait}},
    {"expect", {Expect, {"seconds"}}},
    {"shot", {Shot}},
    {"start_again", {StartAgain}},
    {"do", {Group}},
};

/// The step's own action, without the keys that repeat it or limit it.
Step ReadAction(const Data& step, int depth) {
    if (step.Entries().empty()) step.Fail("a step is empty");
    // The first key names the step, so the order within the map matters: `until` written ahead of
    // `tap` would be taken for the verb.
    const auto& [name, value] = step.Entries()[0];
    const auto verb = kVerbs.find(name.Text());
    // The name of a condition is a step as well, and means waiting for it to hold.
    if (verb == kVerbs.end() && !IsConditionName(name.Text())) name.Fail("unknown step \"{}\"", name.Text());
    if (!value) name.Fail("\"{}\" needs a value", name.Text());

    // Other keys must be common to all steps or listed for the verb. `seconds` is accepted after
    // `hold` but refused after `tap`, and a bare condition takes just the common ones.
    std::vector<std::string_view> keys{"when", "until", "times", "every", "timeout"};
    if (verb != kVerbs.end()) keys.insert(keys.end(), verb->second.keys.begin(), verb->second.keys.end());
    for (const auto& [key, unused] : step.Entries().subspan(1)) {
        if (!std::ranges::count(keys, key.Text())) key.Fail("\"{}\" takes no \"{}\"", name.Text(), key.Text());
    }
    return verb == kVerbs.end() ? WaitFor(ReadCondition(name, value)) : verb->second.read({value, step, depth});
}

Step ReadList(const Data& list, int depth) {
    std::vector<Step> steps;
    for (const Data& item : list.Items()) steps.push_back(ReadStep(item, depth));
    return [steps](Player& player) {
        for (const Step& step : steps) step(player);
    };
}

}  // namespace

Step ReadStep(const Data& data, int depth) {
    if (data.IsList()) return ReadList(data, depth);
    if (data["use"]) {
        // The fragment is expanded now, so it must have been defined before. This Attempt sets no
        // limit and no end condition; the steps inside keep their own.
        return [data, fragment = ReadStep(Expand(data, kFragmentKind, depth), depth + 1)](Player& player) {
            player.Attempt(data, kForever, {}, [&] { fragment(player); });
        };
    }

    const Step action = ReadAction(data, depth);
    const Condition when = data["when"] ? ReadConditions(data["when"]) : Condition();
    const Condition until = data["until"] ? ReadConditions(data["until"]) : Condition();
    // With `until` and no `times`, the tries are in effect unlimited; with neither, the action
    // runs once.
    const int times = ReadOr(data["times"], until ? std::numeric_limits<int>::max() : 1);
    // At least one frame, so that even `every: 0` lets the game move on between tries.
    const float every = std::max(ReadOr(data["every"], kBetweenTries), Time::kFrame);
    // A group, a wait in seconds and an expectation end by themselves, so they get no usual limit.
    // `wait: 90` may therefore run past 60 seconds, while a `wait` on conditions is held to them.
    const bool endsByItself = !until && (data["do"] || data["wait"].IsText() || data["expect"]);
    const float timeout = ReadOr(data["timeout"], endsByItself ? kForever : kDefaultTimeout);

    return [=](Player& player) {
        // `when` is checked once, and if it fails the step is skipped. If `until` already holds,
        // the action never runs. Once the tries are used up, a step with `until` goes on waiting
        // in an endless loop that the Attempt has to break: with `times: 3` it acts up to three
        // times, 0.3 seconds apart, then waits within the same 60 seconds.
        player.Attempt(data, timeout, until, [&] {
            if (when && !when()) return;
            for (int time = 0; time < times && !(until && until()); ++time) {
                if (time > 0) player.Wait(every);
                // The pause may have been enough to meet the condition, and one more try could
                // undo it.
                if (until && until()) return;
                action(player);
            }
            while (until) player.Wait();
        });
    };
}

bool SaveShot(const std::string& folder, const std::string& name) {
    std::error_code ignored;
    // An error here is not reported by itself; the caller learns from the result of SavePng
    // whether there is a picture.
    std::filesystem::create_directories(folder, ignored);
    return Screen::Capture().SavePng(fmt::format("{}/{}.png", folder, name));
}
