/*
 * Applies the queued touches, lifts and key changes once a frame, in the order they were fed. Each
 * updates the state first and emits its signal after, so handlers see the new state. The pressed
 * and released flags last until the next input phase.
 */
#include "platform/ui/input.h"

#include <algorithm>
#include <utility>

float Input::GetAxis(Axis axis) const {
    return axis == Axis::Horizontal ? IsHeld(Key::Right) - IsHeld(Key::Left) : IsHeld(Key::Up) - IsHeld(Key::Down);
}

void Input::Run(Phase phase) {
    if (phase != Phase::Input) return;
    m_Pressed.reset();
    m_Released.reset();
    // The queue is emptied beforehand, so anything that a handler feeds waits for the next frame.
    for (const auto& fed : std::exchange(m_Fed, {})) {
        std::visit([this](const auto& change) { Apply(change); }, fed);
    }
}

void Input::Apply(const Touch& touch) {
    m_Current = touch;
    const auto down = std::ranges::find(m_Touches, touch.finger, &Touch::finger);
    if (down == m_Touches.end()) {
        m_Touches.push_back(touch);
        touched.Emit(touch);
    } else if (std::exchange(*down, touch).position != touch.position) {
        moved.Emit(touch);
    }
}

void Input::Apply(Lift lift) {
    const auto down = std::ranges::find(m_Touches, lift.finger, &Touch::finger);
    if (down == m_Touches.end()) return;
    // Copied before `erase` invalidates `down`; a lift has no position of its own.
    m_Current = *down;
    m_Touches.erase(down);
    lifted.Emit(m_Current);
}

void Input::Apply(KeyChange change) {
    // A repeated "down" is no new press, but down and up within one frame set both flags.
    if (IsHeld(change.key) != change.down) (change.down ? m_Pressed : m_Released).set(Index(change.key));
    m_Held[Index(change.key)] = change.down;
}
