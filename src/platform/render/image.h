/// A picture in memory: a screenshot, a video frame, a glyph, a piece of rasterised art.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

/// Straight (not premultiplied) alpha, in the byte order of RGBA32.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

/// Rows run from the top, without padding.
class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    /// The widest and the tallest bitmap that the game draws: a larger one would fill the art's whole memory budget.
    static constexpr std::uint32_t kLargestSide = 4096;

    static bool IsPng(std::string_view bytes) { return bytes.starts_with("\x89PNG"); }
    /// The width and height in a PNG's header, read before anything is decoded; nothing if it has no header.
    static std::optional<std::pair<std::uint32_t, std::uint32_t>> PngSize(std::string_view bytes);
    /// Decodes the bytes of a PNG or SVG file; nothing if they are damaged, or a PNG larger than `kLargestSide`.
    static std::optional<Image> Decode(std::string_view bytes);
    static std::optional<Image> Load(const std::string& path);
    [[nodiscard]] bool SavePng(const std::string& path) const;
    /// The bytes of a PNG file without alpha; nothing if the picture is empty.
    std::optional<std::string> EncodeOpaquePng() const;

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    bool Empty() const { return m_Pixels.empty(); }

    Pixel At(int x, int y) const { return m_Pixels.at(Index(x, y)); }
    std::span<const Pixel> Pixels() const { return m_Pixels; }

    void Set(int x, int y, Pixel pixel) { Edit()[Index(x, y)] = pixel; }
    /// The pixels for writing. Ask again for each change, so that the renderer notices it.
    std::span<Pixel> Edit();
    /// Differs after every change.
    unsigned Revision() const { return m_Revision.count; }

    /// Gives clear pixels the colour of a visible neighbour, so that smooth scaling draws no dark fringe.
    void BleedEdges();

private:
    /// Counts being assigned to as a change too.
    struct Changes {
        unsigned count = 0;
        Changes() = default;
        Changes(const Changes&) {}
        Changes& operator=(const Changes&) {
            ++count;
            return *this;
        }
    };

    std::size_t Index(int x, int y) const;

    int m_Width = 0;
    int m_Height = 0;
    std::vector<Pixel> m_Pixels;
    Changes m_Revision;
};

/// Opens the library that reads and saves pictures on a thread of its own, so that it is open by the time the first
/// art is read. The thread ends with its handle.
std::jthread LoadPictureLibraryAhead();
