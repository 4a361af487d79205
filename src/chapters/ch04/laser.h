#pragma once
/// The collector's laser, its last attack in the first fight. The beam runs to the first thing that stops it, which is
/// the shell that DD holds up: it wears the shell down and breaks it, and without the shell it strikes the heroes.

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

class DD_Character04;
class DeadTurtle_AnimationStateListener;

class LazerController : public Component {
public:
    /// The beam's far end, its body, and the far end as it burns and once it has struck.
    Ref<Object> lazerTail;
    Ref<Object> lazer;
    Ref<Object> lazerTail_1;
    Ref<Object> lazerTail_2;
    SETTINGS(Component, lazerTail, lazer, lazerTail_1, lazerTail_2)

    /// It has struck, and does no more harm.
    bool killCharacter = false;
    /// The heroes are past it: it neither wears the shell nor strikes.
    bool cannotBreak = false;
    float m_CurTime = 0;
    float length = 0;
    bool destroyLazer = false;

    /// The beam draws back into the collector, and is gone.
    void DestroyLazer();
    METHODS(Component, DestroyLazer)

private:
    void OnStart() override;
    void Step() override;
    void LateStep() override { RefreshLazer(); }

    void WearTheShell(DeadTurtle_AnimationStateListener& shell);
    void BreakTheShell(DeadTurtle_AnimationStateListener& shell);
    void Strike();
    void RefreshLazer();
    Routine DelayDestroy();

    Ref<DD_Character04> m_DD;
    Ref<DeadTurtle_AnimationStateListener> m_TurtleCtrl;
};
