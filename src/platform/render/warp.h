/// SDL's software renderer turns textures without filtering them, and only to whole pixels, which leaves a robot's
/// limbs ragged. This does the turning for it, as a graphics card would.
#pragma once

#include <glm/mat3x3.hpp>

#include "platform/render/rect.h"
#include "platform/render/texture.h"

struct SDL_Rect;

class Warp {
public:
    /// A texture whose top left corner holds what the screen shows in `area`, once `texelToScreen` has placed the
    /// `source` part of `texture`. It is good until the next call.
    SDL_Texture* Apply(SDL_Renderer& renderer, const Texture& texture, const Rect& source,
                       const glm::mat3& texelToScreen, const SDL_Rect& area);

private:
    SdlPtr<SDL_Texture> m_Result;
    glm::ivec2 m_Size{0};
};
