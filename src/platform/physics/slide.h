/// Collide and slide: how a walking capsule gets along floors, up slopes and to a stop at walls. It works in the
/// picture's plane; depth only decides which obstacles are in the way at all.
#pragma once

#include <glm/vec2.hpp>
#include <span>

#include "platform/physics/volume.h"

/// The gap that a capsule keeps from whatever it touches.
inline constexpr double kSkin = 0.004;

struct SlideResult {
    glm::dvec2 pushed{0};  ///< Out of what it overlapped to begin with.
    glm::dvec2 moved{0};   ///< Exactly 0 along an axis that was blocked from the start.
};

SlideResult SlideCapsule(const Volume& capsule, const glm::dvec2& motion, std::span<const Volume> obstacles);
