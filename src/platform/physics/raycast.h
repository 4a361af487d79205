/// Rays against the shapes on some layers, solids and triggers alike. A ray does not see a shape that it starts in.
#pragma once

#include <optional>
#include <vector>

#include "platform/physics/shape.h"

inline constexpr Vec3 kDown{0, -1, 0};

struct RayHit {
    Ref<Shape> shape;
    Vec3 point{0};
    float distance = 0;
};

/// The nearest hit.
std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float length, LayerMask layers);
/// One hit for each shape on the way, the nearest first.
std::vector<RayHit> CastRayThrough(Vec3 origin, Vec3 direction, float length, LayerMask layers);
