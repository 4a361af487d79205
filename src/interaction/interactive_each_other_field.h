#pragma once

#include <string>

#include "interaction/ui_interactive.h"

class Character;

/// Whether the two stand upright on the same level, as they must to act together.
bool StandLevel(const Character& kyo, const Character& dd);

/// The area around DD in which Kyo, once he has come to rest, is offered a prompt to do something with him.
class InteractiveEachOtherField : public Component {
public:
    Template interactivePrefab;
    std::string spriteName;
    bool judgePos = false;
    bool lockTrigger = false;
    SETTINGS(Component, interactivePrefab, spriteName, judgePos, lockTrigger)
    void Lint() override;

    /// Empty in a scene without one.
    static Ref<InteractiveEachOtherField> Get() { return m_Instance; }

    /// Shows the prompt if the heroes are ready for each other. It never hides it.
    void JudgeVisible();
    void EnableHint();
    /// With `resetEButton` the prompt presses C as it fades.
    void DisableHint(bool resetEButton = false) { m_Prompt.Hide(resetEButton); }
    /// Unlocks, and judges unless the hero is walking to a tap.
    void CompleteHint();
    /// Moves the anchor out of the way of other prompts.
    void JudgePos();
    /// Switches the area off, until `EnableEachOther`.
    void CloseHint();
    void EnableEachOther();
    METHODS(Component, JudgeVisible, DisableHint, CompleteHint, CloseHint, EnableEachOther)

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnTriggerEnter(Shape& other) override;
    void OnTriggerExit(Shape& other) override;

    inline static Ref<InteractiveEachOtherField> m_Instance;
    bool m_TriggerEnter = false;
    PromptHandle m_Prompt;
    Ref<Object> m_Anchor;
    /// Where the anchor rests.
    Vec3 m_CurAnchorPos{0};
};
