/*
 * Turns the conditions of a route into functions that can be asked again and again.
 * `ReadConditions` takes a map, looks each name up in `kConditions` through `ReadCondition` and
 * joins the results, so that all have to hold; `not` and `any` lead back into it for nested maps.
 * Mistakes in names and values are reported while reading. The functions returned keep only names,
 * numbers and paths and look up objects when called, so an object that does not exist yet makes a
 * condition false and not an error.
 */
#include "playtest/conditions.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <map>

#include "core/game_controller.h"
#include "core/scene_controller.h"
#include "interaction/ui_interactive.h"
#include "interface/dialogue_controller.h"
#include "interface/dialogue_mgr.h"
#include "interface/screenshot.h"
#include "platform/audio/audio.h"
#include "platform/content/read.h"
#include "platform/render/camera.h"
#include "platform/render/image.h"
#include "platform/scene/pool.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "platform/ui/sprite_widget.h"
#include "playtest/sight.h"

namespace {

/// A number give or take half a unit, or `[min, max]` with `~` for no limit.
struct Range {
    // Without data both limits stay infinite, so a coordinate that is left out fits every value.
    float min = -std::numeric_limits<float>::infinity();
    float max = std::numeric_limits<float>::infinity();

    explicit Range(const Data& data) {
        // A plain 2 accepts 1.5 to 2.5, both ends included.
        if (data.IsText()) {
            min = data.Float() - 0.5f;
            max = data.Float() + 0.5f;
        } else if (data) {
            if (data.Items().size() != 2) data.Fail("a range is a number or [min, max]");
            // `~` leaves the limit as it was, at infinity.
            min = ReadOr(data.Items()[0], min);
            max = ReadOr(data.Items()[1], max);
        }
    }
    bool Holds(float value) const { return value >= min && value <= max; }
};

// True for an empty list.
Condition All(std::vector<Condition> conditions) {
    return [conditions = std::move(conditions)] { return std::ranges::all_of(conditions, &Condition::operator()); };
}

// Each item is a map of its own whose conditions must all hold, so this is an "or" of "and"s.
Condition Any(const Data& list) {
    std::vector<Condition> conditions;
    for (const Data& item : list.Items()) conditions.push_back(ReadConditions(item));
    return [conditions] { return std::ranges::any_of(conditions, &Condition::operator()); };
}

// Denies the map as a whole: with two conditions inside, it holds as soon as one of them fails.
Condition Not(const Data& data) {
    return [condition = ReadConditions(data)] { return !condition(); };
}

Condition InScene(const Data& name) {
    if (!Use<Scenes>().Find(name.Text())) name.Fail("unknown scene \"{}\"", name.Text());
    return [name] { return SceneReached() == name.Text(); };
}

Condition HasControl(const Data& who) {
    // 0 stands for any hero; control itself must be free in either case.
    const int id = who.Text() == "any" ? 0 : ReadObjectID(who);
    return [id] { return ControlObstacle().empty() && (!id || SceneController::Get().CurCharacterID() == id); };
}

Condition PromptShows(const Data& which) {
    return [prompt = PromptName(which)] { return bool(prompt.Find()); };
}

Condition IsAt(const Data& data) {
    data.AllowOnly({"who", "object", "x", "y", "z"});
    const int id = data["who"] ? ReadObjectID(data["who"]) : 0;
    const auto path = ReadOr<std::string>(data["object"]);
    return [id, path, x = Range(data["x"]), y = Range(data["y"]), z = Range(data["z"])] {
        // `object` goes before `who`, and without either the current hero is meant. That hero is
        // asked for at each check, as it can change while a route waits.
        const Ref<Object> object =
            path.empty() ? ObjectByID(id ? id : SceneController::Get().CurCharacterID()) : Find(path);
        return object && x.Holds(object->Position().x) && y.Holds(object->Position().y) &&
               z.Holds(object->Position().z);
    };
}

Condition IsActive(const Data& path) {
    return [path = path.Text()] {
        const Ref<Object> object = Find(path);
        return object && object->IsActiveInScene();
    };
}

// Asks more than `active`: `SightObstacle` must find no reason why the object cannot be seen.
Condition IsVisible(const Data& path) {
    return [path = path.Text()] { return SightObstacle(path).empty(); };
}

Condition TextShows(const Data& text) {
    // `{id: 12}` means the text with that number in the game's content, fetched at each check;
    // anything else is compared as it is written.
    if (text.IsMap()) {
        text.AllowOnly({"id"});
        return [id = text.Require("id").Int()] { return LabelShows(GameController::Get().GetContentByID(id)); };
    }
    return [text = text.Text()] { return LabelShows(text); };
}

Condition BubbleShows(const Data& line) {
    return [id = line.Text() == "any" ? 0 : line.Int()] {
        // Every bubble comes out of the HUD's pool, which a route waiting for one asks on every frame: far quicker
        // than looking through the whole scene.
        const Ref<DialogueMgr> bubbles = DialogueMgr::Get();
        const Ref<Pool> pool = bubbles ? Pool::Named(bubbles->poolName) : nullptr;
        return pool && std::ranges::any_of(pool->Spawned(), [&](const Ref<Object>& copy) {
                   // A copy counts only while it is active and its line is running; an id of 0
                   // accepts any line.
                   const Ref<DialogueController> bubble = copy->Get<DialogueController>();
                   return copy->IsActiveInScene() && bubble && bubble->IsRunning() && (!id || bubble->_contentID == id);
               });
    };
}

// Every hero or object named must be playing its animation at the same moment.
Condition Animates(const Data& data) {
    std::vector<Condition> each;
    for (const auto& [who, name] : data.Entries()) {
        each.push_back([id = ReadObjectID(who), name = name.Text()] { return AnimationOf(id) == name; });
    }
    return All(each);
}

Condition Sounds(const Data& id) {
    return [id = id.Text()] { return Audio::IsPlaying(id); };
}

Condition TaskDone(const Data& id) {
    return [id = id.Int()] { return SceneController::Get().GetTaskComplete(id); };
}

Condition PrefsAre(const Data& data) {
    std::vector<Condition> each;
    for (const auto& [key, value] : data.Entries()) {
        // `~` is read as an empty optional, which equals no number.
        each.push_back([key = key.Text(), wanted = ReadOr<std::optional<int>>(value)] {
            return Use<Prefs>().All().Int(key) == wanted;
        });
    }
    return All(each);
}

Condition HostShowed(const Data& part) {
    return [part = part.Text()] { return Use<Host>().LatestNotice().find(part) != std::string::npos; };
}

// Holds for a file with at least one byte or a folder with at least one entry.
Condition FileSaved(const Data& path) {
    return [path = Use<Host>().MapPath(path.Text())] {
        std::error_code missing;
        // For a path that does not exist `is_empty` returns false and sets the error, so the first
        // half alone would take it for saved. The error may be read only after the call.
        return !std::filesystem::is_empty(path, missing) && !missing;
    };
}

/// A picture of the world as the main camera sees it now, with the logo of the texture at `logo` stamped into its
/// corner and nothing of the interface. `file` is the picture, or a folder with it among others.
Condition PictureSaved(const Data& data) {
    data.AllowOnly({"file", "logo"});
    return [path = Use<Host>().MapPath(data.Require("file").Text()), logo = data.Require("logo").Text()] {
        const Ref<Object> stamp = Find(logo);
        const Ref<TextureWidget> widget = stamp ? stamp->Get<TextureWidget>() : nullptr;
        const std::shared_ptr<const Image> logoPixels = widget ? widget->Pixels() : nullptr;
        const Ref<Camera> camera = Camera::Main();
        // No logo or no camera yet means "not now", so a route can go on waiting.
        if (!logoPixels || !camera) return false;
        // The picture is rendered anew at each check and compared pixel by pixel, so whatever
        // moves in view after the saving makes the two differ.
        Image expected = camera->RenderToImage();
        Sign(expected, *logoPixels);

        std::error_code error;
        std::vector<std::filesystem::path> files{path};
        if (std::filesystem::is_directory(path, error)) {
            // Only the folder's direct entries are looked at. If it cannot be opened, the iterator
            // is already at its end and the list becomes empty.
            files.assign(std::filesystem::directory_iterator(path, error), {});
        }
        return std::ranges::any_of(files, [&](const std::filesystem::path& file) {
            const std::optional<Image> saved = Image::Load(file.string());
            // Files that do not load as a picture are passed over. Sizes are compared as well,
            // since equal pixel counts can come from different shapes, such as 2 by 6 and 3 by 4.
            return saved && saved->Width() == expected.Width() && saved->Height() == expected.Height() &&
                   std::ranges::equal(saved->Pixels(), expected.Pixels());
        });
    };
}

// `paused: false` is a condition too: it holds while time runs.
Condition IsPaused(const Data& paused) {
    return [paused = paused.Bool()] { return (Time::Scale() == 0) == paused; };
}

Condition HasQuit(const Data& quit) {
    return [quit = quit.Bool()] { return World::Get().QuitRequested() == quit; };
}

// A new condition needs its function and an entry here; `IsConditionName` and `ReadCondition` both
// go by this table.
const std::map<std::string_view, Condition (*)(const Data&)> kConditions{
    {"scene", InScene},     {"control", HasControl}, {"prompt", PromptShows},
    {"at", IsAt},           {"active", IsActive},    {"visible", IsVisible},
    {"text", TextShows},    {"bubble", BubbleShows}, {"animation", Animates},
    {"sound", Sounds},      {"task", TaskDone},      {"prefs", PrefsAre},
    {"notice", HostShowed}, {"file", FileSaved},     {"picture", PictureSaved},
    {"paused", IsPaused},   {"quit", HasQuit},       {"not", Not},
    {"any", Any},
};

}  // namespace

bool IsConditionName(std::string_view name) {
    return kConditions.contains(name);
}

Condition ReadCondition(const Data& name, const Data& value) {
    if (!IsConditionName(name.Text())) name.Fail("unknown condition \"{}\"", name.Text());
    // Refuses an empty value here, so the functions in the table need not check for one.
    if (!value) name.Fail("\"{}\" needs a value", name.Text());
    return kConditions.at(name.Text())(value);
}

Condition ReadConditions(const Data& data) {
    std::vector<Condition> each;
    for (const auto& [name, value] : data.Entries()) each.push_back(ReadCondition(name, value));
    // An empty map would otherwise give a condition that is true at once, and a wait for it would
    // end without having checked anything.
    if (each.empty()) data.Fail("a condition is missing");
    return All(each);
}
