#pragma once

#include "platform/scene/component.h"

class Label;
class SpriteWidget;

/// The caption beside a button, on a background as wide as its text needs.
class UI_IntroController : public Component {
public:
    int textID = 0;
    Ref<Label> text;
    Ref<SpriteWidget> background;
    SETTINGS(Component, textID, text, background)

    /// Fills the caption; call it again after changing `textID`.
    void Init();
    METHODS(Component, Init)

    void Lint() override;
};
