#pragma once

#include "platform/scene/component.h"

class AlphaTween;
class SpriteWidget;
class UI_IntroController;

/// The hero-switch button: two faces, with the hero under control in front. A tap presses Q.
class UI_ChangeCharacter : public Component {
public:
    Ref<UI_IntroController> introController;
    Ref<SpriteWidget> KYO, DD, Jamie, Human;
    /// Kyo's partner is Jamie rather than DD.
    bool exchangeJamie = false;
    SETTINGS(Component, introController, KYO, DD, Jamie, Human, exchangeJamie)

    /// To be called right after the current hero has changed.
    void ChangeCharacter(bool isKyo);
    /// Only places the faces.
    void ChangeCharacterImmediately(bool isKyo);
    static void ChangePosition(SpriteWidget& sprite, bool forward);
    static void ChangePositionImmediately(SpriteWidget& sprite, bool forward);
    Ref<SpriteWidget> GetJamieIcon() const;

    void Visible(bool visible);
    /// Shows the button at once, with DD or Jamie as the partner.
    void ResetState(bool jamieChange, bool isKYO);
    METHODS(Component, ChangeCharacter, ChangeCharacterImmediately, Visible, ResetState)

private:
    void OnCreate() override;
    void OnClick() override;
    void Step() override;
    Phase StepPhase() const override { return Phase::SwitchButton; }

    SpriteWidget& Partner() const { return exchangeJamie ? *GetJamieIcon() : *DD; }

    bool m_Qbutton = false;
    Ref<AlphaTween> m_Ta;
    bool m_Visible = false;
};
