/// The geometry behind every shape, in world space and double precision, and the questions physics asks of it.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <optional>

/// An axis-aligned box around something.
struct Extent {
    glm::dvec3 min{0};
    glm::dvec3 max{0};

    bool Overlaps(const Extent& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y &&
               min.z <= other.max.z && other.min.z <= max.z;
    }
    Extent Grown(const glm::dvec3& by) const { return {min - by, max + by}; }
};

/// Every point within `radius` of a box. A box has no radius, a capsule's core is an upright line, a sphere's a point.
struct Volume {
    glm::dvec3 center{0};
    glm::dquat rotation{1, 0, 0, 0};
    glm::dvec3 core{0};  ///< Half the size of the inner box.
    double radius = 0;

    Extent Bounds() const;
    bool IsAlignedBox() const { return radius == 0 && rotation.w == 1; }
};

struct Gap {
    double distance;    ///< Negative by the depth of an overlap.
    glm::dvec3 normal;  ///< The way in which the first volume gets further from the second.
};

Gap GapBetween(const Volume& first, const Volume& second);
/// Much cheaper than the gap when the two overlap deeply.
bool Touches(const Volume& first, const Volume& second);

/// How far a ray travels before it meets the volume. A ray that starts inside does not see it.
std::optional<double> RayDistance(const Volume& volume, const glm::dvec3& origin, const glm::dvec3& direction,
                                  double length);
