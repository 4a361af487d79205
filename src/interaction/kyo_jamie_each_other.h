#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/curve.h"

class Character;

/// In the finale, the area around Jamie in which a button offers to have Kyo picked up.
class KYOJamieEachOther : public Component {
public:
    Curve highlightCurve;
    Curve appearCurve = Curve::Linear();
    Curve disappearCurve = Curve::Linear();
    std::string spriteName;
    /// The button was pressed; the story clears this when it has answered.
    bool interactive = false;
    bool lockTrigger = false;
    SETTINGS(Component, highlightCurve, appearCurve, disappearCurve, spriteName, interactive, lockTrigger)

    /// The button.
    Ref<Object> interactiveTf;

    /// Empty in a scene without one.
    static Ref<KYOJamieEachOther> Get() { return m_Instance; }

    void JudgeVisible();
    void EnableHint();
    void DisableHint();
    void CompleteHint();
    /// Hides the button and forgets that Kyo is here.
    void CloseHint();
    void AnimationEnd();
    void OnConfirm();
    METHODS(Component, JudgeVisible, DisableHint, CompleteHint, CloseHint)

private:
    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(Shape& other) override;
    void OnTriggerExit(Shape& other) override;
    void LateStep() override;

    inline static Ref<KYOJamieEachOther> m_Instance;
    bool m_TriggerEnter = false;
    bool m_VisibleHint = false;
    Ref<Object> m_Anchor;
};
