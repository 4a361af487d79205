/*
 * Turns one content string into a text per language. The string is split at its bars, each piece
 * is tidied, and the pieces are moved from the order in which content writes them to the order of
 * the `Language` enum, by which `In` finds them. The glyph check runs separately, on the finished
 * lines.
 */
#include "core/language_lines.h"

#include <algorithm>
#include <vector>

#include "platform/content/data.h"
#include "platform/render/font.h"
#include "platform/ui/text_layout.h"

namespace {

/// As content writes them: neighbours differ in script where they can, so that a slip is easy to see.
constexpr std::array<Language, kLanguageCount> kWrittenOrder{
    Language::english, Language::chinese, Language::traditionalchinese, Language::japanese, Language::korean,
    Language::french,  Language::spanish, Language::portuguese,         Language::german,   Language::russian};

// Trimming comes before the written "\n" is turned into a real line break, so a break asked for at
// either end of a text survives. A blank line comes out empty: the first erase removes all of it,
// and in the second npos + 1 wraps to 0.
std::string Tidy(std::string line) {
    line.erase(0, line.find_first_not_of(" \n"));
    line.erase(line.find_last_not_of(" \n") + 1);
    for (std::size_t at; (at = line.find("\\n")) != line.npos;) line.replace(at, 2, 1, '\n');
    return line;
}

std::vector<std::string> SplitAtBars(const std::string& text) {
    std::vector<std::string> lines;
    // The `<=` keeps an empty piece after a final bar: "a|" gives "a" and "", so a missing last
    // language is noticed. An empty text gives one empty piece.
    for (std::size_t from = 0; from <= text.size();) {
        const std::size_t bar = std::min(text.find('|', from), text.size());
        lines.push_back(Tidy(text.substr(from, bar - from)));
        from = bar + 1;
    }
    return lines;
}

}  // namespace

Script ScriptOf(Language language) {
    switch (language) {
        case Language::chinese: return Script::SimplifiedChinese;
        case Language::traditionalchinese: return Script::TraditionalChinese;
        case Language::japanese: return Script::Japanese;
        case Language::korean: return Script::Korean;
        default: return Script::Western;
    }
}

bool IsEastAsian(Language language) {
    using enum Language;
    constexpr std::array langList{chinese, traditionalchinese, korean, japanese};
    return std::ranges::count(langList, language) > 0;
}

LanguageLines::LanguageLines(const Data& data) {
    const std::vector<std::string> lines = SplitAtBars(data.Text());
    // A text without bars is the same in all languages, such as a name or a number.
    if (lines.size() == 1) {
        m_Lines.fill(lines.front());
        return;
    }
    if (lines.size() != kLanguageCount) data.Fail("this text has {} languages, not {}", lines.size(), kLanguageCount);
    for (int i = 0; i < kLanguageCount; ++i) {
        if (lines[i].empty()) data.Fail("this text lacks its language number {}", i + 1);
        // The second piece written is Chinese, for example, and goes to index 0.
        m_Lines[static_cast<int>(kWrittenOrder[i])] = lines[i];
    }
}

void LanguageLines::ExpectGlyphs(const Data& data) const {
    for (const Language language : kWrittenOrder) {
        const Typeface typeface{.script = ScriptOf(language)};
        for (const char32_t character : DecodeUtf8(In(language))) {
            // A line break is never drawn, so it needs no glyph.
            if (character != '\n' && !Use<Fonts>().HasGlyph(character, typeface)) {
                data.Fail("no font draws U+{:04X} of this text", static_cast<std::uint32_t>(character));
            }
        }
    }
}
