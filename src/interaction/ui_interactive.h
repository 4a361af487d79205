#pragma once

#include <string>
#include <vector>

#include "core/ids.h"
#include "platform/content/template.h"
#include "platform/scene/component.h"
#include "platform/scene/curve.h"

class Character;
class InteractiveEachOtherField;
class InteractiveFieldTest;
class JumpController;
class SpriteWidget;

/// A prompt: the button that floats over something the hero can use. A tap walks the hero there, and the prompt then
/// presses a virtual button for a moment as it fades.
class UI_Interactive : public Component {
public:
    enum class Button { E, C, Jump, Up, Down, JumpLeft, JumpRight };

    /// What a prompt shows and does.
    struct Offer {
        Button button = Button::E;
        std::string spriteName;
        /// What it floats over.
        Ref<Object> target;
        /// Where the hero walks first. Without one the button is pressed at once.
        Ref<Object> interactivePoint;
        /// On arriving, the hero turns to `flip`.
        bool judgeFlip = false;
        bool flip = false;
        /// The prompt vanishes if its target jumps.
        bool judgePos = false;
        Vec3 spriteRotate{0};
        /// From the point, for a hero who comes from the left; mirrored for one who comes from the right.
        Vec3 offset{0};
    };

    Ref<SpriteWidget> sprite;
    /// How it swells when tapped, appears and disappears.
    Curve curve_1 = Curve::Linear();
    Curve curve_2 = Curve::Linear();
    Curve curve_3 = Curve::Linear();
    SETTINGS(Component, sprite, curve_1, curve_2, curve_3)

    /// Shows the offer on behalf of an `InteractiveFieldTest`, an `InteractiveEachOtherField` or a `JumpController`.
    void SetData(Component& owner, Offer offer);
    /// Presses or releases the virtual button.
    void SetButton(bool pressed) { m_Errand.SetButton(pressed); }
    /// Fades away. With `resetEButton` it holds its button down meanwhile.
    void Remove(bool resetEButton);
    void RemoveImmediately();
    void OnClick() override;
    /// The walk to the point has ended.
    void CallBack(bool success);

    /// The scene's prompts, those that are fading included.
    static std::vector<Ref<UI_Interactive>> Spawned();
    /// The owning field's id; `kNoField` for the heroes' own prompts.
    int FieldID() const { return m_Errand.m_ID; }
    Button PressedButton() const { return m_Errand.offer.button; }
    bool IsEachOther() const { return bool(m_Errand.m_EachOther); }
    /// Whether it is still waiting for a tap.
    bool IsOnOffer() const { return !m_Remove && !m_Click; }
    /// Whether it was tapped and the hero has got there.
    bool WasTaken() const { return m_Click; }

private:
    friend class PromptHandle;

    /// What a tap sets going. A walk takes a copy along, since the prompt may be serving someone else by its end.
    struct Errand {
        Offer offer;
        int m_ID = kNoField;
        Ref<InteractiveEachOtherField> m_EachOther;
        Ref<InteractiveFieldTest> m_Test;
        Ref<JumpController> m_Jump;

        void SetButton(bool pressed) const;
        /// `promptIsGone` when there is no prompt left to release the button as it fades.
        void Finish(bool arrived, bool promptIsGone) const;
    };

    void OnEnable() override;
    void LateStep() override;
    void WalkToPoint(Character& hero);
    Routine FadeAway(bool resetEButton);
    void Despawn();

    Errand m_Errand;
    bool m_Remove = false;
    bool m_Click = false;
    Vec3 m_LastPos{0};
    /// Counts its returns to the pool, so that whoever remembers it from before can tell that it has moved on.
    int m_Life = 0;
};

/// An owner's hold on its prompt. Prompts are pooled and can leave by themselves, so this acts only on the one it
/// spawned, and never on the same object once it serves someone else.
class PromptHandle {
public:
    /// From `Show` until it is hidden, even if the prompt has left by itself.
    bool IsShown() const { return m_VisibleHint; }
    /// Spawns a prompt from the pool "Interactive", or gives the one that is showing the new offer.
    void Show(const Template& prefab, Component& owner, UI_Interactive::Offer offer);
    /// Both do nothing unless it is shown.
    void Hide(bool resetEButton = false);
    void HideImmediately();

private:
    Ref<UI_Interactive> OwnPrompt() const;

    bool m_VisibleHint = false;
    Ref<UI_Interactive> m_SpawnTrans;
    int m_Life = 0;
};
