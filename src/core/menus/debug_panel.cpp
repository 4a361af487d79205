/*
 * Tools for testing the running game: a button that opens a panel, a frame counter, a wipe of the
 * preferences, a jump to a chosen section, and a cursor moved by the input axes. The button is
 * added only if `PlatformAsync::CheckDebug` allows it. A jump parses the section's title, closes
 * the panel and gives `Enter` to the splash as a callback, which stores the new position and loads
 * the scene.
 */
#include "core/menus/debug_panel.h"

#include <optional>

#include "core/parse_number.h"
#include "core/platform_async.h"
#include "core/scene_controller.h"
#include "core/scene_splash.h"
#include "platform/content/template.h"
#include "platform/render/camera.h"
#include "platform/scene/log.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "platform/trees/behaviour_tree.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input.h"
#include "platform/ui/label.h"

namespace {

// The farthest the cursor may go from the centre, either way: x within ±950 and y within ±530.
constexpr Vec2 kCursorReach{950, 530};

struct Section {
    int sceneID, savePoint, sceneIndex;
};

// Cuts a number off the front on each turn: "2-3-3" gives sceneID 2, savePoint 3 and sceneIndex 3.
// A part that is not a number makes the whole result empty.
std::optional<Section> ParseSection(std::string_view title) {
    Section section{};
    for (int* part : {&section.sceneID, &section.savePoint, &section.sceneIndex}) {
        const std::size_t end = std::min(title.find('-'), title.size());
        const std::optional<int> number = ParseNumber<int>(title.substr(0, end));
        if (!number) return {};
        *part = *number;
        // The last part has no dash after it, so `end` is the full length; removing one more
        // character than there is would be undefined.
        title.remove_prefix(std::min(end + 1, title.size()));
    }
    return section;
}

// The old story tree is disabled first, so that it does not go on acting during the change. Both
// preferences are stored before the load, so the new scene can already read them.
void Enter(Section section) {
    if (const Ref<Object> story = Find("Behaviours")) {
        if (const Ref<BehaviourTree> tree = story->Get<BehaviourTree>()) tree->SetEnabled(false);
    }
    SceneController::Get().Clear();
    Use<Prefs>().SetInt(PrefKey::kSavePoint, section.savePoint);
    Use<Prefs>().SetInt(PrefKey::kSceneID, section.sceneID);
    SceneController::Get().startGame = false;
    Scenes::Load(section.sceneIndex);
}

}  // namespace

void Test::OnStart() {
    const Ref<Object> root = Find("UI Root");
    if (!root || !PlatformAsync::CheckDebug()) return;
    Template::Load("Prefabs/DebugButton").Instantiate(root).Add<ScreenAnchor>().side = Pivot::Left;
}

void DebugButton::OnDebug() {
    if (const Ref<Object> panel = Find("UI Root/DebugPanel")) panel->SetActive(true);
}

void DebugPanel::OnEnable() {
    Owner().Child("Version")->Get<Label>()->text =
        fmt::format("code:{}\nchannel:{}", PlatformAsync::GetVersionCode(), PlatformAsync::GetChannel());
}

void DebugPanel::Step() {
    if (!mFPSLabel) return;
    mFrameTime += Time::Delta();
    ++mFrameCount;
    // Sixty sixtieths, added up as floats, fall just short of one.
    if (mFrameTime < 0.9999f) return;
    // About one second has gone by, so the number of frames is the rate itself. The exchange also
    // starts the next count at 0.
    mFPSLabel->text = fmt::format("FPS:{}", std::exchange(mFrameCount, 0));
    mFrameTime = 0;
}

void DebugPanel::ClearCache() {
    // This takes the player's progress and language with it, as they are preferences too.
    Use<Prefs>().DeleteAll();
}

void DebugPanel::SelecSection(const std::string& title) {
    const std::optional<Section> section = ParseSection(title);
    if (!section) return Log::Warning("\"{}\" is not a section: it takes three numbers, as in 2-3-3", title);
    Close();
    // The section is captured by value, because the callback may run after this method has
    // returned.
    SceneSplash::Get()->StartSplash(SceneSplash::FadeMode::SceneEnd, false, [section] { Enter(*section); });
}

void AppleTVController::Step() {
    const Vec2 axes{Use<Input>().GetAxis(Axis::Horizontal), Use<Input>().GetAxis(Axis::Vertical)};
    // Scaled by the frame time, so the cursor's speed does not depend on the frame rate.
    const Vec2 moved = Vec2(Owner().LocalPosition()) + axes * Time::Delta() * mult;
    Owner().SetLocalPosition({glm::clamp(moved, -kCursorReach, kCursorReach), 0});
    // Without a camera for this layer, `screenPos` keeps its last value.
    if (const Ref<Camera> camera = Camera::ForLayer(Owner().layer)) screenPos = camera->WorldToScreen(Position());
}
