/// Breaks a text into lines and says where each character goes. It knows widths, but no fonts and no screen.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

/// Malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
/// The length of a text in UTF-16 units, which is what reading times count.
int TextLength(std::string_view text);

enum class Alignment { Left, Center, Right };

struct TextRules {
    /// How far `character` moves the pen when it follows `previous` (0 at the start of a line).
    std::function<float(char32_t character, char32_t previous)> advance;
    float lineHeight = 0;
    float maxWidth = 0;  ///< 0: lines break only at "\n".
    Alignment alignment = Alignment::Left;
};

struct PlacedCharacter {
    char32_t character;
    int index;  ///< In the decoded text.
    int line;
    float left, right;
};

struct TextLayout {
    /// In text order. Line breaks, and the spaces at which a line was broken, are left out.
    std::vector<PlacedCharacter> characters;
    glm::vec2 size{0};  ///< The widest line, and all lines' height.
    int lines = 0;
    bool splitsWord = false;  ///< A word was too wide for a line of its own.
};

/// Lines break at spaces, after hyphens and between Chinese or Japanese characters, though never before closing
/// punctuation. They are aligned within the widest line.
TextLayout LayOutText(std::u32string_view text, const TextRules& rules);
