/// Turns draw lists into pixels, on a window or in memory alike.
#pragma once

#include <array>
#include <span>

#include "platform/render/draw_list.h"
#include "platform/render/image.h"
#include "platform/render/texture_cache.h"
#include "platform/render/warp.h"

class Painter {
public:
    /// Paints in memory, with no display.
    explicit Painter(glm::ivec2 size);
    explicit Painter(SdlPtr<SDL_Renderer> renderer);
    ~Painter();

    glm::ivec2 Size() const;

    /// Starts a picture, all black.
    void BeginFrame();
    /// With a `blur`, detail smaller than about that many pixels is lost, and what was in the viewport is replaced.
    void Paint(const DrawList& list, float blur = 0);
    /// The picture so far.
    Image Read();
    /// Shows the picture, if there is a window.
    void EndFrame();
    /// How many pictures have been finished.
    int FramesEnded() const { return m_FramesEnded; }
    /// What the art rasterised for the pictures costs, and keeps within its budget.
    std::size_t ArtBytes() const { return m_Textures.ArtBytes(); }

private:
    void PaintQuads(std::span<const ScreenQuad> quads);
    void PaintFill(const ScreenQuad& quad);
    void PaintImage(const ScreenQuad& quad);
    void PaintArt(const ScreenQuad& quad);
    /// Paints `area` of a picture of `size` pixels, from a texture whose image lies at `offset` in it.
    void PaintPiece(const ScreenQuad& quad, glm::vec2 size, Rect area, const Texture& texture, glm::ivec2 offset);
    void PaintBlurred(const DrawList& list, float blur);

    SdlPtr<SDL_Surface> m_Surface;
    SdlPtr<SDL_Renderer> m_Renderer;
    TextureCache m_Textures;
    Warp m_Warp;
    /// For blurring: the picture, and copies of it, each half the size of the one before.
    std::array<SdlPtr<SDL_Texture>, 7> m_Halvings;
    glm::ivec2 m_HalvingsSize{0};
    int m_FramesEnded = 0;
};
