#pragma once

#include <array>
#include <string>

#include "core/ids.h"

class Data;
enum class Script;

/// The script whose fonts draw a language.
Script ScriptOf(Language language);

/// Chinese, Japanese or Korean, in which a character is a whole syllable and a line may break after any.
bool IsEastAsian(Language language);

/// One text in all ten languages, read from content's "English | 中文 | ..." (see docs/content.md).
class LanguageLines {
public:
    /// Empty in every language.
    LanguageLines() = default;
    /// A text that lacks a language is a content fault.
    explicit LanguageLines(const Data& data);

    const std::string& In(Language language) const { return m_Lines[static_cast<int>(language)]; }
    /// A character that the fonts of its language cannot draw is a content fault, blamed on `data`.
    void ExpectGlyphs(const Data& data) const;

private:
    std::array<std::string, kLanguageCount> m_Lines;
};
