/*
 * Builds a text's picture as coverage first and colour last. Glyphs are rasterized at their final
 * pixel size and stamped into one buffer with a margin all round; a thickened copy of it becomes
 * the outline, and the two are blended pixel by pixel. Layout positions stay in canvas units until
 * they are multiplied by `pixelsPerUnit`.
 */
#include "platform/ui/text_image.h"

#include <algorithm>
#include <cmath>

namespace {

/// How far the baseline lies below the middle of a line, in font sizes.
constexpr float kBaseline = 0.37f;
constexpr float kOverhang = 0.2f;

/// How much of each pixel is inked.
struct Coverage {
    // Must stay ahead of `values`, whose initializer reads it.
    glm::ivec2 size;
    std::vector<uint8_t> values = std::vector<uint8_t>(size.x * size.y);

    void Stamp(const std::vector<uint8_t>& source, glm::ivec2 sourceSize, glm::ivec2 corner, float strength = 1) {
        // Clips the source to this buffer: a corner at -3 starts reading at the source's column or
        // row 3.
        const glm::ivec2 first = glm::max(-corner, 0), limit = glm::min(sourceSize, size - corner);
        const int weight = strength * 256;
        for (int y = first.y; y < limit.y; ++y) {
            for (int x = first.x; x < limit.x; ++x) {
                uint8_t& value = values[(corner.y + y) * size.x + corner.x + x];
                // Full strength is 256, which leaves 255 at 255. Taking the larger value, not the
                // sum, keeps overlapping stamps from overflowing.
                value = std::max<uint8_t>(value, source[y * sourceSize.x + x] * weight >> 8);
            }
        }
    }

    Coverage Thickened(float radius) const {
        // The copy is no larger than the original, so ink spread past its edge is lost;
        // TextInk::Margin() leaves the room.
        Coverage thick{size};
        const int reach = std::ceil(radius);
        for (int y = -reach; y <= reach && radius > 0; ++y) {
            for (int x = -reach; x <= reach; ++x) {
                // Gives a soft rim: at a radius of 1.5, a pixel 1 away is stamped in full and one
                // 2 away at half strength.
                const float strength = std::min(radius + 1 - glm::length(Vec2(x, y)), 1.f);
                if (strength > 0) thick.Stamp(values, size, {x, y}, strength);
            }
        }
        return thick;
    }
};

}  // namespace

int TextInk::Margin() const {
    return std::ceil((outline + typeface.size * kOverhang) * pixelsPerUnit);
}

Image RasterizeText(const TextLayout& layout, const TextInk& ink) {
    Typeface inPixels = ink.typeface;
    inPixels.size *= ink.pixelsPerUnit;
    const float lineHeight = layout.size.y / layout.lines;

    Coverage letters{glm::ivec2(glm::ceil(layout.size * ink.pixelsPerUnit)) + 2 * ink.Margin()};
    for (const PlacedCharacter& placed : layout.characters) {
        // Characters come in text order, so all the later ones are past the limit too.
        if (placed.index >= ink.limit) break;
        // Kerning is part of the character's room, and moves the character itself.
        const Vec2 pen(placed.right - Use<Fonts>().Advance(placed.character, 0, ink.typeface),
                       (placed.line + 0.5f) * lineHeight + kBaseline * ink.typeface.size);
        const Glyph& glyph = Use<Fonts>().Rasterize(placed.character, inPixels);
        letters.Stamp(glyph.coverage, glyph.size,
                      glm::ivec2(glm::round(pen * ink.pixelsPerUnit)) + glyph.offset + ink.Margin());
    }

    const Coverage outline = letters.Thickened(ink.outline * ink.pixelsPerUnit);
    // Clear pixels get this colour as well, so without an outline the whole image is white.
    const Vec3 edge = ink.outline > 0 ? Vec3(ink.outlineColor) : Vec3(1);
    Image image(letters.size.x, letters.size.y);
    for (std::size_t i = 0; Pixel & pixel : image.Edit()) {
        const float over = letters.values[i] / 255.f, under = outline.values[i] / 255.f * ink.outlineColor.a;
        const float alpha = over + under * (1 - over);
        // Dividing by `alpha` undoes the blend's weighting, as the pixel stores colour and alpha
        // apart. Letter and outline both at 0.5 give an alpha of 0.75 and a colour two thirds
        // white. Adding 0.5 rounds to the nearest byte.
        const glm::u8vec4 bytes = Color(alpha > 0 ? Lerp(edge, Vec3(1), over / alpha) : edge, alpha) * 255.f + 0.5f;
        pixel = {bytes.r, bytes.g, bytes.b, bytes.a};
        ++i;
    }
    return image;
}
