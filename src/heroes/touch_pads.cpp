/*
 * Turns presses and drags on the two pads into axes and buttons on the shared `InputController`.
 * The press handlers record when a finger is down, and each pad's `Step` times the press and later
 * lets go of its buttons.
 */
#include "heroes/touch_pads.h"

#include "heroes/input_controller.h"
#include "platform/ui/input.h"

namespace {

constexpr float kDeadZonePixels = 2;
constexpr float kLongestTap = 1;
/// Half a second, and enough to spare that thirty frames do not add up to more.
constexpr double kLongestJumpPress = 0.5001;

Vec2 Finger() {
    return Use<Input>().CurrentTouch().position;
}

float AxisOf(float pixels) {
    // A pull of (30, 1) pixels steers straight along x, since one pixel or less on an axis counts
    // as none.
    return std::abs(pixels) <= 1 ? 0 : Sign(pixels);
}

void Steer(Vec2 axes) {
    InputController& input = *InputController::Get();
    input.x = axes.x;
    input.y = axes.y;
}

}  // namespace

void LeftTouchController::OnPress(bool down) {
    m_IsPressed = down;
    if (down) {
        m_PressTime = 0;
        m_OriginPos = Finger();
        return;
    }
    if (m_PressTime < kLongestTap && distance(Finger(), m_OriginPos) < kDeadZonePixels) {
        InputController::Get()->Ebutton = true;
    }
    m_OriginPos = Vec2(0);
    Steer(Vec2(0));
}

void LeftTouchController::OnDrag(Vec2) {
    const Vec2 pull = Finger() - m_OriginPos;
    Steer(length(pull) > kDeadZonePixels ? Vec2(AxisOf(pull.x), AxisOf(pull.y)) : Vec2(0));
}

void LeftTouchController::OnDragEnd() {
    Steer(Vec2(0));
}

void LeftTouchController::Step() {
    if (m_IsPressed) {
        m_PressTime += Time::Delta();
    } else if (m_PressTime > 0) {
        // The first step after a timed press only clears the time; the next one lets go, so E
        // lasts long enough to be seen.
        m_PressTime = 0;
    } else {
        InputController::Get()->Ebutton = false;
    }
}

void RightTouchController::OnPress(bool down) {
    // After a long press `m_IsPressed` is already false, so lifting the finger ends here and does
    // not also jump.
    if (down == m_IsPressed) return;
    m_IsPressed = down;
    if (down) {
        m_PressTime = 0;
    } else {
        InputController::Get()->jump = true;
    }
}

void RightTouchController::Step() {
    InputController& input = *InputController::Get();
    if (m_IsPressed) {
        m_PressTime += Time::Delta();
        if (m_PressTime <= kLongestJumpPress) return;
        input.Qbutton = true;
        m_IsPressed = false;
        // With the time at zero, the next step falls through to the last branch and releases Q.
        m_PressTime = 0;
    } else if (m_PressTime > 0) {
        m_PressTime = 0;
    } else {
        input.jump = false;
        input.Qbutton = false;
    }
}
