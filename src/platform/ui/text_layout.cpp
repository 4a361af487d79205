/*
 * Decodes UTF-8 to code points and sets those out in lines. LayOutText() cuts the text into
 * paragraphs at newlines, asks FitLine() how much of the rest goes on the next line, and places
 * those characters with the same `advance` that measured them. Alignment needs the widest line, so
 * it is a second pass over the placed characters. Indices count code points, whereas TextLength()
 * counts UTF-16 units.
 */
#include "platform/ui/text_layout.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::u32string_view kNeverFirst = U"…？；、。】）！》：”」』，．・ー～〜ゃゅょっャュョッァィゥェォ!.,?:;])»";
constexpr std::u32string_view kNeverLast = U"「『（【《“([";

bool IsOneOf(char32_t character, std::u32string_view set) {
    return set.find(character) != set.npos;
}

/// Scripts written without spaces. Korean has spaces, and breaks at them.
bool IsUnspaced(char32_t c) {
    // Korean syllables, from U+AC00, fall between these ranges, as do emoji such as U+1F600.
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) || c >= 0x20000;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    // Refusals come first, so they win over the rule for unspaced scripts. Refusing a break before
    // a space keeps a run of spaces together at the end of its line.
    if (after == U' ' || IsOneOf(after, kNeverFirst) || IsOneOf(before, kNeverLast)) return false;
    return before == U' ' || before == U'-' || IsUnspaced(before) || IsUnspaced(after);
}

/// How many characters of `paragraph` go on the next line: at least one, however narrow the line is.
size_t FitLine(std::u32string_view paragraph, const TextRules& rules, bool& splitsWord) {
    if (rules.maxWidth <= 0) return paragraph.size();
    float width = 0;
    size_t lastBreak = 0;
    for (size_t i = 0; i < paragraph.size(); ++i) {
        const char32_t previous = i > 0 ? paragraph[i - 1] : 0;
        if (i > 0 && MayBreakBetween(previous, paragraph[i])) lastBreak = i;
        width += rules.advance(paragraph[i], previous);
        // The first character is taken however wide it is, or LayOutText() would never advance. A
        // space may hang over the edge, since it is stripped there. Rounding forgives less than
        // half a unit: at a maximum of 100, a width of 100.4 still fits and 100.5 does not.
        if (i == 0 || paragraph[i] == U' ' || std::round(rules.maxWidth - width) >= 0) continue;
        // This may be `i` itself, when the character that overflows may start a line.
        if (lastBreak > 0) return lastBreak;
        splitsWord = true;
        return i;
    }
    return paragraph.size();
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The leading one bits give the sequence's length: 0 for ASCII, 3 for 0xE3. A stray
        // continuation byte gives 1, which is rejected below.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7F >> length);
        int read = 1;
        // Stops at a byte that does not continue the sequence and leaves it as the next lead, so a
        // cut-off sequence does not swallow the character after it.
        for (; read < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++read) {
            character = character << 6 | (text[i++] & 0x3F);
        }
        const bool valid = length == 0 || (length >= 2 && length <= 4 && read == length);
        decoded += valid ? character : kReplacement;
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr unsigned kLead[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string encoded;
    for (const char32_t character : text) {
        // Bytes after the lead: U+3042 passes two of the thresholds and becomes E3 81 82.
        int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        encoded += static_cast<char>(kLead[trailing] | character >> 6 * trailing);
        while (trailing-- > 0) encoded += static_cast<char>(0x80 | (character >> 6 * trailing & 0x3F));
    }
    return encoded;
}

int TextLength(std::string_view text) {
    int length = 0;
    // Code points from U+10000 on take a surrogate pair.
    for (const char32_t character : DecodeUtf8(text)) length += character >= 0x10000 ? 2 : 1;
    return length;
}

TextLayout LayOutText(std::u32string_view text, const TextRules& rules) {
    TextLayout layout;
    std::vector<float> widths;
    // Each paragraph's end is looked for once, not again for each of its lines, which in a long one would take a
    // time that grows with the square of its length.
    size_t paragraphEnd = 0;
    for (size_t start = 0; start < text.size();) {
        if (start == 0 || start > paragraphEnd) paragraphEnd = std::min(text.find(U'\n', start), text.size());
        const std::u32string_view paragraph = text.substr(start, paragraphEnd - start);
        // `splitsWord` is set by FitLine() but not cleared, so one split word marks the whole
        // layout.
        const size_t taken = FitLine(paragraph, rules, layout.splitsWord);
        std::u32string_view line = paragraph.substr(0, taken);
        while (line.ends_with(U' ')) line.remove_suffix(1);

        float pen = 0;
        for (size_t i = 0; i < line.size(); ++i) {
            // A line's first character follows 0, so kerning does not reach across a break.
            const float right = pen + rules.advance(line[i], i > 0 ? line[i - 1] : 0);
            layout.characters.push_back({line[i], static_cast<int>(start + i), layout.lines, pen, right});
            pen = right;
        }
        widths.push_back(pen);
        layout.size.x = std::max(layout.size.x, pen);
        ++layout.lines;
        // Steps over the newline at a paragraph's end. An empty paragraph takes 0 characters, yet
        // moves on by 1 and counts as a line; a newline that ends the text opens no further line.
        start += taken == paragraph.size() ? taken + 1 : taken;
    }
    layout.size.y = layout.lines * rules.lineHeight;

    // Left, Center and Right give 0, 0.5 and 1. Centred under a widest line of 100, a line of 60
    // moves by 20.
    const float share = static_cast<int>(rules.alignment) / 2.0f;
    for (PlacedCharacter& placed : layout.characters) {
        const float indent = (layout.size.x - widths[placed.line]) * share;
        placed.left += indent;
        placed.right += indent;
    }
    return layout;
}
