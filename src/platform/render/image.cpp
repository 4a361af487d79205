#include "platform/render/image.h"

#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

#include "platform/render/sdl.h"
#include "platform/storage/files.h"
#include "platform/storage/late_library.h"

namespace {

/// SDL2_image, with the readers of formats that the game never uses, opened when the first picture is read or saved.
class SdlImage {
    void* Find(const char* name) {
        // The name under which every release of SDL2_image 2 is installed.
        static const LateLibrary library("libSDL2_image-2.0.so.0", "Pictures cannot be read");
        return library.Find(name);
    }

public:
    static const SdlImage& Get() {
        static const SdlImage loaded;
        return loaded;
    }

    LATE_FUNCTION(IMG_Load_RW);
    LATE_FUNCTION(IMG_SavePNG);
    LATE_FUNCTION(IMG_SavePNG_RW);
};

/// Whether a PNG's chunks lead to its closing one. The decoder does not notice where the bytes end, and on a file that
/// is cut short it may never return.
bool IsWholePng(std::string_view bytes) {
    // A chunk is its body's length, its name, its body and a checksum; all but the body take four bytes.
    constexpr std::size_t kSignatureSize = 8, kFieldSize = 4, kFrameSize = 3 * kFieldSize;
    for (std::size_t at = kSignatureSize; at + kFrameSize <= bytes.size();) {
        if (bytes.substr(at + kFieldSize, kFieldSize) == "IEND") return true;
        std::size_t length = 0;
        for (const char byte : bytes.substr(at, kFieldSize)) length = length << 8 | static_cast<std::uint8_t>(byte);
        at += kFrameSize + length;
    }
    return false;
}

/// SDL wants writable pixels for any surface, but saving only reads them.
SdlPtr<SDL_Surface> SurfaceToSave(const Image& image) {
    return SdlPtr<SDL_Surface>(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.Pixels().data()), image.Width(), image.Height(), 32,
                                           image.Width() * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
}

}  // namespace

Image::Image(int width, int height, Pixel fill)
    : m_Width(std::max(width, 0)),
      m_Height(std::max(height, 0)),
      m_Pixels(static_cast<std::size_t>(m_Width) * m_Height, fill) {}

std::optional<std::pair<std::uint32_t, std::uint32_t>> Image::PngSize(std::string_view bytes) {
    // The signature, then the header chunk's length and name, then its body: the width and the height, big-endian.
    constexpr std::size_t kWidthAt = 16, kFieldSize = 4;
    if (!IsPng(bytes) || bytes.size() < kWidthAt + 2 * kFieldSize || bytes.substr(12, kFieldSize) != "IHDR")
        return std::nullopt;
    const auto field = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (const char byte : bytes.substr(at, kFieldSize)) value = value << 8 | static_cast<std::uint8_t>(byte);
        return value;
    };
    return std::pair(field(kWidthAt), field(kWidthAt + kFieldSize));
}

std::optional<Image> Image::Decode(std::string_view bytes) {
    if (bytes.empty() || (IsPng(bytes) && !IsWholePng(bytes))) return std::nullopt;
    if (IsPng(bytes)) {
        const auto size = PngSize(bytes);
        if (!size || size->first > kLargestSide || size->second > kLargestSide) return std::nullopt;
    }
    const auto load = SdlImage::Get().IMG_Load_RW;
    if (!load) return std::nullopt;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const SdlPtr<SDL_Surface> surface(load(source, SDL_TRUE));
    Image image = surface ? ImageFromSurface(*surface) : Image();
    if (image.Empty()) return std::nullopt;
    return image;
}

std::optional<Image> Image::Load(const std::string& path) {
    return Decode(ReadWholeFile(path).value_or(""));
}

bool Image::SavePng(const std::string& path) const {
    const auto save = SdlImage::Get().IMG_SavePNG;
    if (Empty() || !save) return false;
    const SdlPtr<SDL_Surface> surface = SurfaceToSave(*this);
    return surface && save(surface.get(), path.c_str()) == 0;
}

std::optional<std::string> Image::EncodeOpaquePng() const {
    const auto save = SdlImage::Get().IMG_SavePNG_RW;
    if (Empty() || !save) return std::nullopt;
    const SdlPtr<SDL_Surface> opaque(SDL_ConvertSurfaceFormat(SurfaceToSave(*this).get(), SDL_PIXELFORMAT_RGB24, 0));
    // Room for the headers, and for pixels that do not compress at all.
    std::string bytes(1024 + m_Pixels.size() * 5, '\0');
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return std::nullopt;
    const bool encoded = opaque && save(opaque.get(), stream, SDL_FALSE) == 0;
    bytes.resize(SDL_RWtell(stream));
    SDL_RWclose(stream);
    return encoded ? std::optional(std::move(bytes)) : std::nullopt;
}

std::span<Pixel> Image::Edit() {
    ++m_Revision.count;
    return m_Pixels;
}

void Image::BleedEdges() {
    const std::span<Pixel> pixels = Edit();
    const auto bleed = [](Pixel from, Pixel& to) {
        if (to.a == 0) to = {from.r, from.g, from.b, 0};
    };
    for (int y = 0; y < m_Height; ++y) {
        for (int x = 0; x < m_Width; ++x) {
            const Pixel pixel = pixels[y * m_Width + x];
            if (pixel.a == 0) continue;
            for (int row = std::max(y - 1, 0); row <= std::min(y + 1, m_Height - 1); ++row) {
                for (int column = std::max(x - 1, 0); column <= std::min(x + 1, m_Width - 1); ++column) {
                    bleed(pixel, pixels[row * m_Width + column]);
                }
            }
        }
    }
}

std::size_t Image::Index(int x, int y) const {
    if (x < 0 || x >= m_Width || y < 0 || y >= m_Height) throw std::out_of_range("pixel outside its image");
    return static_cast<std::size_t>(y) * m_Width + x;
}

std::jthread LoadPictureLibraryAhead() {
    return std::jthread([] { SdlImage::Get(); });
}
