#include "platform/render/art.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "platform/content/content.h"
#include "platform/scene/service.h"
#include "platform/storage/files.h"
#include "platform/storage/xml_element.h"

namespace {

constexpr float kLargestRaster = 65536;
/// A stroke has one width for both axes, so art with strokes is rasterised in proportion and stretched afterwards.
/// This is how far its narrow axis may then be shrunk.
constexpr float kMostShrinking = 3;

/// The value of an attribute of `tag`, ready for reading numbers from.
std::istringstream Attribute(std::string_view tag, std::string_view name) {
    for (size_t at = tag.find(name); at != tag.npos; at = tag.find(name, at + 1)) {
        if (!std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        const size_t open = tag.find_first_of("\"'", at);
        if (open == tag.npos) break;
        std::string value(tag.substr(open + 1, tag.find(tag[open], open + 1) - open - 1));
        std::ranges::replace(value, ',', ' ');
        return std::istringstream(value);
    }
    return {};
}

std::optional<Rect> ViewBox(std::string_view rootTag) {
    glm::vec2 corner{0}, size{0};
    const bool read = (Attribute(rootTag, "viewBox") >> corner.x >> corner.y >> size.x >> size.y) ||
                      ((Attribute(rootTag, "width") >> size.x) && (Attribute(rootTag, "height") >> size.y));
    const Rect box{{corner.x, -corner.y - size.y}, {corner.x + size.x, -corner.y}};
    return read && !box.Empty() ? std::optional(box) : std::nullopt;
}

/// The rasteriser takes a gradient's `y2="1"` for one pixel rather than the whole shape, but gets `y2="100%"` right.
void WriteGradientsInPercent(std::string& svg) {
    for (size_t tag = svg.find("Gradient "); tag != svg.npos; tag = svg.find("Gradient ", tag + 1)) {
        const auto text = [&] { return std::string_view(svg).substr(tag, svg.find('>', tag) - tag); };
        if (text().find("userSpaceOnUse") != svg.npos) continue;
        for (const char* name : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
            std::istringstream value = Attribute(text(), name);
            float fraction = 0;
            // Of repeated attributes the last one counts.
            if (value >> fraction && value.eof()) {
                svg.insert(tag + text().find_last_not_of('/') + 1, fmt::format(R"( {}="{}%")", name, fraction * 100));
            }
        }
    }
}

std::optional<Art> Load(std::string_view name) {
    const std::string path = Content::FindFile("art", name, {".svg", ".png"});
    if (path.empty()) {
        ReportFault("unknown art \"{}\"", name);
        return std::nullopt;
    }
    const std::string bytes = ReadWholeFile(path).value_or("");
    if (const auto size = Image::PngSize(bytes);
        size && (size->first > Image::kLargestSide || size->second > Image::kLargestSide)) {
        ReportFault("the image {} is too large: {} × {}, where the game draws at most {} × {}", path, size->first,
                    size->second, Image::kLargestSide, Image::kLargestSide);
        return std::nullopt;
    }
    std::optional<Art> art = Art::Parse(bytes);
    if (!art) ReportFault("the image {} is damaged", path);
    return art;
}

struct ArtLibrary : Service {
    std::map<std::string, std::optional<Art>, std::less<>> byName;
};

}  // namespace

const Art* Art::Find(std::string_view name) {
    auto& known = Use<ArtLibrary>().byName;
    auto entry = known.find(name);
    if (entry == known.end()) entry = known.emplace(name, Load(name)).first;
    return entry->second ? &*entry->second : nullptr;
}

std::optional<Art> Art::Parse(std::string bytes) {
    Art art;
    if (Image::IsPng(bytes)) {
        std::optional<Image> bitmap = Image::Decode(bytes);
        if (!bitmap) return std::nullopt;
        art.m_Bounds = Rect::Centered({0, 0}, {bitmap->Width(), bitmap->Height()});
        art.m_Bitmap = std::move(*bitmap);
        return art;
    }
    // The rasteriser draws what it can of a damaged file, and never complains.
    if (!XmlElement::Parse(bytes)) return std::nullopt;
    const size_t root = bytes.find("<svg");
    const size_t rootEnd = bytes.find('>', root);
    if (rootEnd == bytes.npos || bytes.find("</svg>", rootEnd) == bytes.npos) return std::nullopt;
    const std::optional<Rect> box = ViewBox(std::string_view(bytes).substr(root, rootEnd - root));
    if (!box) return std::nullopt;
    art.m_Bounds = *box;
    art.m_Svg = bytes.substr(root);
    WriteGradientsInPercent(art.m_Svg);
    art.m_RootTagEnd = rootEnd - root;
    art.m_HasStrokes = bytes.find("stroke") != bytes.npos;
    return art;
}

glm::ivec2 Art::RasterSize(glm::vec2 shown) const {
    if (!IsVector()) return Size();
    if (m_HasStrokes) {
        const glm::vec2 scale = shown / Size();
        const auto [narrow, wide] = std::minmax(scale.x, scale.y);
        shown = Size() * std::min(wide, narrow * kMostShrinking);
    }
    // Rounding up makes neighbours overlap rather than leave a gap; the allowance absorbs the projection's noise.
    return glm::clamp(glm::ceil(shown - 0.03f), 1.f, kLargestRaster);
}

Image Art::Rasterize(glm::ivec2 rasterSize, glm::ivec2 corner, glm::ivec2 size) const {
    if (!IsVector()) {
        Image piece(size.x, size.y);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                piece.Set(x, y, m_Bitmap.At(corner.x + x, corner.y + y));
            }
        }
        return piece;
    }
    // Of repeated attributes the last one counts, so these aim the document at just the wanted piece.
    const glm::dvec2 pixel = glm::dvec2(Size()) / glm::dvec2(rasterSize);
    const std::string aim = fmt::format(
        R"( width="{}" height="{}" viewBox="{:f} {:f} {:f} {:f}" preserveAspectRatio="none")", size.x, size.y,
        m_Bounds.min.x + corner.x * pixel.x, -m_Bounds.max.y + corner.y * pixel.y, size.x * pixel.x, size.y * pixel.y);
    return Image::Decode(std::string(m_Svg).insert(m_RootTagEnd, aim)).value_or(Image(size.x, size.y));
}
