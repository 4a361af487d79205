#include "platform/render/texture.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include <glm/common.hpp>

#include "platform/render/image.h"

Texture::Texture(SDL_Renderer& renderer, const Image& image) {
    const glm::ivec2 whole(image.Width(), image.Height());
    std::span<const Pixel> pixels = image.Pixels();
    glm::ivec2 first = whole, last(-1);
    const auto visible = [](Pixel pixel) { return pixel.a != 0; };
    for (int y = 0; y < whole.y; ++y) {
        const std::span row = pixels.subspan(y * whole.x, whole.x);
        const auto left = std::ranges::find_if(row, visible);
        if (left == row.end()) continue;
        first = glm::min(first, {left - row.begin(), y});
        last = glm::max(last, {row.rend() - std::find_if(row.rbegin(), row.rend(), visible) - 1, y});
    }
    if (last.y < 0) return;

    // One clear pixel stays on each side, for smooth edges.
    corner = glm::max(first - 1, 0);
    size = glm::min(last + 2, whole) - corner;
    opaque = std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
    // Only an image with clear parts is copied, to be bled; a video's frames never are.
    std::optional<Image> bled;
    if (!opaque) {
        bled.emplace(image);
        bled->BleedEdges();
        pixels = bled->Pixels();
    }

    // The software renderer's fast blitters need this format.
    handle.reset(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, size.x, size.y));
    void* memory = nullptr;
    int pitch = 0;
    if (!handle || SDL_LockTexture(handle.get(), nullptr, &memory, &pitch) != 0) return;
    SDL_ConvertPixels(size.x, size.y, SDL_PIXELFORMAT_RGBA32, &pixels[corner.y * whole.x + corner.x],
                      whole.x * sizeof(Pixel), SDL_PIXELFORMAT_ARGB8888, memory, pitch);
    SDL_UnlockTexture(handle.get());
    SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
}
