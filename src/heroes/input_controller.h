#pragma once

#include <string>

#include "platform/scene/component.h"

/// The scene's virtual joypad. Pads, prompts and buttons write it; the heroes and the story read it. Nothing is
/// queued: each field is the present state, and whoever sets one clears it again.
class InputController : public Component {
public:
    std::string XAxis = "Horizontal";
    std::string YAxis = "Vertical";
    std::string JumpButton = "Jump";

    /// −1, 0 or +1.
    float x = 0;
    float y = 0;
    bool jump = false;
    /// Interact.
    bool Ebutton = false;
    /// Switch heroes.
    bool Qbutton = false;
    /// Do something with the other hero.
    bool Cbutton = false;
    /// Throw, or put down.
    bool Tbutton = false;
    /// Keeps E from closing speech bubbles; it does not hold the heroes.
    bool lockInput = false;
    bool lockJump = false;
    bool IOS = false;
    SETTINGS(Component, XAxis, YAxis, JumpButton, x, y, jump, Ebutton, Qbutton, Cbutton, Tbutton, lockInput, lockJump,
             IOS)

    static Ref<InputController> Get() { return m_Instance; }

    void SetX(float xOffset) { x = xOffset; }
    void SetJump(bool isJump) { jump = isJump; }
    METHODS(Component, SetX, SetJump)

private:
    void OnCreate() override;
    void Step() override;

    static inline Ref<InputController> m_Instance;
};
