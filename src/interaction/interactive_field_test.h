#pragma once

#include <set>
#include <string>

#include "interaction/ui_interactive.h"

class Character;

/// An area in which the hero under control is offered a prompt, over the child "Anchor". The story learns of the
/// press by the field's id. It is open while its object is active.
class InteractiveFieldTest : public Component {
public:
    int ID = 0;
    /// A note for the author.
    std::string desc;
    Template interactivePrefab;
    std::string spriteName;
    /// Where Kyo walks when the prompt is tapped, and where everyone else does.
    Ref<Object> KYOInteractivePoint;
    Vec3 KYOPointOffset{0};
    Ref<Object> DDInteractivePoint;
    Vec3 DDPointOffset{0};
    bool KYOCanInteractive = false;
    bool DDCanInteractive = false;
    bool JamieCanInteractive = false;
    bool HumanCanInteractive = false;
    /// The same four flags, as content lists them.
    enum class Who { kyo, dd, jamie, human };
    std::vector<Who> who;
    /// On arriving, the hero turns to `flip`.
    bool judgeFlip = false;
    bool flip = false;
    bool InitOpen = false;
    /// The prompt vanishes if the anchor jumps.
    bool judgePos = false;
    Vec3 spriteRotate{0};
    UI_Interactive::Button button = UI_Interactive::Button::E;
    /// Above 0, its prompt silences the heroes' own prompts and those of items with a lower priority.
    int priority = 0;
    /// It belongs to something that can be picked up, and offers nothing while that is taken.
    bool whetherItem = false;
    bool hasTaken = false;
    /// No new prompt appears until the field is completed.
    bool lockTrigger = false;
    SETTINGS(Component, ID, desc, interactivePrefab, spriteName, KYOInteractivePoint, KYOPointOffset,
             DDInteractivePoint, DDPointOffset, KYOCanInteractive, DDCanInteractive, JamieCanInteractive,
             HumanCanInteractive, who, judgeFlip, flip, InitOpen, judgePos, spriteRotate, button, priority, whetherItem,
             hasTaken, lockTrigger)

    /// Returns whether the prompt is showing now.
    bool EnableHint();
    /// With `resetEButton` the prompt presses its button as it fades.
    void DisableHint(bool resetEButton = false) { m_Prompt.Hide(resetEButton); }
    void DisableHintImmediately() { m_Prompt.HideImmediately(); }
    /// Unlocks the field, and offers its prompt again if the hero is still here.
    void CompleteHint();
    /// A hero who is allowed while standing inside counts from the next time they enter.
    void SetCharacterCanInteractive(bool isKYO, bool enable);
    METHODS(Component, EnableHint, DisableHint, DisableHintImmediately, CompleteHint, SetCharacterCanInteractive)

    void Lint() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(Shape& other) override;
    void OnTriggerExit(Shape& other) override;
    void Step() override;

    bool Allows(int heroID) const;
    bool Holds(Ref<Character> hero) const;
    void ShowPrompt();
    void OfferToCurrentHero();
    void ClaimPriority();
    void ReleasePriority();

    /// The heroes who are inside and allowed.
    std::set<int> m_ChaDic;
    PromptHandle m_Prompt;
    Ref<Object> m_Anchor;
    Ref<Character> m_CurCharacter;
    bool m_Init = false;
};
