/// The game's type: Noto Sans for Latin and Cyrillic, Noto Sans CJK for the rest. It measures and rasterises single
/// characters, and needs no display for either.
#pragma once

#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/scene/service.h"

/// Whose shapes to use for the characters that Chinese, Japanese and Korean share but draw differently.
enum class Script { Western, Japanese, Korean, SimplifiedChinese, TraditionalChinese };

struct Typeface {
    float size = 32;  ///< Of the em square.
    bool bold = false;
    Script script = Script::Western;

    bool operator==(const Typeface&) const = default;
};

/// How much of each pixel a character covers, row by row from the top.
struct Glyph {
    glm::ivec2 offset{0};  ///< From the pen, on the baseline, to the top left pixel; y down.
    glm::ivec2 size{0};
    std::vector<uint8_t> coverage;
};

class Fonts : public Service {
public:
    /// The script of the player's language.
    Script script = Script::Western;

    Fonts();
    ~Fonts() override;

    /// How far `character` moves the pen after `previous` (0 for none), kerning included. It is proportional to the
    /// size, so a text breaks at the same places in any window.
    float Advance(char32_t character, char32_t previous, const Typeface& typeface);
    bool HasGlyph(char32_t character, const Typeface& typeface);
    /// Here the typeface's size is in pixels.
    const Glyph& Rasterize(char32_t character, const Typeface& typeface);

private:
    struct Faces;
    std::unique_ptr<Faces> m_Faces;
};

/// Opens the library that draws text on a thread of its own, so that it is open by the time the first text is laid
/// out. The thread ends with its handle.
std::jthread LoadTextLibraryAhead();
