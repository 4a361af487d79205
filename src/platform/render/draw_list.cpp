/*
 * Projects flat rectangles from a drawable's coordinates into screen quads and queues them. Begin
 * or BeginOverlay resets transform, clip, tint, shine and blend, but not the sort key, which stays
 * until set again. The adding methods end in Add, which takes the geometry from Project and drops
 * what is clear, clipped away or out of sight. m_Quads and m_Keys run in parallel, so SortFrom
 * reorders both.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <array>
#include <numeric>

#include <glm/ext/matrix_transform.hpp>

#include "platform/scene/transform.h"

namespace {

/// Nothing closer to the eye than this is drawn.
constexpr float kNearest = 0.05f;

std::array<glm::vec2, 4> Corners(const Rect& rect) {
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

/// Takes (0, 0) to the viewport's bottom left pixel and (1, 1) to its top right.
glm::mat4 UnitToScreen(const Rect& viewport) {
    // Scaling comes first and flips y, as pixels run down: in a viewport from (0, 0) to (1920,
    // 1080), (0, 1) becomes pixel (0, 0).
    return glm::scale(glm::translate(glm::mat4(1), {viewport.min.x, viewport.max.y, 0}),
                      {viewport.Size().x, -viewport.Size().y, 1});
}

glm::mat4 ClipToUnit() {
    // The shift is multiplied by w, so it holds before the perspective division: x = -w gives 0,
    // and x = w gives w.
    return glm::scale(glm::translate(glm::mat4(1), {0.5f, 0.5f, 0}), {0.5f, 0.5f, 1});
}

glm::vec3 Homogeneous(const glm::vec4& point) {
    return {point.x, point.y, point.w};
}

}  // namespace

glm::mat4 ToMatrix(const Pose& pose) {
    return glm::translate(glm::dmat4(1), pose.position) * glm::scale(glm::dmat4(pose.rotation), pose.scale);
}

glm::vec2 ScreenQuad::PointAt(glm::vec2 fraction) const {
    const glm::vec3 point = origin + across * fraction.x + down * fraction.y;
    return glm::vec2(point) / point.z;
}

Rect ScreenQuad::Covers(const Rect& fractions) const {
    Rect box{PointAt(fractions.min), PointAt(fractions.min)};
    for (const glm::vec2 corner : Corners(fractions)) {
        const glm::vec2 point = PointAt(corner);
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

DrawList::DrawList(const glm::mat4& worldToClip, Rect viewport)
    : m_Viewport(viewport),
      m_WorldToScreen(UnitToScreen(viewport) * ClipToUnit() * worldToClip),
      m_LocalToScreen(m_WorldToScreen),
      m_Clip(viewport) {}

void DrawList::Begin(const glm::mat4& localToWorld, Color tint, float shine) {
    SetTransform(localToWorld);
    m_Clip = m_Viewport;
    m_Tint = tint;
    m_Shine = shine;
    m_Blend = Blend::Normal;
}

void DrawList::BeginOverlay() {
    Begin(glm::mat4(1), kWhite);
    m_LocalToScreen = UnitToScreen(m_Viewport);
}

void DrawList::SetSortKey(std::int64_t order, float depth) {
    m_Key = {order, depth};
}

void DrawList::SetDepth(float depth) {
    m_DepthMoved = m_DepthMoved || depth != m_Key.depth;
    m_Key.depth = depth;
}

void DrawList::SortFrom(std::size_t first) {
    // Unless SetDepth has moved something, the quads stay as they were added, so they must have
    // been added in key order already.
    if (!m_DepthMoved || first >= m_Quads.size()) return;
    std::vector<std::size_t> order(m_Quads.size() - first);
    std::iota(order.begin(), order.end(), first);
    std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) { return m_Keys[a].Before(m_Keys[b]); });

    std::vector<ScreenQuad> quads(m_Quads.begin(), m_Quads.begin() + first);
    std::vector<SortKey> keys(m_Keys.begin(), m_Keys.begin() + first);
    for (const std::size_t index : order) {
        quads.push_back(std::move(m_Quads[index]));
        keys.push_back(m_Keys[index]);
    }
    m_Quads = std::move(quads);
    m_Keys = std::move(keys);
}

void DrawList::SetTransform(const glm::mat4& localToWorld) {
    m_LocalToScreen = m_WorldToScreen * localToWorld;
}

void DrawList::SetClip(const Rect& area) {
    const std::optional<ScreenQuad> quad = Project(area, Rect::Unit());
    // The clip is upright, so a rotated area clips to the box around it. It replaces the
    // drawable's earlier clip instead of narrowing it.
    m_Clip = quad ? quad->Covers(quad->part).Intersection(m_Viewport) : Rect{};
}

void DrawList::AddArt(const Art& art, const Rect& area, Color color, const Rect& part) {
    Add(area, part, color, &art, nullptr);
}

void DrawList::AddImage(std::shared_ptr<const Image> image, const Rect& area, Color color, const Rect& part) {
    if (image) Add(area, part, color, nullptr, std::move(image));
}

void DrawList::AddSlice(const Art& art, const Rect& area, Color color, const Rect& part) {
    const std::size_t first = m_Quads.size();
    AddArt(art, area, color, part);
    // Add may have queued nothing, or two quads if there is shine, so all from `first` on get the
    // scale.
    for (ScreenQuad& quad : std::span(m_Quads).subspan(first)) quad.artScale = PixelsPerUnit();
}

void DrawList::AddFill(const Rect& area, Color color) {
    Add(area, Rect::Unit(), color, nullptr, nullptr);
}

float DrawList::PixelsPerUnit() const {
    // The up axis in pixels, over w at the origin: an upright orthographic camera that shows 10
    // units in 1080 pixels gives 108. The floor keeps the divisor above zero.
    return glm::length(glm::vec2(m_LocalToScreen[1])) / glm::max(m_LocalToScreen[3].w, kNearest);
}

bool DrawList::InSight(const Rect& area) const {
    return Project(area, Rect::Unit()).has_value();
}

std::optional<ScreenQuad> DrawList::Project(const Rect& area, const Rect& part) const {
    if (part.Empty()) return std::nullopt;
    const glm::vec2 whole = area.Size() / part.Size();
    // `area` holds only `part`, so the whole picture is laid out around it: for area (0, 0) to (2,
    // 2) and part (0.5, 0) to (1, 0.5), it is 4 units wide and high, with its top left at (-2, 4).
    const glm::vec2 topLeft = area.min + whole * glm::vec2(-part.min.x, 1 - part.min.y);
    ScreenQuad quad;
    quad.origin = Homogeneous(m_LocalToScreen * glm::vec4(topLeft, 0, 1));
    quad.across = Homogeneous(m_LocalToScreen[0] * whole.x);
    quad.down = Homogeneous(m_LocalToScreen[1] * -whole.y);
    quad.part = {{part.min.x, 1 - part.max.y}, {part.max.x, 1 - part.min.y}};
    for (const glm::vec2 corner : Corners(quad.part)) {
        const float distance = quad.origin.z + quad.across.z * corner.x + quad.down.z * corner.y;
        // One corner too near the eye drops the whole quad, as nothing is cut there. The negated
        // test also rejects NaN.
        if (!(distance >= kNearest)) return std::nullopt;
    }
    if (!quad.Covers(quad.part).Overlaps(m_Viewport.Grown(kLookAhead))) return std::nullopt;
    return quad;
}

void DrawList::Add(const Rect& area, const Rect& part, Color color, const Art* art,
                   std::shared_ptr<const Image> image) {
    color *= m_Tint;
    if (color.a <= 0 || m_Clip.Empty()) return;
    std::optional<ScreenQuad> quad = Project(area, part);
    if (!quad) return;
    quad->art = art;
    quad->image = std::move(image);
    quad->color = color;
    quad->blend = m_Blend;
    quad->clip = m_Clip;
    m_Quads.push_back(*quad);
    m_Keys.push_back(m_Key);
    // Shine lays an additive copy over the quad. Both have the same key, so the stable sort keeps
    // the copy on top.
    if (m_Shine > 0) {
        quad->color.a *= m_Shine;
        quad->blend = Blend::Add;
        m_Quads.push_back(*quad);
        m_Keys.push_back(m_Key);
    }
}
