#pragma once
/// The small parts of the in-game menu.

#include "platform/scene/component.h"
#include "platform/scene/curve.h"

class AlphaTween;
class ClickArea;
class PositionTween;
class ScaleTween;
class SpriteWidget;
class UI_HintController;
class UI_IntroController;
class UI_SettingController;

/// The one button that the menu is while it is closed.
class UI_OpenMenuController : public Component {
public:
    Ref<UI_SettingController> mainController;
    SETTINGS(Component, mainController)

    void Show(bool colliderEnable);
    void Hidden() { Owner().SetActive(false); }

private:
    void OnClick() override;
};

/// The panel of buttons that the menu unfolds into.
class UI_DetailController : public Component {
public:
    Ref<UI_SettingController> mainController;
    Ref<UI_HintController> hintController;
    Ref<AlphaTween> tweenAlpha;
    Ref<PositionTween> tweenPos;
    /// A scene may go without the first three.
    Ref<ClickArea> returnMain, language, privacy, screenShot, hints;
    SETTINGS(Component, mainController, hintController, tweenAlpha, tweenPos, returnMain, language, privacy, screenShot,
             hints)

    /// Slides in; `EnableButtons` follows once it has arrived.
    void Show();
    void EnableButtons();
    /// Slides out, and takes no more taps.
    void Hidden();
    /// Is gone at once.
    void Reset();

private:
    void EnablePageButtons(bool enable);
};

/// The button that shows the hint on offer.
class UI_HintController : public Component {
public:
    Ref<UI_DetailController> detailController;
    Ref<UI_IntroController> introController;
    SETTINGS(Component, detailController, introController)

private:
    void OnCreate() override;
    void OnClick() override;
};

/// The button that closes the hint's page, `Center`.
class UI_CloseHint : public Component {
public:
    Ref<Object> Center;
    Ref<SpriteWidget> sprite;
    Curve curve_1;
    SETTINGS(Component, Center, sprite, curve_1)

private:
    void OnCreate() override;
    void OnClick() override;

    Ref<ScaleTween> m_Scale;
    Ref<AlphaTween> m_Alpha;
};
