/// A named picture from the content's art/ folders: an SVG, drawn sharp at any size, or a PNG.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/render/image.h"
#include "platform/render/rect.h"

class Art {
public:
    static constexpr float kPixelsPerUnit = 100;

    /// The art of that name ("kyo/body"), which lives for the run. An unknown name or a damaged file is reported as a
    /// content fault and gives null.
    static const Art* Find(std::string_view name);
    /// Reads the bytes of an SVG or PNG file; nothing if they are damaged.
    static std::optional<Art> Parse(std::string bytes);

    /// In the art's own pixels, y up, with the pivot at (0, 0). An SVG's pivot is its origin, a PNG's its centre.
    Rect Bounds() const { return m_Bounds; }
    Rect WorldBounds() const { return m_Bounds.Scaled(glm::vec2(1 / kPixelsPerUnit)); }
    glm::vec2 Size() const { return m_Bounds.Size(); }

    /// The size to rasterise at, for showing the whole art at `shown` pixels.
    glm::ivec2 RasterSize(glm::vec2 shown) const;
    /// The `size` pixels from `corner` (top left) of the whole art at `rasterSize`.
    Image Rasterize(glm::ivec2 rasterSize, glm::ivec2 corner, glm::ivec2 size) const;

private:
    bool IsVector() const { return m_Bitmap.Empty(); }

    Rect m_Bounds;
    std::string m_Svg;
    std::size_t m_RootTagEnd = 0;
    bool m_HasStrokes = false;
    Image m_Bitmap;
};
