/*
 * Lays effects over a view whose scene and shade are already in the draw list. Most add fills or
 * an image in fractions of the view, and rely on the camera having begun an overlay. Blur only
 * yields a number, which the camera sums and scales by the view's height.
 */
#include "platform/render/camera_effects.h"

#include <random>

#include "platform/render/draw_list.h"
#include "platform/render/gradients.h"

// Three iterations at spread 0.5 give 3 × 1 × 0.002 = 0.006 of the view's height.
float BlurEffect::Blur() const {
    constexpr float kPerIteration = 0.002f;
    return iterations * (0.5f + spread) * kPerIteration;
}

void BloomEffect::Draw(DrawList& list) const {
    constexpr float kHazePerIntensity = 0.1f;
    list.SetBlend(Blend::Add);
    list.AddFill(Rect::Unit(), Color(Vec3(color), intensity * kHazePerIntensity));
}

void FilmNoiseEffect::Draw(DrawList& list) const {
    // Frames 8 to 11 share seed 2 and thus the same picture.
    constexpr int kFramesPerPicture = 4, kSpecks = 60, kScratches = 3;
    // Not the game's generator: drawing must not change what the logic draws from it.
    std::mt19937 generator(Time::FrameCount() / kFramesPerPicture);
    const auto chance = [&] { return std::generate_canonical<float, 16>(generator); };
    // Cancels the stretch of the unit square: at 1600 × 800 this is (0.5, 1), so a speck of 0.004
    // measures 3.2 pixels both ways.
    const Vec2 square = list.Viewport().Size().y / list.Viewport().Size();
    for (int i = 0; i < kSpecks; ++i) {
        const Vec2 at{chance(), chance()};
        list.AddFill(Rect::Centered(at, square * (0.001f + 0.004f * chance())), Color(Vec3(i % 2), intensity));
    }
    for (int i = 0; i < kScratches; ++i) {
        list.AddFill(Rect::Centered({chance(), 0.5f}, {0.001f, 1}), Color(Vec3(i % 2), intensity / 3));
    }
}

void VignetteEffect::Draw(DrawList& list) const {
    constexpr Vec3 kViolet{0.16f, 0.04f, 0.24f};
    const Vec3 color = kViolet * glm::clamp(chromaticAberration, 0.f, 1.f);
    const float margin = 0.1f * (1 - glm::clamp(blur + blurDistance, 0.f, 1.f));
    list.AddImage(Use<Gradients>().corners, Rect::Unit(), Color(color, 2 * intensity), Rect::Unit().Grown(-margin));
}
