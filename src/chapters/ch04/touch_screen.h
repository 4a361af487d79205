#pragma once
/// The prompt to tap fast, when the collector has the heroes stuck at the gate: each tap fills the circle, and time
/// drains it. Filling it breaks them free; letting it empty does not.

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

class UI_TouchScreenController : public Component {
public:
    /// Grows with the energy.
    Ref<Object> innerCircle;
    /// The hand that shows where to tap.
    Ref<Object> icon;
    SETTINGS(Component, innerCircle, icon)

    bool m_StartQTE = false;
    float m_QTEEnergy = 0;
    bool m_QTESuccess = false;

    static Ref<UI_TouchScreenController> Get() { return m_Instance; }

    void StartQte();
    bool QTEComplete() const { return !m_StartQTE; }
    bool QTESuccess() const { return m_QTESuccess; }
    /// Shrinks or bursts the prompt, and hides it.
    void CloseUI();
    /// Brings the prompt up as it first appears, even in the midst of closing.
    void OpenUI();
    METHODS(Component, StartQte, CloseUI)

    /// A tap anywhere on the screen while it runs.
    void OnClick() override;

private:
    void OnCreate() override { m_Instance = this; }
    void OnDestroy() override;
    void Step() override;

    Routine DisableUI();
    void ShowEnergy();

    static inline Ref<UI_TouchScreenController> m_Instance;
};
