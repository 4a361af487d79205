/*
 * Walks a draw list in order and turns each quad into SDL calls, as a fill, an image, or art cut
 * into cached raster tiles. PaintImage and PaintArt both end in PaintPiece, which chooses between
 * a straight copy, a software warp and triangles. PaintBlurred runs the same PaintQuads into a
 * texture first. A frame is BeginFrame, any number of Paint calls, then EndFrame; Read belongs
 * before EndFrame, because SDL does not keep the picture once it is presented.
 */
#include "platform/render/painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "platform/render/art.h"

namespace {

/// A quad is upright when its sides stray less than this many pixels from the screen's axes.
constexpr float kUprightWithin = 0.2f;

SdlPtr<SDL_Renderer> SoftwareRenderer(SDL_Surface* surface) {
    // A missing surface and a failed renderer end in the same exception, so a painter in memory
    // never exists without a renderer.
    SdlPtr<SDL_Renderer> renderer(surface ? SDL_CreateSoftwareRenderer(surface) : nullptr);
    if (!renderer) throw std::runtime_error(std::string("cannot paint in memory: ") + SDL_GetError());
    return renderer;
}

SDL_Color ToSdl(Color color) {
    // The half rounds to the nearest byte, so 0.5 becomes 128, and the clamp keeps values beyond
    // the range from wrapping.
    const auto byte = [](float value) { return static_cast<Uint8>(std::clamp(value, 0.f, 1.f) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

SDL_BlendMode ToSdl(Blend blend, bool opaque) {
    if (blend == Blend::Add) return SDL_BLENDMODE_ADD;
    if (blend == Blend::Multiply) return SDL_BLENDMODE_MOD;
    // Without blending, SDL need not read what lies underneath, which is why opacity is worked out
    // wherever it can be.
    return opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

glm::vec2 Round(glm::vec2 point) {
    // Rounds halves upwards on both sides of zero, so that a shared edge lands on the same pixel
    // wherever it lies.
    return glm::floor(point + 0.5f);
}

/// Rounds the edges, not the size, so that rectangles that touch still do.
SDL_Rect ToSdl(const Rect& rect) {
    // Sides at 0.4 and 10.6 become 0 and 11, and a neighbour that begins at 10.6 begins at 11 too.
    const glm::ivec2 min = Round(rect.min), max = Round(rect.max);
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

/// The sides of the whole picture on screen.
std::pair<glm::vec2, glm::vec2> Sides(const ScreenQuad& quad) {
    const glm::vec2 centre = quad.part.Centre();
    // Measured across the middle of the shown part, then divided by that part's share: half a
    // picture that covers 100 pixels gives a whole side of 200.
    const auto side = [&](glm::vec2 half) { return quad.PointAt(centre + half) - quad.PointAt(centre - half); };
    const glm::vec2 size = quad.part.Size();
    return {side({size.x / 2, 0}) / size.x, side({0, size.y / 2}) / size.y};
}

/// Whether it is a rectangle along the screen's axes, and not upside down. It may be mirrored.
bool IsUpright(const ScreenQuad& quad) {
    const glm::vec2 topLeft = quad.PointAt(quad.part.min), bottomRight = quad.PointAt(quad.part.max);
    const glm::vec2 topRight = quad.PointAt({quad.part.max.x, quad.part.min.y});
    const glm::vec2 bottomLeft = quad.PointAt({quad.part.min.x, quad.part.max.y});
    // Only y is checked for order, which is what lets mirrored quads through. Comparing the other
    // two corners rules out turned and slanted ones.
    return topLeft.y < bottomRight.y && glm::distance(topRight, {bottomRight.x, topLeft.y}) < kUprightWithin &&
           glm::distance(bottomLeft, {topLeft.x, bottomRight.y}) < kUprightWithin;
}

/// In software, SDL stretches all of a picture before it clips it, however vast that makes it: a wide halo, say.
bool IsMostlyClipped(const Rect& area, const Rect& clip) {
    constexpr float kMostWaste = 4;
    // With a clip of 100 by 100 pixels, an area above 40,000 square pixels counts as mostly
    // clipped.
    return area.Size().x * area.Size().y > kMostWaste * clip.Size().x * clip.Size().y;
}

/// Mirrors the picture within the quad.
void Mirror(ScreenQuad& quad) {
    // Starting from the far side and running backwards puts fraction u where 1 - u was. The part
    // is flipped to match, 0 to 0.25 becoming 0.75 to 1, so the quad still covers the same pixels.
    quad.origin += quad.across;
    quad.across = -quad.across;
    quad.part = {{1 - quad.part.max.x, quad.part.min.y}, {1 - quad.part.min.x, quad.part.max.y}};
}

/// Lays an upright quad on whole pixels if it shows a whole picture at very nearly its `size`. Copying pixel for
/// pixel is both the sharpest and, in software, much the fastest way to draw.
void SnapToPixels(ScreenQuad& quad, glm::vec2 size) {
    const Rect shown{quad.PointAt({0, 0}), quad.PointAt({1, 1})};
    // A picture 64 pixels wide that would show at 65 is snapped back to 64. A mirrored one has a
    // negative width here, so it misfits by about 128 and is left alone.
    const glm::vec2 misfit = glm::abs(shown.Size() - size);
    if (quad.part != Rect::Unit() || misfit.x > 1.1f || misfit.y > 1.1f) return;
    quad.origin = {Round(shown.min), 1};
    quad.across = {size.x, 0, 0};
    quad.down = {0, size.y, 0};
}

void PaintTriangles(SDL_Renderer* renderer, SDL_Texture* texture, const ScreenQuad& quad, const Rect& fractions,
                    const Rect& source) {
    std::array<SDL_Vertex, 4> vertices;
    for (int i = 0; i < 4; ++i) {
        // Corners run top left, top right, bottom left, bottom right; the two triangles share the
        // diagonal from 1 to 2.
        const glm::vec2 corner(i % 2, i / 2);
        const glm::vec2 point = quad.PointAt(fractions.PointAt(corner)), uv = source.PointAt(corner);
        vertices[i] = {{point.x, point.y}, ToSdl(quad.color), {uv.x, uv.y}};
    }
    constexpr int kIndices[] = {0, 1, 2, 2, 1, 3};
    SDL_RenderGeometry(renderer, texture, vertices.data(), vertices.size(), kIndices, std::size(kIndices));
}

void Copy(SDL_Renderer* renderer, SDL_Texture* texture, Color tint, const SDL_Rect& from, const SDL_Rect& to) {
    const SDL_Color color = ToSdl(tint);
    // The tint stays on the texture, which other quads may share, so colour and alpha are both set
    // for each copy.
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopy(renderer, texture, &from, &to);
}

/// A splash, a video or a page that fills the screen with something opaque hides all that was drawn before it. Painting
/// only from the last of them gives the same picture, and spares the art underneath from being rasterised for nothing.
/// `isOpaque` tells whether a picture has no clear pixel at all.
template <class IsOpaque>
std::span<const ScreenQuad> Unhidden(std::span<const ScreenQuad> quads, glm::ivec2 screen, IsOpaque isOpaque) {
    const auto hidesAll = [&](const ScreenQuad& quad) {
        // Alpha is painted as a byte, and at 255 the colour is laid exactly as it is.
        if (quad.art || quad.blend != Blend::Normal || ToSdl(quad.color).a < 255 || !IsUpright(quad)) return false;
        const SDL_Rect area = ToSdl(quad.Covers(quad.part).Intersection(quad.clip));
        const bool coversAll = area.x <= 0 && area.y <= 0 && area.x + area.w >= screen.x && area.y + area.h >= screen.y;
        // The image is asked about last, since finding out may upload it.
        return coversAll && (!quad.image || isOpaque(quad));
    };
    const auto last = std::find_if(quads.rbegin(), quads.rend(), hidesAll);
    // The span keeps the hiding quad itself: if it is at index 3 of 5, `quads.rend() - last` is 4
    // and the span starts at 3.
    return last == quads.rend() ? quads : quads.subspan(quads.rend() - last - 1);
}

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

}  // namespace

// The surface, renderer and textures are built in the order the class declares them, as each needs
// the one before. They are destroyed in reverse, so textures go before their renderer and the
// renderer before its surface.
Painter::Painter(glm::ivec2 size)
    : m_Surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGB888)),
      m_Renderer(SoftwareRenderer(m_Surface.get())),
      m_Textures(*m_Renderer) {}

// The renderer must not be null, as the texture cache takes a reference to it at once.
Painter::Painter(SdlPtr<SDL_Renderer> renderer) : m_Renderer(std::move(renderer)), m_Textures(*m_Renderer) {}

Painter::~Painter() = default;

glm::ivec2 Painter::Size() const {
    glm::ivec2 size(0);
    SDL_GetRendererOutputSize(m_Renderer.get(), &size.x, &size.y);
    return size;
}

void Painter::BeginFrame() {
    SDL_SetRenderDrawColor(m_Renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(m_Renderer.get());
}

void Painter::Paint(const DrawList& list, float blur) {
    blur > 1 ? PaintBlurred(list, blur) : PaintQuads(list.Quads());
}

Image Painter::Read() {
    Image image(Size().x, Size().y);
    SDL_RenderReadPixels(m_Renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.Edit().data(),
                         image.Width() * sizeof(Pixel));
    return image;
}

void Painter::EndFrame() {
    SDL_RenderPresent(m_Renderer.get());
    m_Textures.EndFrame();
    ++m_FramesEnded;
}

void Painter::PaintQuads(std::span<const ScreenQuad> quads) {
    // Only pictures that are painted anyway are uploaded to learn whether they are opaque: those after the last one.
    const auto isOpaque = [this](const ScreenQuad& quad) { return m_Textures.TextureOf(quad.image).opaque; };
    for (const ScreenQuad& quad : Unhidden(quads, Size(), isOpaque)) {
        const SDL_Rect clip = ToSdl(quad.clip);
        // Nothing can show through an empty clip, so no texture or raster is asked for.
        if (SDL_RectEmpty(&clip)) continue;
        SDL_RenderSetClipRect(m_Renderer.get(), &clip);
        quad.art ? PaintArt(quad) : quad.image ? PaintImage(quad) : PaintFill(quad);
    }
    // The clip would otherwise outlast the list and cut later copies to the same target.
    SDL_RenderSetClipRect(m_Renderer.get(), nullptr);
}

void Painter::PaintFill(const ScreenQuad& quad) {
    SDL_SetRenderDrawBlendMode(m_Renderer.get(), ToSdl(quad.blend, quad.color.a >= 1));
    if (!IsUpright(quad)) return PaintTriangles(m_Renderer.get(), nullptr, quad, quad.part, {});
    const SDL_Color color = ToSdl(quad.color);
    // Cut to the clip before rounding, so a vast fill is reduced to what can be seen.
    const SDL_Rect area = ToSdl(quad.Covers(quad.part).Intersection(quad.clip));
    if (SDL_RectEmpty(&area)) return;
    SDL_SetRenderDrawColor(m_Renderer.get(), color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(m_Renderer.get(), &area);
}

void Painter::PaintImage(const ScreenQuad& shown) {
    ScreenQuad quad = shown;
    const glm::vec2 size(quad.image->Width(), quad.image->Height());
    // Snapping replaces both sides with ones along the axes, so a turned quad would lose its turn.
    if (IsUpright(quad)) SnapToPixels(quad, size);
    PaintPiece(quad, size, quad.part.Scaled(size), m_Textures.TextureOf(quad.image), {0, 0});
}

void Painter::PaintArt(const ScreenQuad& shown) {
    ScreenQuad quad = shown;
    const auto [across, down] = Sides(quad);
    const bool upright = IsUpright(quad);
    // The straight copy cannot flip, so an upright mirrored quad is turned back and given a
    // mirrored raster instead. A turned quad keeps its mirroring in its sides.
    const bool mirrored = upright && across.x < 0;
    if (mirrored) Mirror(quad);
    // A set `artScale` fixes the raster's size whatever the quad measures on screen; otherwise the
    // lengths of the sides decide.
    const glm::vec2 pixels =
        quad.artScale > 0 ? quad.art->Size() * quad.artScale : glm::vec2(glm::length(across), glm::length(down));
    Raster& raster = m_Textures.RasterFor(*quad.art, quad.art->RasterSize(pixels), mirrored);
    const glm::vec2 size = raster.size;
    if (upright) SnapToPixels(quad, size);

    const Rect wanted = quad.part.Scaled(size);
    const glm::ivec2 first = glm::max(glm::ivec2(wanted.min), 0) / Raster::kTileSize;
    // Taking 1 off before dividing makes the last index inclusive: with tiles of 256 pixels, say,
    // an edge at 512 ends in tile 1, not 2.
    const glm::ivec2 last = (glm::min(glm::ivec2(glm::ceil(wanted.max)), raster.size) - 1) / Raster::kTileSize;
    for (glm::ivec2 index = first; index.y <= last.y; ++index.y) {
        for (index.x = first.x; index.x <= last.x; ++index.x) {
            const glm::ivec2 corner = index * Raster::kTileSize;
            const Rect area = wanted.Intersection({corner, corner + Raster::kTileSize});
            const Rect covered = quad.Covers(area.Scaled(1.f / size));
            // Tiles in the clip are painted, those within the look-ahead margin are only prepared,
            // and the rest cost nothing. The test has to come before TileOf, which is asked only
            // for tiles that will show.
            if (covered.Overlaps(quad.clip)) {
                PaintPiece(quad, size, area, m_Textures.TileOf(raster, index), Raster::ImageCorner(index));
            } else if (covered.Overlaps(quad.clip.Grown(DrawList::kLookAhead))) {
                m_Textures.Prepare(raster, index);
            }
        }
    }
}

void Painter::PaintPiece(const ScreenQuad& quad, glm::vec2 size, Rect area, const Texture& texture, glm::ivec2 offset) {
    // The texture may hold only a portion of its image, starting at `corner`. The area is cut to
    // that portion, and nothing is painted if none is left.
    offset += texture.corner;
    area = area.Intersection({offset, offset + texture.size});
    SDL_Texture* handle = texture.handle.get();
    if (!handle || area.Empty()) return;
    // One piece in two measures: with a picture 200 wide and an offset of 100, an area from 120 to
    // 150 is 0.6 to 0.75 of the quad and 20 to 50 in the texture.
    const Rect fractions = area.Scaled(1.f / size);
    const Rect source = area.Moved(-offset);
    SDL_SetTextureBlendMode(handle, ToSdl(quad.blend, texture.opaque && quad.color.a >= 1));

    if (IsUpright(quad) && quad.across.x > 0 && !IsMostlyClipped(quad.Covers(fractions), quad.clip)) {
        SDL_Rect from = ToSdl(source);
        // A thin piece of a much enlarged picture can round to no texels: 3.1 to 3.4 gives 3 to 3.
        // Rounding outwards takes texel 3 whole.
        if (SDL_RectEmpty(&from)) from = ToSdl(Rect{glm::floor(source.min), glm::ceil(source.max)});
        const SDL_Rect to = ToSdl(quad.Covers(fractions));
        if (!SDL_RectEmpty(&to)) Copy(m_Renderer.get(), handle, quad.color, from, to);
    } else if (IsSoftware(m_Renderer.get())) {
        // Only the pixels inside the clip are warped, so the cost follows what is seen and not the
        // size of the quad.
        const SDL_Rect to = ToSdl(quad.Covers(fractions).Intersection(quad.clip));
        if (SDL_RectEmpty(&to)) return;
        // The screen step of one picture pixel each way. The origin moves by the offset because
        // the matrix starts from the texture's own corner.
        const glm::vec3 right = quad.across / size.x, down = quad.down / size.y;
        const glm::mat3 texelToScreen(right, down, quad.origin + right * float(offset.x) + down * float(offset.y));
        SDL_Texture* turned = m_Warp.Apply(*m_Renderer, texture, source, texelToScreen, to);
        // Blended even for an opaque texture, since the rectangle around a turned piece also takes
        // in pixels outside it.
        SDL_SetTextureBlendMode(turned, ToSdl(quad.blend, false));
        Copy(m_Renderer.get(), turned, quad.color, {0, 0, to.w, to.h}, to);
    } else {
        // SDL_RenderGeometry wants texture coordinates from 0 to 1, not pixels.
        PaintTriangles(m_Renderer.get(), handle, quad, fractions, source.Scaled(1.f / glm::vec2(texture.size)));
    }
}

void Painter::PaintBlurred(const DrawList& list, float blur) {
    SDL_Renderer* renderer = m_Renderer.get();
    if (const glm::ivec2 size = Size(); size != m_HalvingsSize) {
        m_HalvingsSize = size;
        for (int level = 0; SdlPtr<SDL_Texture> & halving : m_Halvings) {
            // Level 0 is full size, so a width of 1280 goes 1280, 640, 320 and on to 20. The floor
            // of 1 keeps a small window from asking for an empty texture.
            const glm::ivec2 half = glm::max(size >> level++, 1);
            halving.reset(
                SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, half.x, half.y));
            SDL_SetTextureScaleMode(halving.get(), SDL_ScaleModeLinear);
        }
    }
    const auto copy = [&](int from, int to) {
        SDL_SetRenderTarget(renderer, m_Halvings[to].get());
        SDL_RenderCopy(renderer, m_Halvings[from].get(), nullptr, nullptr);
    };
    // The target must be set first, because BeginFrame and PaintQuads work on whichever is
    // current.
    SDL_SetRenderTarget(renderer, m_Halvings[0].get());
    BeginFrame();
    PaintQuads(list.Quads());
    // The number of halvings: a blur of 8 gives 3. A blur just above 1 still gets one, and the
    // last level limits the largest.
    const int smallest = std::clamp<int>(std::lround(std::log2(blur)), 1, m_Halvings.size() - 1);
    // Going one level at a time matters: linear scaling blends only neighbouring texels, so a
    // single big jump would skip most of them and leave blocks on the way back up.
    for (int level = 0; level < smallest; ++level) copy(level, level + 1);
    for (int level = smallest; level > 0; --level) copy(level, level - 1);
    SDL_SetRenderTarget(renderer, nullptr);
    const SDL_Rect viewport = ToSdl(list.Viewport());
    // Both rectangles are the same because level 0 matches the output's size; what lies outside
    // the viewport is left as it was.
    SDL_RenderCopy(renderer, m_Halvings[0].get(), &viewport, &viewport);
}
