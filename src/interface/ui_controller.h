#pragma once

#include "platform/scene/component.h"

class AlphaTween;
class UI_ChangeCharacter;
class UI_SettingController;
class UI_ThrowController;

/// The root of a chapter's interface: the cinematic bars, the retry panel, and the way to the buttons.
class UIController : public Component {
public:
    static inline Ref<UIController> Instance;

    /// The fades of the two bars.
    Ref<AlphaTween> topSprite, downSprite;
    /// The menu, the hero-switch button and the throw button; a scene may go without any of them.
    Ref<UI_SettingController> settingControl;
    Ref<UI_ChangeCharacter> changeCha;
    Ref<UI_ThrowController> throwCtrl;
    Ref<Object> retry;
    SETTINGS(Component, topSprite, downSprite, settingControl, changeCha, throwCtrl, retry)

    /// The player has tapped the retry button.
    bool retryComplete = false;
    /// The bars are showing.
    bool maskStart = false;

    /// Brings the bars in and takes the buttons away, or the reverse.
    void SetMask(bool isStart);
    void ShowRetry(bool enable);
    void ClickRetry() { retryComplete = true; }
    METHODS(Component, SetMask, ShowRetry, ClickRetry)

private:
    void OnCreate() override { Instance = this; }
    Routine CloseRetry();
};
