#pragma once

#include <vector>

#include "platform/scene/component.h"

class Character;
class Drawable;

/// Makes something glow while the hero under control is near it.
class HighLightTrigger : public Component {
public:
    static constexpr float kUnlit = 0.6f;

    Ref<Drawable> hightlightRenderer;
    bool KYO_Interact = false;
    bool DD_Interact = false;
    bool startUp = false;
    /// Once this is inactive, the glow is over for good.
    Ref<Object> relateCollider;
    float normalLight = kUnlit;
    float highLigh = 0.7f;
    SETTINGS(Component, hightlightRenderer, KYO_Interact, DD_Interact, startUp, relateCollider, normalLight, highLigh)

    /// Switched off, it forgets who is near and the glow fades.
    void SetActive(bool enable);

private:
    void OnCreate() override { m_TargetLight = m_CurLight = normalLight; }
    void OnTriggerEnter(Shape& other) override { Notice(other, true); }
    void OnTriggerExit(Shape& other) override { Notice(other, false); }
    void Step() override;
    void Notice(const Shape& other, bool near);
    void Shine(float light);

    Ref<Character> m_CurCharacter;
    std::vector<Ref<Character>> m_CharacterList;
    float m_TargetLight = 0;
    float m_CurLight = 0;
};
