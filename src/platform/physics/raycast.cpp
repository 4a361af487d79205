/*
 * Collects the shapes whose bounds meet the box around the ray, then tests each volume with
 * RayDistance. CastRay takes the head of the sorted list from CastRayThrough.
 */
#include "platform/physics/raycast.h"

#include <algorithm>

#include "platform/physics/physics.h"

std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float length, LayerMask layers) {
    const std::vector<RayHit> hits = CastRayThrough(origin, direction, length, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> CastRayThrough(Vec3 origin, Vec3 direction, float length, LayerMask layers) {
    const glm::dvec3 start = origin;
    const glm::dvec3 heading = Normalized(direction);
    const glm::dvec3 end = start + heading * double{length};

    std::vector<RayHit> hits;
    // Sorting the ends per axis gives a valid box for any heading: from y = 3, 5 units down spans
    // -2 to 3.
    Use<Physics>().ForEachShape(layers, {min(start, end), max(start, end)}, [&](Shape& shape, const Volume& volume) {
        if (const std::optional<double> distance = RayDistance(volume, start, heading, length)) {
            hits.push_back({shape, start + heading * *distance, static_cast<float>(*distance)});
        }
    });
    if (hits.size() > 1) std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}
