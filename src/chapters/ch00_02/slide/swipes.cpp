/*
 * Turns finger strokes into arrow keys: OnTouched notes where a finger lands, OnMoved measures
 * from there, and Take hands over the result and empties it.
 */
#include "chapters/ch00_02/slide/swipes.h"

#include <cmath>
#include <utility>

#include "platform/render/screen.h"

namespace {

/// As a share of the screen's height.
constexpr float kShortestSwipe = 0.05f;

Key KeyAlong(Vec2 stroke) {
    // A tie goes to the vertical, so (30, 30) is Up.
    if (std::abs(stroke.x) > std::abs(stroke.y)) return stroke.x > 0 ? Key::Right : Key::Left;
    return stroke.y > 0 ? Key::Up : Key::Down;
}

}  // namespace

void Swipes::Listen(Input& input) {
    input.touched.Subscribe(*this, &Swipes::OnTouched);
    input.moved.Subscribe(*this, &Swipes::OnMoved);
}

std::optional<Key> Swipes::Take() {
    return std::exchange(m_Swiped, std::nullopt);
}

void Swipes::OnTouched(const Touch& touch) {
    m_Origins[touch.finger] = touch.position;
}

void Swipes::OnMoved(const Touch& touch) {
    const auto origin = m_Origins.find(touch.finger);
    if (origin == m_Origins.end()) return;
    const Vec2 stroke = touch.position - origin->second;
    // On a screen 1080 high a stroke counts from 54; the finger must then come down anew before it
    // can swipe again.
    if (length(stroke) < kShortestSwipe * Screen::Height()) return;
    m_Origins.erase(origin);
    if (!m_Swiped) m_Swiped = KeyAlong(stroke);
}
