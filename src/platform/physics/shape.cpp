/*
 * Turns a shape's settings and its object's pose into a world Volume, a core given by half extents
 * with a radius around it, and enrols the shape with Physics while it is enabled.
 */
#include "platform/physics/shape.h"

#include "platform/physics/physics.h"

Bounds Shape::WorldBounds() const {
    const Extent extent = WorldVolume().Bounds();
    return {(extent.min + extent.max) / 2.0, extent.max - extent.min};
}

void Shape::OnEnable() {
    Use<Physics>().Add(*this);
}

void Shape::OnDisable() {
    Use<Physics>().Remove(*this);
}

Volume BoxShape::WorldVolume() const {
    const Pose& pose = Owner().WorldPose();
    return {pose.Apply(center), glm::quat_cast(pose.rotation), glm::abs(pose.scale * glm::dvec3(size)) / 2.0, 0};
}

Volume SphereShape::WorldVolume() const {
    const Pose& pose = Owner().WorldPose();
    const glm::dvec3 scale = glm::abs(pose.scale);
    return {.center = pose.Apply(center), .radius = std::abs(radius) * glm::max(scale.x, glm::max(scale.y, scale.z))};
}

Volume CapsuleShape::WorldVolume() const {
    const Pose& pose = Owner().WorldPose();
    const glm::dvec3 scale = glm::abs(pose.scale);
    const double worldRadius = std::abs(radius) * glm::max(scale.x, scale.z);
    // Height 2 and radius 0.5 at scale 1 leave a half line of 0.5. A height under twice the radius
    // gives 0, a sphere.
    const double halfLine = glm::max(height * scale.y / 2 - worldRadius, 0.0);
    return {pose.Apply(center), glm::quat_cast(pose.rotation), {0, halfLine, 0}, worldRadius};
}
