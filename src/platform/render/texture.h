/// An image as the painter keeps it, ready to draw.
#pragma once

#include <glm/vec2.hpp>

#include "platform/render/sdl.h"

struct Texture {
    SdlPtr<SDL_Texture> handle;  ///< Null when there is nothing to see.
    glm::ivec2 corner{0};        ///< Where it starts in the image, whose clear margins are left out.
    glm::ivec2 size{0};
    bool opaque = false;

    Texture() = default;
    Texture(SDL_Renderer& renderer, const Image& image);

    std::size_t Bytes() const { return 4 * static_cast<std::size_t>(size.x) * size.y; }
};
