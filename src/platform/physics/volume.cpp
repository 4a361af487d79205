#include "platform/physics/volume.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "platform/physics/bullet_math.h"

namespace {

constexpr double kRayAccuracy = 1e-7;
constexpr int kMaxRaySteps = 32;

/// The inner boxes of two volumes, put to Bullet's tests with the first at the origin.
struct Cores {
    btBoxShape a, b;
    btTransform poseA, poseB;
    btVector3 guess{0, 1, 0};
    btGjkEpaSolver2::sResults result{};

    Cores(const Volume& first, const Volume& second)
        : a(ToBullet(first.core)),
          b(ToBullet(second.core)),
          poseA(ToBullet(glm::dvec3(0), first.rotation)),
          poseB(ToBullet(second.center - first.center, second.rotation)) {
        a.setMargin(0);
        b.setMargin(0);
    }

    bool FindDistance() {
        return btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, guess, result) && result.distance > 1e-9;
    }
    bool FindDepth() { return btGjkEpaSolver2::Penetration(&a, poseA, &b, poseB, guess, result, /*usemargins=*/false); }
};

}  // namespace

Extent Volume::Bounds() const {
    const glm::dmat3 axes = glm::mat3_cast(rotation);
    const glm::dvec3 half =
        glm::abs(axes[0]) * core.x + glm::abs(axes[1]) * core.y + glm::abs(axes[2]) * core.z + radius;
    return {center - half, center + half};
}

Gap GapBetween(const Volume& first, const Volume& second) {
    Cores cores(first, second);
    const double radii = first.radius + second.radius;
    if (cores.FindDistance() || cores.FindDepth()) {
        return {cores.result.distance - radii, first.rotation * FromBullet(cores.result.normal)};
    }
    // The cores touch without enclosing anything, as two capsules on one spot do: any way out serves.
    return {-radii, {first.center.x < second.center.x ? -1 : 1, 0, 0}};
}

bool Touches(const Volume& first, const Volume& second) {
    const double radii = first.radius + second.radius;
    if (first.rotation.w == 1 && second.rotation.w == 1) {
        // Two cores that are not turned are apart on each axis by what their half sizes leave of the distance between
        // their centres: the common case of a standing hero in a level area, with no search.
        const glm::dvec3 apart =
            glm::max(glm::abs(second.center - first.center) - first.core - second.core, glm::dvec3(0));
        return glm::dot(apart, apart) <= radii * radii;
    }
    Cores cores(first, second);
    return !cores.FindDistance() || cores.result.distance <= radii;
}

std::optional<double> RayDistance(const Volume& volume, const glm::dvec3& origin, const glm::dvec3& direction,
                                  double length) {
    const glm::dquat toLocal = glm::conjugate(volume.rotation);
    const glm::dvec3 start = toLocal * (origin - volume.center);
    const glm::dvec3 heading = toLocal * direction;

    // A convex volume lies wholly behind the plane at its nearest point, so the ray may always advance that far.
    double travelled = 0;
    for (int step = 0; step < kMaxRaySteps && travelled <= length; ++step) {
        const glm::dvec3 point = start + heading * travelled;
        const glm::dvec3 outward = point - glm::clamp(point, -volume.core, volume.core);
        const double fromCore = glm::length(outward);
        const double gap = fromCore - volume.radius;
        if (gap < kRayAccuracy) return step == 0 ? std::nullopt : std::optional(travelled);

        const double closing = -glm::dot(heading, outward) / fromCore;
        if (closing <= 0) break;
        travelled += gap / closing;
    }
    return std::nullopt;
}
