#pragma once

#include "platform/scene/component.h"
#include "platform/scene/curve.h"

class SpriteWidget;

/// The throw button, shown while the hero under control carries something. A tap presses T for a frame.
class UI_ThrowController : public Component {
public:
    Ref<SpriteWidget> sprite;
    /// Of the removal, of showing and of hiding.
    Curve curve_1, curve_2, curve_3;
    /// Who carries something.
    bool KYOPickUp = false, DDPickUp = false, JamiePickUp = false;
    SETTINGS(Component, sprite, curve_1, curve_2, curve_3, KYOPickUp, DDPickUp, JamiePickUp)

    /// Sets the flag of the hero with that object id, if there is one.
    void SetPickUp(int heroID, bool carries);
    bool CurrentHeroCarries() const;

    /// It only ever shows for a hero who carries something.
    void Visible(bool visible);
    /// Takes the button away with a last flash, when the thing has been thrown.
    void Remove();
    METHODS(Component, Visible, Remove)

private:
    void OnEnable() override { m_Remove = false; }
    void OnDisable() override;
    void OnClick() override;

    Routine PressThrow();
    Routine Leave(float duration);

    bool m_Remove = false;
};
