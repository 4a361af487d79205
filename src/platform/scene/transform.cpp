/*
 * Keeps each transform's pose relative to its parent and works out the world pose from it when
 * needed. Setters go through Change, which marks the transform and everything below it stale;
 * Refresh then combines the parent's world pose with the local one. World setters and Attach go
 * the other way, turning world values into local ones with PointWithin and RotationWithin, which
 * must stay the inverse of Refresh.
 */
#include "platform/scene/transform.h"

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

namespace {

using glm::dmat3;
using glm::dvec3;

dmat3 FromEuler(Vec3 degrees) {
    const dvec3 angles = glm::radians(dvec3(degrees));
    // Most turns in a side-scroller are about z alone, and need no other sine or cosine.
    const double cz = std::cos(angles.z), sz = std::sin(angles.z);
    const dmat3 aboutZ{{cz, sz, 0}, {-sz, cz, 0}, {0, 0, 1}};
    if (degrees.x == 0 && degrees.y == 0) return aboutZ;
    const dvec3 c = glm::cos(angles);
    const dvec3 s = glm::sin(angles);
    const dmat3 aboutX{{1, 0, 0}, {0, c.x, s.x}, {0, -s.x, c.x}};
    const dmat3 aboutY{{c.y, 0, -s.y}, {0, 1, 0}, {s.y, 0, c.y}};
    // Turns about z first, then x, then y; ToEuler relies on this order. The matrices above are
    // written column by column.
    return aboutY * aboutX * aboutZ;
}

float WrappedDegrees(double radians) {
    const double degrees = glm::degrees(radians);
    // The angles come from asin and atan2, so one added turn is enough: -90 becomes 270. A tiny
    // negative angle rounds to 360 as a float and is returned as 0.
    const auto wrapped = static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
    return wrapped >= 360 || wrapped < 1e-9f ? 0 : wrapped;
}

Vec3 ToEuler(const dmat3& m) {
    const double pitch = std::asin(std::clamp(-m[2][1], -1.0, 1.0));
    // Looking straight up or down, the other two angles turn about the same axis.
    if (std::abs(m[2][1]) > 1 - 1e-12) return {WrappedDegrees(pitch), WrappedDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {WrappedDegrees(pitch), WrappedDegrees(std::atan2(m[2][0], m[2][2])),
            WrappedDegrees(std::atan2(m[0][1], m[1][1]))};
}

/// A rotation as seen through the mirrors of a scale's negative axes.
dmat3 Mirrored(dmat3 rotation, dvec3 scale) {
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            // Flips the terms that link a mirrored axis to an unmirrored one. With a scale of (-1,
            // 1, 1), a turn of 30 about z becomes -30. Doing it twice gives back the original,
            // which RotationWithin depends on.
            if ((scale[column] < 0) != (scale[row] < 0)) rotation[column][row] *= -1;
        }
    }
    return rotation;
}

/// Division that leaves an axis of no size alone.
dvec3 Unscaled(dvec3 value, dvec3 scale) {
    for (int axis = 0; axis < 3; ++axis) {
        if (scale[axis] != 0) value[axis] /= scale[axis];
    }
    return value;
}

dvec3 PointWithin(const Pose& pose, dvec3 point) {
    // The transpose of a rotation is its inverse. For a pose at (10, 0, 0), turned 90 about z and
    // scaled by 2, the point (10, 4, 0) becomes (4, 0, 0) and then (2, 0, 0).
    return Unscaled(glm::transpose(pose.rotation) * (point - pose.position), pose.scale);
}

dmat3 RotationWithin(const Pose& pose, const dmat3& rotation) {
    return Mirrored(glm::transpose(pose.rotation) * rotation, pose.scale);
}

}  // namespace

Vec3 Transform::LocalRotation() const {
    return ToEuler(m_Local.rotation);
}

void Transform::SetLocalPosition(Vec3 position) {
    Change(m_Local.position, dvec3(position));
}

void Transform::SetLocalRotation(Vec3 degrees) {
    Change(m_Local.rotation, FromEuler(degrees));
}

void Transform::SetLocalScale(Vec3 scale) {
    Change(m_Local.scale, dvec3(scale));
}

void Transform::SetLocalX(float x) {
    Change(m_Local.position.x, double{x});
}

void Transform::SetLocalY(float y) {
    Change(m_Local.position.y, double{y});
}

void Transform::SetLocalZ(float z) {
    Change(m_Local.position.z, double{z});
}

Vec3 Transform::Rotation() const {
    return ToEuler(WorldPose().rotation);
}

void Transform::SetPosition(Vec3 position) {
    Change(m_Local.position, PointWithin(ParentPose(), position));
}

void Transform::SetRotation(Vec3 degrees) {
    Change(m_Local.rotation, RotationWithin(ParentPose(), FromEuler(degrees)));
}

void Transform::SetX(float x) {
    // Goes through the whole position, since one world axis may map to other local ones under a
    // turned parent.
    SetPosition({x, Position().y, Position().z});
}

void Transform::SetY(float y) {
    SetPosition({Position().x, y, Position().z});
}

void Transform::SetZ(float z) {
    SetPosition({Position().x, Position().y, z});
}

Vec3 Transform::WorldToLocal(Vec3 point) const {
    return PointWithin(WorldPose(), point);
}

void Transform::Attach(Transform* parent, bool keepWorldPose) {
    if (keepWorldPose) {
        // Has to be read while m_Above is still the old parent.
        const Pose& world = WorldPose();
        const Pose above = parent ? parent->WorldPose() : Pose();
        m_Local = {PointWithin(above, world.position), RotationWithin(above, world.rotation),
                   Unscaled(world.scale, above.scale)};
    }
    if (m_Above) std::erase(m_Above->m_Below, this);
    m_Above = parent;
    if (m_Above) m_Above->m_Below.push_back(this);
    Invalidate();
}

template <class T>
void Transform::Change(T& part, const T& value) {
    // Setting an equal value leaves the world poses below valid and m_Version unchanged.
    if (part == value) return;
    part = value;
    Invalidate();
}

const Pose& Transform::ParentPose() const {
    static const Pose kWorld;
    return m_Above ? m_Above->WorldPose() : kWorld;
}

void Transform::Invalidate() {
    // Whatever lies below something stale is stale already.
    if (m_Stale) return;
    m_Stale = true;
    for (Transform* below : m_Below) below->Invalidate();
}

void Transform::Refresh() const {
    const Pose& above = ParentPose();
    // Scales multiply axis by axis, so a turned child of an unevenly scaled parent is not skewed.
    m_World = {above.Apply(m_Local.position), above.rotation * Mirrored(m_Local.rotation, above.scale),
               above.scale * m_Local.scale};

    // Narrowing to float hides the rounding of every coordinate but 0, which would come back as a speck.
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(m_World.position[axis]) < 1e-11) m_World.position[axis] = 0;
    }
    m_Stale = false;
    // Counts recomputations, so several changes made before this runs share one step.
    ++m_Version;
}
