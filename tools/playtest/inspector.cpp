#include "playtest/inspector.h"

#include <algorithm>
#include <cmath>

#include "heroes/character.h"
#include "platform/physics/shape.h"
#include "platform/ui/click_area.h"
#include "playtest/session.h"
#include "playtest/sight.h"

namespace {

constexpr int kFramesBetweenInspections = 30;
constexpr int kLongestHelplessFrames = 2 * 60 * 60;
/// How far under the lowest solid thing a hero counts as lost.
constexpr float kAbyss = 20;

void InspectPositions() {
    for (const Object* object : AllObjects()) {
        const Vec3 at = object->Position();
        if (!std::isfinite(at.x + at.y + at.z)) throw PlayFailure(object->Path() + " is at no finite position");
    }
}

void InspectHeights() {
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

}  // namespace

void Inspector::Watch() {
    if (Time::FrameCount() % kFramesBetweenInspections != 0) return;
    InspectPositions();
    InspectHeights();
    CountHelplessness();
    if (m_HelplessFrames > kLongestHelplessFrames) {
        throw PlayFailure("the player has been able to do nothing for two minutes");
    }
}

/// Where there is a hero, what was also there to touch while they were free (the menu, the pads) does not count:
/// only something new, such as a puzzle's panel or the retry button, can move the story on.
void Inspector::CountHelplessness() {
    const std::vector<Ref<ClickArea>> areas = ReachableAreas();
    // Browsing the menu is neither being stuck nor getting on.
    if (Time::Scale() == 0 && !areas.empty()) return;

    std::erase(m_Furniture, nullptr);
    const auto isNew = [&](const Ref<ClickArea>& area) { return !std::ranges::count(m_Furniture, area); };
    const bool free = ControlObstacle().empty();
    if (free) std::ranges::copy_if(areas, std::back_inserter(m_Furniture), isNew);
    const bool canAct = free || (!PromptsOnOffer().empty() && !IsWalkingBarred()) || std::ranges::any_of(areas, isNew);
    m_HelplessFrames = canAct ? 0 : m_HelplessFrames + kFramesBetweenInspections;
}
