/// A lamp, a fire, or the sun. Where the camera's `ambient` is dark, lights bring the art's own colours back; a point
/// light also has a halo, which shows in daylight too.
#pragma once

#include <span>

#include "platform/render/drawable.h"

class Camera;

class Light : public Drawable {
public:
    enum class Kind { Point, Directional };

    Color color{1, 0.93f, 0.78f, 1};
    float intensity = 1;
    /// How far a point light reaches, in world units.
    float range = 5;
    Kind kind = Kind::Point;
    /// How strong the halo is; 0 for none.
    float halo = 0.12f;
    SETTINGS(Component, color, intensity, range, kind, halo, sortingOrder)

    void Draw(DrawList& list) override;
};

/// Darkens the camera's view to its ambient light, but for where `lights` reach.
void DrawShade(const Camera& camera, std::span<const Light* const> lights, DrawList& list);
