/*
 * Draws a transformed texture on the processor: the inverse matrix takes each pixel of the area
 * back to a point in the texture, and the four texels around that point are blended. The result
 * texture is kept between calls and grows on either axis when an area needs more.
 */
#include "platform/render/warp.h"

#include <SDL.h>

#include <glm/matrix.hpp>

namespace {

/// A software texture's own pixels, while this lives.
class Texels {
public:
    explicit Texels(SDL_Texture* texture) : m_Texture(texture) {
        SDL_LockTexture(texture, nullptr, &m_Memory, &m_Pitch);
    }
    ~Texels() { SDL_UnlockTexture(m_Texture); }
    Texels(const Texels&) = delete;

    Uint32* Row(int y) const { return static_cast<Uint32*>(m_Memory) + y * (m_Pitch / 4); }

private:
    SDL_Texture* m_Texture;
    void* m_Memory = nullptr;
    int m_Pitch = 0;
};

/// Blends two pixels, two channels at a time; `share` is that of `b`, in 256ths.
Uint32 Mix(Uint32 a, Uint32 b, Uint32 share) {
    constexpr Uint32 kEven = 0x00ff00ff;
    // Taking every other byte leaves eight free bits above each channel, enough for a product of
    // at most 255 * 256. Going from 0 to 255 with a share of 64 gives 16320, which is 63 after the
    // shift.
    const auto mix = [share](Uint32 from, Uint32 to) { return (from & kEven) * (256 - share) + (to & kEven) * share; };
    return (mix(a, b) >> 8 & kEven) | (mix(a >> 8, b >> 8) & ~kEven);
}

Uint32 Sample(const Texels& texels, glm::ivec2 size, glm::vec2 point) {
    // Texel centres lie at halves, hence the shift by 0.5. An x of 2.75 becomes 576 in 256ths:
    // texel 2, with a share of 64 for texel 3. At the borders the edge texel is repeated.
    const glm::ivec2 fixed = glm::max(point - 0.5f, 0.f) * 256.f;
    const glm::ivec2 first = fixed >> 8, second = glm::min(first + 1, size - 1), share = fixed & 255;
    const Uint32 *above = texels.Row(first.y), *below = texels.Row(second.y);
    return Mix(Mix(above[first.x], above[second.x], share.x), Mix(below[first.x], below[second.x], share.x), share.y);
}

}  // namespace

SDL_Texture* Warp::Apply(SDL_Renderer& renderer, const Texture& texture, const Rect& source,
                         const glm::mat3& texelToScreen, const SDL_Rect& area) {
    if (const glm::ivec2 size = glm::max(m_Size, {area.w, area.h}); size != m_Size) {
        m_Size = size;
        m_Result.reset(
            SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, size.x, size.y));
    }
    if (!m_Result) return nullptr;
    // In double precision, or neighbouring tiles would disagree about the pixels on their border.
    const glm::dmat3 screenToTexel = glm::inverse(glm::dmat3(texelToScreen));
    const Texels from(texture.handle.get()), to(m_Result.get());
    for (int y = 0; y < area.h; ++y) {
        glm::dvec3 texel = screenToTexel * glm::dvec3(area.x + 0.5, area.y + y + 0.5, 1);
        Uint32* row = to.Row(y);
        // One pixel to the right adds the matrix's first column, which saves a full multiplication
        // for each pixel.
        for (int x = 0; x < area.w; ++x, texel += screenToTexel[0]) {
            const glm::vec2 point = glm::dvec2(texel) / texel.z;
            // Pixels outside the source are written as clear, because the texture may still hold
            // those of an earlier call.
            row[x] = source.Contains(point) ? Sample(from, texture.size, point) : 0;
        }
    }
    return m_Result.get();
}
