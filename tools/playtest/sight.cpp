/*
 * Answers questions about the running game: which objects exist, what can be seen, where a touch
 * would land and which prompts are on offer. Objects are gathered by walking the scene's roots,
 * and touches are settled by asking ClickArea what lies at a screen point. Reasons are passed as
 * text, where empty means that nothing is in the way, so that a caller can wait on them or print
 * them. Place and PromptName are made while a route is read, but look at the scene afresh on each
 * call.
 */
#include "playtest/sight.h"

#include <algorithm>
#include <map>

#include "core/scene_controller.h"
#include "heroes/character.h"
#include "heroes/ios_move_controller.h"
#include "interaction/skeleton_animation.h"
#include "interaction/ui_interactive.h"
#include "interface/ui_controller.h"
#include "platform/content/read.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "platform/ui/click_area.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite_widget.h"

namespace {

const std::map<std::string_view, int> kHeroes{{"kyo", kKyo}, {"dd", kDD}, {"jamie", kJamie}, {"human", kHumanJamie}};

/// Fainter than this, a player would not notice a widget.
constexpr float kLeastAlpha = 0.2f;

// A parent comes before its children, and nothing below a destroyed object is collected.
void Collect(Object& object, std::vector<Object*>& into) {
    if (object.IsDestroyed()) return;
    into.push_back(&object);
    for (Object* child : object.Children()) Collect(*child, into);
}

void CollectActive(Object& object, std::vector<Object*>& into) {
    if (object.IsDestroyed() || !object.IsActiveInScene()) return;
    into.push_back(&object);
    for (Object* child : object.Children()) CollectActive(*child, into);
}

bool IsOnScreen(Vec2 position) {
    return Rect{{0, 0}, Screen::Size()}.Contains(position);
}

/// A point of an object on the screen; off it if no camera sees the object.
Vec2 ScreenPoint(const Object& object, Vec2 fraction = Vec2(0.5f)) {
    // The fraction matters for widgets alone, where it picks a point within the bounds; other
    // objects give their position. Without a camera the result is (-1, -1), which IsOnScreen
    // refuses because the screen starts at 0.
    const Ref<Camera> camera = Camera::ForLayer(object.layer);
    const Ref<Widget> widget = object.Get<Widget>();
    const Vec3 point = widget ? object.LocalToWorld({widget->Bounds().PointAt(fraction), 0}) : object.Position();
    return camera ? Vec2(camera->WorldToScreen(point)) : Vec2(-1);
}

// Gives the first reason that applies. Only the object's centre is tested against the screen, so a
// widget whose centre lies beyond the edge counts as off it even if a part still shows. A shown
// alpha of 0.15 is too faint and 0.5 is enough.
std::string SightObstacle(const Object& object) {
    const Ref<Widget> widget = object.Get<Widget>();
    if (!object.IsActiveInScene()) return object.Path() + " is hidden: it is not active";
    if (widget && (!widget->IsEnabled() || widget->ShownAlpha() < kLeastAlpha)) {
        return object.Path() + " is hidden: it is faded out";
    }
    if (!IsOnScreen(ScreenPoint(object))) return object.Path() + " is off the screen";
    return "";
}

/// Only a picture hides the world; the surface that takes the taps for walking shows none.
Aim AimAtWorld(Vec2 position) {
    if (!IsOnScreen(position)) return {position, "that point is off the screen"};
    const Ref<Object> cover = TouchedAt(position);
    return {position, cover && cover->GetInChildren<SpriteWidget>() ? "that point is covered by " + cover->Path() : ""};
}

// Removes spaces and newlines, not tabs: "Press\nany key" becomes "Pressanykey".
std::string WithoutBlanks(std::string_view text) {
    std::string kept(text);
    std::erase_if(kept, [](char c) { return c == ' ' || c == '\n'; });
    return kept;
}

// A field's id comes first, so the two words are for prompts without a field. PromptName::Find
// compares against these very texts.
std::string NameOf(const UI_Interactive& prompt) {
    if (prompt.FieldID() != kNoField) return std::to_string(prompt.FieldID());
    return prompt.IsEachOther() ? "together" : "jump";
}

}  // namespace

std::vector<Object*> ObjectsWithin(Object& root) {
    std::vector<Object*> objects;
    Collect(root, objects);
    return objects;
}

std::vector<Object*> AllObjects() {
    std::vector<Object*> objects;
    for (Object* root : World::Get().Roots()) Collect(*root, objects);
    return objects;
}

std::vector<Object*> ActiveObjects() {
    std::vector<Object*> objects;
    for (Object* root : World::Get().Roots()) CollectActive(*root, objects);
    return objects;
}

bool ReachedReservedScene() {
    return Use<Scenes>().IsReserved(Use<Scenes>().LastRequested());
}

std::string SceneReached() {
    return ReachedReservedScene() ? Use<Scenes>().LastRequested() : Use<Scenes>().Current();
}

int ReadObjectID(const Data& data) {
    const auto hero = kHeroes.find(data.Text());
    return hero == kHeroes.end() ? data.Int() : hero->second;
}

// Objects are found through their skeletons, so an id whose skeleton is not registered gives null.
Ref<Object> ObjectByID(int id) {
    const Ref<SkeletonAnimation> skeleton = SceneController::Get().GetSkeletonAnimationByID(id);
    return skeleton ? Ref<Object>(skeleton->Owner()) : nullptr;
}

std::string AnimationOf(int id) {
    const Ref<SkeletonAnimation> skeleton = SceneController::Get().GetSkeletonAnimationByID(id);
    return skeleton ? skeleton->State().Current(0) : "";
}

// With no move controller in the scene, this and IsWalkingBarred are both false.
bool IsWalking() {
    return IOSMoveController::Get() && IOSMoveController::Get()->IsMoving();
}

bool IsWalkingBarred() {
    return IOSMoveController::Get() && !IOSMoveController::Get()->WhetherMove();
}

// The first reason found is the one given. The test for a hero has to stay ahead of those that
// read its fields.
std::string ControlObstacle() {
    const Ref<Character> hero = SceneController::Get().curCharacter;
    if (!hero) return "there is no current hero";
    if (Time::Scale() == 0) return "the game is paused";
    if (UIController::Instance && UIController::Instance->maskStart) return "the cinematic bars are in";
    if (!hero->canControl) return "the hero is not under the player's control";
    if (!hero->isGrounded) return "the hero is not on the ground";
    return IsWalkingBarred() ? "walking is barred" : "";
}

std::vector<std::string> DescribeHeroesAndPrompts() {
    std::vector<std::string> lines;
    for (const auto& [name, id] : kHeroes) {
        const Ref<Object> hero = ObjectByID(id);
        if (!hero) continue;
        const Vec3 at = hero->Position();
        lines.push_back(
            fmt::format("{} is at [{:.2f}, {:.2f}, {:.2f}] playing \"{}\"", name, at.x, at.y, at.z, AnimationOf(id)));
        // Every hero found in the scene gets a line, but the state of control is added to the
        // current one alone.
        if (id != SceneController::Get().CurCharacterID()) continue;
        const std::string obstacle = ControlObstacle();
        lines.back() += obstacle.empty() ? ", under control" : ", current, but " + obstacle;
    }
    for (const UI_Interactive* prompt : PromptsOnOffer()) lines.push_back("prompt " + NameOf(*prompt) + " is on offer");
    return lines;
}

Ref<Object> TouchedAt(Vec2 position) {
    const Ref<ClickArea> area = ClickArea::At(position);
    return area ? Ref<Object>(area->Owner()) : nullptr;
}

std::string SightObstacle(const std::string& path) {
    const Ref<Object> object = Find(path);
    return object ? SightObstacle(*object) : fmt::format("there is no object \"{}\"", path);
}

// Blanks are dropped on both sides, so a wanted "any key" matches a label broken between the
// words. An empty text matches as soon as one label is in sight.
bool LabelShows(std::string_view text) {
    return std::ranges::any_of(ActiveOf<Label>(), [wanted = WithoutBlanks(text)](const Label* label) {
        return WithoutBlanks(label->text).find(wanted) != std::string::npos && SightObstacle(label->Owner()).empty();
    });
}

// Being in sight is not enough for a widget: the touch must also reach its click area, or that of
// a parent. Things without a widget are judged as points in the world.
Aim AimAt(Object& object) {
    const Vec2 centre = ScreenPoint(object);
    if (std::string obstacle = SightObstacle(object); !obstacle.empty()) return {centre, std::move(obstacle)};
    if (!object.Get<Widget>()) return AimAtWorld(centre);

    // A button's own caption or icon will do as its name.
    const Ref<ClickArea> area = object.GetInParents<ClickArea>();
    if (!area || !area->IsShown()) return {centre, object.Path() + " takes no touches"};
    // Tries nine points, the centre first, and takes the first that reaches the area. If something
    // covers the middle of a button, (0.5, 0.25) is next, then (0.5, 0.75), and so on to the
    // quarters at each side.
    for (const float x : {0.5f, 0.25f, 0.75f}) {
        for (const float y : {0.5f, 0.25f, 0.75f}) {
            const Vec2 position = ScreenPoint(object, {x, y});
            if (IsOnScreen(position) && ClickArea::At(position) == area) return {position};
        }
    }
    // The centre has already failed to reach the wanted area, so whatever is touched there is
    // another one. If nothing is touched, the widget is taken to be clipped.
    const Ref<Object> cover = TouchedAt(centre);
    return {centre, object.Path() + (cover ? " is covered by " + cover->Path() : " is hidden: it is clipped")};
}

// Each area is judged by its own object, so one that is partly covered stays in as long as one of
// the nine points reaches it.
std::vector<Ref<ClickArea>> ReachableAreas() {
    std::vector<Ref<ClickArea>> areas = ClickArea::All();
    std::erase_if(areas, [](const Ref<ClickArea>& area) { return !AimAt(area->Owner()).obstacle.empty(); });
    return areas;
}

// The form of the data picks the kind of place: text is a path, a map is a point in the world, and
// the rest is read as fractions of the screen. Paths are not looked up yet, as the object may
// appear later in the game.
Place::Place(const Data& data) : m_InWorld(data.IsMap()) {
    if (data.IsText()) {
        m_Path = data.Text();
    } else if (m_InWorld) {
        data.AllowOnly({"world"});
        Read(data.Require("world"), m_Point);
    } else {
        m_Point = {ReadOr<Vec2>(data), 0};
        if (!Rect::Unit().Contains(m_Point)) data.Fail("a screen position runs from [0, 0] to [1, 1]");
    }
}

// Fractions are scaled by the current screen: [0.5, 0.25] on 1920 by 1080 is (960, 270). A path or
// a world point is worked out anew on each call, so it follows a moving object or camera.
Vec2 Place::Position() const {
    if (!m_Path.empty()) return ScreenPoint(*Find(m_Path));
    return m_InWorld ? Vec2(Camera::Main()->WorldToScreen(m_Point)) : Vec2(m_Point) * Vec2(Screen::Size());
}

// A plain screen position has no obstacle, whatever lies there. For the other two kinds, the
// object or the camera is checked before Position relies on it.
Aim Place::Look() const {
    if (!m_Path.empty()) return Find(m_Path) ? AimAt(*Find(m_Path)) : Aim{.obstacle = SightObstacle(m_Path)};
    if (!m_InWorld) return {Position()};
    return Camera::Main() ? AimAtWorld(Position()) : Aim{.obstacle = "there is no camera on the world"};
}

// Anything but the five words is read as a number and written back with to_string, the form that
// NameOf gives to a field's id, so that the two can be compared as text.
PromptName::PromptName(const Data& data) : m_Name(data.Text()) {
    const auto words = {"jump", "together", "up", "down", "any"};
    if (!std::ranges::count(words, m_Name)) m_Name = std::to_string(data.Int());
}

// Returns the first match in the order of the click areas, so "any" means the first prompt on
// offer. "up" and "down" go by the prompt's button and not by its name.
Ref<UI_Interactive> PromptName::Find() const {
    using enum UI_Interactive::Button;
    for (UI_Interactive* prompt : PromptsOnOffer()) {
        const UI_Interactive::Button button = prompt->PressedButton();
        if (m_Name == NameOf(*prompt) || m_Name == "any" || (m_Name == "up" && button == Up) ||
            (m_Name == "down" && button == Down)) {
            return prompt;
        }
    }
    return {};
}

// A prompt counts only if its object also has a click area.
std::vector<UI_Interactive*> PromptsOnOffer() {
    std::vector<UI_Interactive*> prompts;
    for (const Ref<ClickArea>& area : ClickArea::All()) {
        const Ref<UI_Interactive> prompt = area->Sibling<UI_Interactive>();
        if (prompt && prompt->IsOnOffer()) prompts.push_back(prompt.Get());
    }
    return prompts;
}
