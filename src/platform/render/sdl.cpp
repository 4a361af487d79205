/*
 * Frees each kind of SDL object with its own call, and copies surfaces into images by way of one
 * RGBA format.
 */
#include "platform/render/sdl.h"

#include <SDL.h>

#include <algorithm>

#include "platform/render/image.h"

void SdlDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}
void SdlDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}
void SdlDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}
void SdlDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

Image ImageFromSurface(SDL_Surface& surface) {
    const SdlPtr<SDL_Surface> rgba(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    // A failed conversion gives a default image, not an error.
    if (!rgba) return {};
    Image image(rgba->w, rgba->h);
    const auto* row = static_cast<const Pixel*>(rgba->pixels);
    // Surface rows may be padded, while the image's are packed, so the source moves on by the
    // pitch: 16 bytes are 4 pixels, even for a width of 3.
    for (auto out = image.Edit().begin(); out != image.Edit().end(); row += rgba->pitch / sizeof(Pixel)) {
        out = std::copy_n(row, rgba->w, out);
    }
    return image;
}
