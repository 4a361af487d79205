#include "platform/render/image.h"

#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

#include "platform/render/sdl.h"

namespace {

std::optional<Image> Read(SDL_RWops* source) {
    if (!source) return std::nullopt;
    const SdlPtr<SDL_Surface> surface(IMG_Load_RW(source, SDL_TRUE));
    if (!surface) return std::nullopt;
    Image image = ImageFromSurface(*surface);
    if (image.Empty()) return std::nullopt;
    return image;
}

}  // namespace

Image::Image(int width, int height, Pixel fill)
    : m_Width(std::max(width, 0)),
      m_Height(std::max(height, 0)),
      m_Pixels(static_cast<std::size_t>(m_Width) * m_Height, fill) {}

std::optional<Image> Image::Decode(std::string_view bytes) {
    return Read(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

std::optional<Image> Image::Load(const std::string& path) {
    return Read(SDL_RWFromFile(path.c_str(), "rb"));
}

bool Image::SavePng(const std::string& path) const {
    if (Empty()) return false;
    // SDL wants writable pixels for any surface, but saving only reads them.
    const SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(m_Pixels.data()), m_Width, m_Height, 32, m_Width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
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
