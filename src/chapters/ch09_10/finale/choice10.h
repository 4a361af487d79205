#pragma once
/// The finale's two choices on the interface: how Jamie comes back, as the flying robot or as a girl; and which pencil
/// Tommy draws with.

#include <string>

#include "interaction/animation_state_listener.h"
#include "interaction/skeleton_animation.h"
#include "platform/skeleton/animation_state.h"
#include "platform/ui/tween.h"

/// The question of Jamie's form. Its buttons fade in once it has opened, and closing it plays out the choice.
class JamieSelect : public Component, public AnimationObserver {
public:
    enum Choice { kNone, kRobot, kHuman };

    Ref<SkeletonAnimation> ani;
    Ref<AlphaTween> content, btn1, btn2;
    SETTINGS(Component, ani, content, btn1, btn2)

    int state = kNone;

    void Reset() { state = kNone; }
    void OnClick1();
    void OnClick2();
    void UIAppear();
    void UIDisplay();
    METHODS(Component, Reset, OnClick1, OnClick2, UIAppear, UIDisplay)

    void HandleStart(AnimationState& state, int trackIndex) override;
    void HandleComplete(AnimationState& state, int trackIndex, int loopCount) override;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void Choose(Choice choice);
    Routine AppearSoon();

    bool m_Inited = false;
    bool m_Lock = true;
};

/// The pencil box: lift a pencil, and YES gives it to Tommy; NO puts it back, and NO again closes the box.
class PencilBoxUI : public AnimationStateListener {
public:
    Ref<Object> yesAni, noAni;
    SETTINGS(AnimationStateListener, yesAni, noAni)

    /// "Yellow", "Orange", "Blue", or empty when none was given.
    const std::string& GetPencil() const { return m_SlectedName; }

    /// The tap on one of its buttons, named "Yellow", "Orange", "Blue", "YES" and "NO".
    void Select(Ref<Object> button);
    /// A button's press has sprung back: YES goes, and NO too while no pencil is lifted.
    void FinishScaleBtn(Ref<Object> button);
    METHODS(AnimationStateListener, Select, FinishScaleBtn)

    void HandleComplete(AnimationState& state, int trackIndex, int loopCount) override;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { m_Locked = true; }

    void Close();

    std::string m_SlectedName;
    bool m_Locked = true;
    bool m_Init = false;
};
