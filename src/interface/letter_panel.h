#pragma once
/// The parts of a panel on which a letter or a diary is read. The story opens and closes the panel itself.

#include "platform/scene/component.h"
#include "platform/scene/curve.h"

class SpriteWidget;

/// The close button, which only presses E for a frame.
class UI_CloseLetter : public Component {
public:
    enum class Button { E };

    Ref<SpriteWidget> sprite;
    Curve curve_1;
    Button m_Button = Button::E;
    SETTINGS(Component, sprite, curve_1, m_Button)

    void SetButton(bool pressed);

private:
    void OnClick() override;
    Routine Press();
};

/// Scrolls its parent's view back to the start each time the panel is shown.
class ResetScrollViewPosition : public Component {
    void OnEnable() override;
};
