/// What one camera sees in one frame: quads of art, images and flat colour, from back to front. Drawables add to it
/// in their own coordinates; it projects them to the screen and drops those that are out of sight.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/render/rect.h"
#include "platform/scene/maths.h"

class Art;
class Image;
struct Pose;

inline constexpr Color kWhite{1, 1, 1, 1};

glm::mat4 ToMatrix(const Pose& pose);

/// `Multiply` ignores alpha, so it is for pictures that have none.
enum class Blend { Normal, Add, Multiply };

/// A quad as the painter gets it, in pixels from the top left of the screen.
struct ScreenQuad {
    /// The picture's top left corner, and the steps across and down the whole of it. They are homogeneous (x, y, w),
    /// so that points in between fall in perspective.
    glm::vec3 origin, across, down;
    /// What is shown of the picture, as fractions from its top left.
    Rect part;
    const Art* art = nullptr;
    /// Screen pixels to one of the art's, for rasterising it; 0 for as large as it is shown.
    float artScale = 0;
    std::shared_ptr<const Image> image;  ///< With neither art nor image, the quad is flat colour.
    Color color = kWhite;
    Blend blend = Blend::Normal;
    Rect clip;

    glm::vec2 PointAt(glm::vec2 fraction) const;
    /// The smallest upright rectangle around that part of the picture.
    Rect Covers(const Rect& fractions) const;
};

class DrawList {
public:
    /// Art this many pixels outside the view is kept, so that it can be rasterised before it scrolls in.
    static constexpr float kLookAhead = 128;

    /// `viewport` is in pixels from the top left of the screen.
    DrawList(const glm::mat4& worldToClip, Rect viewport);

    /// Where the coordinates of the following quads lie in the world. Each drawable starts with its object's.
    void SetTransform(const glm::mat4& localToWorld);
    void SetTransform(const Pose& pose) { SetTransform(ToMatrix(pose)); }
    /// Until the next drawable, nothing shows outside this rectangle of the present coordinates.
    void SetClip(const Rect& area);
    /// How the following quads of this drawable mix with what is behind them.
    void SetBlend(Blend blend) { m_Blend = blend; }

    /// Each fills `area`; one whose min and max are swapped on an axis is mirrored. `part` is the piece of the picture
    /// to show, as fractions from its bottom left. `color` multiplies, as does the drawable's tint.
    void AddArt(const Art& art, const Rect& area, Color color = kWhite, const Rect& part = Rect::Unit());
    void AddImage(std::shared_ptr<const Image> image, const Rect& area, Color color = kWhite,
                  const Rect& part = Rect::Unit());
    void AddFill(const Rect& area, Color color = kWhite);
    /// One slice of a frame. However they are stretched, all come from the art at one pixel to a unit, so they join.
    void AddSlice(const Art& art, const Rect& area, Color color, const Rect& part);

    /// How many screen pixels one unit of the present coordinates spans, at their origin; for rasterising glyphs.
    float PixelsPerUnit() const;
    /// Whether anything within `area` could be seen.
    bool InSight(const Rect& area) const;

    /// Starts a drawable. `shine`, from 0 to 1, brightens it beyond its own colours.
    void Begin(const glm::mat4& localToWorld, Color tint, float shine = 0);
    /// Starts an overlay, whose coordinates run from (0, 0) to (1, 1) over the viewport.
    void BeginOverlay();
    /// Where the following quads stand among those of other drawables: by `order`, then from far to near by `depth`,
    /// a z in the world.
    void SetSortKey(std::int64_t order, float depth);
    /// Moves the following quads to another depth, so that other drawables can come between the parts of one.
    void SetDepth(float depth);
    /// Puts the quads from `first` on in the order of their keys, keeping the order of those that are equal.
    void SortFrom(std::size_t first);
    std::span<const ScreenQuad> Quads() const { return m_Quads; }
    Rect Viewport() const { return m_Viewport; }

private:
    std::optional<ScreenQuad> Project(const Rect& area, const Rect& part) const;
    void Add(const Rect& area, const Rect& part, Color color, const Art* art, std::shared_ptr<const Image> image);

    Rect m_Viewport;
    glm::mat4 m_WorldToScreen;
    glm::mat4 m_LocalToScreen;
    Rect m_Clip;
    Color m_Tint = kWhite;
    float m_Shine = 0;
    Blend m_Blend = Blend::Normal;
    std::vector<ScreenQuad> m_Quads;

    struct SortKey {
        std::int64_t order = 0;
        float depth = 0;
        /// Whether it is drawn first: the lower order, then the farther.
        bool Before(const SortKey& other) const {
            return order != other.order ? order < other.order : depth > other.depth;
        }
    };
    SortKey m_Key;
    /// One for each quad.
    std::vector<SortKey> m_Keys;
    /// Whether any drawable has moved its quads off its own depth, and so whether sorting can change anything.
    bool m_DepthMoved = false;
};
