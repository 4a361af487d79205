#pragma once
/// Choosing the language.

#include "platform/scene/component.h"
#include "platform/scene/curve.h"
#include "platform/trees/node.h"

class AlphaTween;
class LanguageType;

/// A page that fades in and out: the language page, and the in-game menu's two questions.
class LanguageController : public Component {
public:
    Ref<AlphaTween> ta;
    /// How the page's alpha runs as it opens, and as it closes.
    Curve ta_Start{{{0, 0}, {1, 1}}};
    Curve ta_Close{{{0, 1}, {1, 0}}};
    SETTINGS(Component, ta, ta_Start, ta_Close)

    void Active(bool enable);
    /// `type` lies on the button that was tapped.
    void SelectLanguage(Ref<LanguageType> type);
    METHODS(Component, Active, SelectLanguage)
};

/// Hides a language button outside the one store that sells the game in every language.
class ProcessLanguageButton : public Component {
public:
    Ref<Object> langBtn;
    SETTINGS(Component, langBtn)

private:
    void OnStart() override;
};

/// Settles the language before the story's first line. Asking for the language decides it, so the player is never
/// left with a page to answer.
class ChooseLanguage : public Node {
    void SetUp() override { m_Execute = false; }
    Status Tick() override;

    bool m_Execute = false;
};
