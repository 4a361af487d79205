#pragma once

#include "interaction/ui_interactive.h"

class Character;
class JumpFieldTest;

/// A child of each hero, over which the jump prompt floats while he stands in a jump field and faces its way.
class JumpController : public Component {
public:
    Template jumpPrefab;
    /// While it is set the prompt is left as it is.
    bool lockTrigger = false;
    SETTINGS(Component, jumpPrefab, lockTrigger)

    /// Shows or hides the prompt, if that hero is the one under control.
    void JudgeVisible(int characterID);
    /// A prompt that is already showing stays as it is.
    void EnableHint(const JumpFieldTest& field);
    /// With `resetEButton` the prompt presses its button as it fades.
    void DisableHint(bool resetEButton = false) { m_Prompt.Hide(resetEButton); }
    /// Unlocks, and judges unless the hero is walking to a tap.
    void CompleteHint(int characterID);
    /// Holds jump, and the button's direction, for a moment.
    void DelayJump(UI_Interactive::Button button) { StartRoutine(HoldJump(button)); }
    METHODS(Component, JudgeVisible, DisableHint, CompleteHint)

private:
    void OnCreate() override;
    void OnDestroy() override { DisableHint(); }
    void Step() override;
    Routine HoldJump(UI_Interactive::Button button);

    PromptHandle m_Prompt;
    Ref<Character> m_Cha;
};
