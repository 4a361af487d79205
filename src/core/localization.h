#pragma once
/// What a label needs to speak the player's language.

#include <string>

#include "core/ids.h"
#include "platform/scene/component.h"

class Label;

/// Says which language a button stands for.
class LanguageType : public Component {
public:
    Language type = Language::chinese;
    SETTINGS(Component, type)
};

/// Gives the label beside it a text by id, each time it is enabled.
class LocalizationText : public Component {
public:
    int textID = 0;
    SETTINGS(Component, textID)
    void Lint() override;

private:
    void OnEnable() override;
};

/// Breaks a Chinese, Japanese or Korean text early wherever a line would otherwise begin with punctuation.
class LocalizeProcess : public Component {
public:
    Ref<Label> label;
    /// The width of a line.
    float regionWidth = 0;
    SETTINGS(Component, label, regionWidth)

    /// Rewrites the label's text for lines of that width.
    void Process(float width);

private:
    void ProcessText(std::u32string& sb) const;
    int GetPunctuationIndexTopOfLine(std::u32string_view text) const;
};
