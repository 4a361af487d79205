/*
 * Light reaches the picture in two ways: a point light adds a halo sprite in the world, and
 * DrawShade multiplies the view by a small picture of the summed light. DrawShade folds
 * directional lights into the ambient colour, turns point lights into ellipses on the viewport,
 * and has Shade add them up texel by texel. Nothing is kept between calls.
 */
#include "platform/render/light.h"

#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/gradients.h"
#include "platform/render/image.h"

namespace {

/// The halo's share of the range, and the intensity beyond which it gets no brighter.
constexpr float kHaloReach = 0.6f;
constexpr float kBrightestHalo = 2;
/// Light changes slowly across the view, so a small picture of it is stretched over the whole.
constexpr glm::ivec2 kShadeSize{128, 72};

/// What a point light covers of the viewport.
struct LitArea {
    // Fractions of the viewport with y upwards, so a round light has unequal radii in a view that
    // is not square.
    Vec2 centre, radii;
    Vec3 light;
};

std::shared_ptr<Image> Shade(Vec3 ambient, std::span<const LitArea> areas) {
    auto shade = std::make_shared<Image>(kShadeSize.x, kShadeSize.y);
    for (int y = 0; y < kShadeSize.y; ++y) {
        for (int x = 0; x < kShadeSize.x; ++x) {
            // Samples the middle of each texel and flips y, since row 0 is the top: it gets y =
            // 71.5 / 72.
            const Vec2 point = Vec2(x + 0.5f, kShadeSize.y - y - 0.5f) / Vec2(kShadeSize);
            Vec3 light = ambient;
            for (const LitArea& area : areas) {
                light += area.light * (1 - glm::smoothstep(0.f, 1.f, glm::length((point - area.centre) / area.radii)));
            }
            // Overlapping lights can sum past 1, so the clamp must come before the narrowing to
            // bytes.
            const glm::vec<3, std::uint8_t> bytes = glm::clamp(light, 0.f, 1.f) * 255.f;
            shade->Set(x, y, {bytes.r, bytes.g, bytes.b, 255});
        }
    }
    return shade;
}

bool IsFullLight(Vec3 light) {
    return light.r >= 1 && light.g >= 1 && light.b >= 1;
}

}  // namespace

void Light::Draw(DrawList& list) {
    if (kind != Kind::Point) return;
    list.SetTransform(Pose{.position = Position()});
    list.SetBlend(Blend::Add);
    // A range of 5 gives a sprite 6 units wide; an intensity of 3 counts as 2, so a halo of 0.12
    // adds at 0.24.
    list.AddImage(Use<Gradients>().spot, Rect::Centered({0, 0}, Vec2(2 * range * kHaloReach)),
                  Color(Vec3(color), halo * glm::min(intensity, kBrightestHalo)));
}

void DrawShade(const Camera& camera, std::span<const Light* const> lights, DrawList& list) {
    Vec3 ambient = camera.ambient;
    std::vector<LitArea> areas;
    for (const Light* light : lights) {
        const Vec3 strength = Vec3(light->color) * glm::max(light->intensity, 0.f);
        if (light->kind == Light::Kind::Directional) {
            ambient += strength;
            continue;
        }
        const Vec3 centre = camera.WorldToViewport(light->Position());
        const Vec2 radii = camera.WorldToViewport(light->Position() + Vec3(light->range, light->range, 0)) - centre;
        if (Rect::Centered(centre, 2.f * radii).Overlaps(Rect::Unit())) areas.push_back({centre, radii, strength});
    }
    // Multiplying by white changes nothing, so the overlay is left out.
    if (IsFullLight(ambient)) return;
    list.BeginOverlay();
    list.SetBlend(Blend::Multiply);
    list.AddImage(Shade(ambient, areas), Rect::Unit());
}
