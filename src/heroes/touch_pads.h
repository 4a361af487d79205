#pragma once
/// The two invisible pads of the HUD. While idle they also let go of the buttons they stand for, whoever pressed them.

#include "platform/scene/component.h"

/// A joystick centred on wherever the finger comes down. A tap presses E.
class LeftTouchController : public Component {
public:
    void OnPress(bool down) override;
    void OnDrag(Vec2 pixels) override;
    void OnDragEnd() override;

private:
    void Step() override;
    Phase StepPhase() const override { return Phase::Pads; }

    bool m_IsPressed = false;
    float m_PressTime = 0;
    Vec2 m_OriginPos{0};
};

/// A short press jumps; a long one switches heroes.
class RightTouchController : public Component {
public:
    void OnPress(bool down) override;

private:
    void Step() override;
    Phase StepPhase() const override { return Phase::Pads; }

    bool m_IsPressed = false;
    double m_PressTime = 0;
};
