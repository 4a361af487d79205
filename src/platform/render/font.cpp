#include "platform/render/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "platform/scene/fault.h"
#include "platform/storage/late_library.h"

namespace {

/// SDL2_ttf, with the shaper and the font readers it needs, opened on a thread of its own while the window opens.
class SdlTtf {
    void* Find(const char* name) {
        // The name under which every release of SDL2_ttf 2 is installed.
        static const LateLibrary library("libSDL2_ttf-2.0.so.0", "Texts cannot be shown");
        void* function = library.Find(name);
        if (!function) m_Complete = false;
        return function;
    }

    bool m_Complete = true;

public:
    static const SdlTtf& Get() {
        static const SdlTtf loaded;
        return loaded;
    }
    /// None of the functions may be called unless this holds.
    bool IsComplete() const { return m_Complete; }

    LATE_FUNCTION(TTF_CloseFont);
    LATE_FUNCTION(TTF_FontAscent);
    LATE_FUNCTION(TTF_GlyphIsProvided32);
    LATE_FUNCTION(TTF_GlyphMetrics32);
    LATE_FUNCTION(TTF_Init);
    LATE_FUNCTION(TTF_OpenFontIndex);
    LATE_FUNCTION(TTF_Quit);
    LATE_FUNCTION(TTF_RenderGlyph32_Shaded);
    LATE_FUNCTION(TTF_SetFontHinting);
    LATE_FUNCTION(TTF_SetFontSize);
    LATE_FUNCTION(TTF_SizeUNICODE);
};

const SdlTtf& Ttf() {
    return SdlTtf::Get();
}

/// Widths are measured once, at a size where whole pixels are fine enough, and scaled from there.
constexpr int kMeasuringSize = 256;
constexpr int kLargestSize = 512;
/// Glyphs of sizes no longer shown pile up while a window is being resized.
constexpr size_t kMostGlyphs = 8192;

/// One face of one font file, opened at its first use.
class Face {
public:
    Face(Script script, bool bold) {
        const std::string weight = bold ? "Bold" : "Regular";
        const bool western = script == Script::Western;
        const std::string path = western ? "/usr/share/fonts/truetype/noto/NotoSans-" + weight + ".ttf"
                                         : "/usr/share/fonts/opentype/noto/NotoSansCJK-" + weight + ".ttc";
        // The collection holds its faces in the order of the enumeration.
        const int index = western ? 0 : static_cast<int>(script) - static_cast<int>(Script::Japanese);
        if (!Ttf().IsComplete()) return;
        m_Font.reset(Ttf().TTF_OpenFontIndex(path.c_str(), kMeasuringSize, index));
        if (!m_Font) ReportFault("cannot open the font {}: {}", path, SDL_GetError());
        if (m_Font) Ttf().TTF_SetFontHinting(m_Font.get(), TTF_HINTING_NONE);
    }

    bool Has(char32_t character) const { return m_Font && Ttf().TTF_GlyphIsProvided32(m_Font.get(), character); }

    /// In ems, as is the kerning.
    float Advance(char32_t character) {
        auto [known, isNew] = m_Advances.try_emplace(character);
        int advance = 0;
        if (isNew && m_Font) {
            Ttf().TTF_GlyphMetrics32(At(kMeasuringSize), character, nullptr, nullptr, nullptr, nullptr, &advance);
            known->second = static_cast<float>(advance) / kMeasuringSize;
        }
        return known->second;
    }

    /// Only the text shaper reads these fonts' kerning, so it is what a pair takes less than its two halves do.
    float Kerning(char16_t previous, char16_t character) {
        auto [known, isNew] = m_Kernings.try_emplace(previous << 16 | character);
        if (isNew && m_Font) {
            known->second = Shaped({previous, character}) - Shaped({previous}) - Shaped({character}) + Shaped({});
        }
        return known->second;
    }

    Glyph Rasterize(char32_t character, int pixels) {
        if (!m_Font) return {};
        TTF_Font* font = At(pixels);
        int left = 0, top = 0;
        Ttf().TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
        SDL_Surface* drawn = Ttf().TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255});
        if (!drawn) return {};
        Glyph glyph{{std::min(left, 0), -std::max(top, Ttf().TTF_FontAscent(font))}, {drawn->w, drawn->h}, {}};
        for (int y = 0; y < drawn->h; ++y) {
            const auto* row = static_cast<const uint8_t*>(drawn->pixels) + y * drawn->pitch;
            glyph.coverage.insert(glyph.coverage.end(), row, row + drawn->w);
        }
        SDL_FreeSurface(drawn);
        return glyph;
    }

private:
    TTF_Font* At(int size) {
        if (size != m_Size) Ttf().TTF_SetFontSize(m_Font.get(), m_Size = size);
        return m_Font.get();
    }

    /// The spaces keep overhanging strokes out of the result.
    float Shaped(const std::u16string& text) {
        const std::u16string padded = u' ' + text + u' ';
        int width = 0;
        Ttf().TTF_SizeUNICODE(At(kMeasuringSize), reinterpret_cast<const Uint16*>(padded.c_str()), &width, nullptr);
        return static_cast<float>(width) / kMeasuringSize;
    }

    std::unique_ptr<TTF_Font, decltype(&::TTF_CloseFont)> m_Font{nullptr, Ttf().TTF_CloseFont};
    int m_Size = kMeasuringSize;
    std::unordered_map<char32_t, float> m_Advances;
    std::unordered_map<uint32_t, float> m_Kernings;
};

/// Letters and digits, as opposed to dashes, quotation marks and ellipses, which East Asian type draws its own way.
bool IsAlphabetic(char32_t character) {
    return character < 0x2000;
}

}  // namespace

struct Fonts::Faces {
    std::map<std::pair<Script, bool>, Face> open;
    std::map<std::tuple<const Face*, int, char32_t>, Glyph> glyphs;

    Face& Open(Script script, bool bold) { return open.try_emplace({script, bold}, script, bold).first->second; }

    Face& For(char32_t character, const Typeface& typeface) {
        const bool western = typeface.script == Script::Western;
        const Script eastern = western ? Script::SimplifiedChinese : typeface.script;
        const bool westernFirst = western || IsAlphabetic(character);
        Face& first = Open(westernFirst ? Script::Western : eastern, typeface.bold);
        return first.Has(character) ? first : Open(westernFirst ? eastern : Script::Western, typeface.bold);
    }
};

Fonts::Fonts() : m_Faces(std::make_unique<Faces>()) {
    if (Ttf().IsComplete()) Ttf().TTF_Init();
}

Fonts::~Fonts() {
    m_Faces.reset();
    if (Ttf().IsComplete()) Ttf().TTF_Quit();
}

float Fonts::Advance(char32_t character, char32_t previous, const Typeface& typeface) {
    if (character < U' ') return 0;
    Face& face = m_Faces->For(character, typeface);
    const bool kerned = previous > U' ' && IsAlphabetic(previous) && IsAlphabetic(character);
    return (face.Advance(character) + (kerned ? face.Kerning(previous, character) : 0)) * typeface.size;
}

bool Fonts::HasGlyph(char32_t character, const Typeface& typeface) {
    return m_Faces->For(character, typeface).Has(character);
}

const Glyph& Fonts::Rasterize(char32_t character, const Typeface& typeface) {
    if (m_Faces->glyphs.size() > kMostGlyphs) m_Faces->glyphs.clear();
    Face& face = m_Faces->For(character, typeface);
    const int pixels = std::clamp(static_cast<int>(std::lround(typeface.size)), 1, kLargestSize);
    auto [known, isNew] = m_Faces->glyphs.try_emplace({&face, pixels, character});
    if (isNew) known->second = face.Rasterize(character, pixels);
    return known->second;
}

std::jthread LoadTextLibraryAhead() {
    return std::jthread([] { SdlTtf::Get(); });
}
