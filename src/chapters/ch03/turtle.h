#pragma once
/// The turtle that flies the heroes off the farm, and the code screen on its control. The flags say how far it has
/// got: started from its control, code seen and entered, both heroes dressed for the trip, heroes scanned.

#include "chapters/common/reacting_listener.h"
#include "platform/scene/routine.h"

class ScaleTween;

class Turtle_AnimationStateListener : public ReactingListener {
public:
    bool startUp = false;
    bool canFlyAway = false;
    bool canPutDownClothes = false;
    bool hasScan = false;

    Turtle_AnimationStateListener();

    static Turtle_AnimationStateListener& Get();
};

class TurtleUI_AnimationStateListener : public ReactingListener {
public:
    bool knowCode = false;
    bool hasInputCode = false;

    TurtleUI_AnimationStateListener();

    /// Folds the screen away, if it is showing.
    void CloseUI();
    METHODS(ReactingListener, CloseUI)

    static TurtleUI_AnimationStateListener& Get();

private:
    void OnStart() override;
    Routine DelayClose();
    void Show();

    Ref<ScaleTween> m_Ts;
};
