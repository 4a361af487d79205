#pragma once

#include <array>
#include <string>

#include "core/ids.h"

class Data;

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

private:
    std::array<std::string, kLanguageCount> m_Lines;
};
