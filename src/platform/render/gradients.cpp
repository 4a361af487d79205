/*
 * Paints white square images whose alpha depends only on the distance from the middle, falling
 * outwards for one and rising for the other.
 */
#include "platform/render/gradients.h"

#include "platform/render/image.h"
#include "platform/scene/maths.h"

namespace {

/// `alphaAt` is given the distance from the middle, which is 1 at the sides.
std::shared_ptr<const Image> Radial(float (*alphaAt)(float)) {
    constexpr int kSize = 128;
    auto image = std::make_shared<Image>(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Measured at pixel centres: a corner pixel is at about 1.403, past both ramps, so its
            // alpha is 0 in `spot` and 255 in `corners`.
            const float distance = glm::length((Vec2(x, y) + 0.5f) * (2.f / kSize) - 1.f);
            image->Set(x, y, {255, 255, 255, static_cast<std::uint8_t>(255 * alphaAt(distance))});
        }
    }
    return image;
}

}  // namespace

Gradients::Gradients()
    : spot(Radial([](float distance) { return 1 - glm::smoothstep(0.f, 1.f, distance); })),
      corners(Radial([](float distance) { return glm::smoothstep(0.45f, 1.4f, distance); })) {}
