#pragma once

#include <cstdint>
#include <glm/mat3x3.hpp>
#include <vector>

#include "platform/scene/maths.h"

/// A place, a turn and a size. Kept in double precision, so that a float written through parents reads back bit for
/// bit.
struct Pose {
    glm::dvec3 position{0};
    glm::dmat3 rotation{1};
    glm::dvec3 scale{1};

    glm::dvec3 Apply(glm::dvec3 point) const { return position + rotation * (scale * point); }
    bool operator==(const Pose&) const = default;
};

/// Where an object is: relative to its parent, and in the world. +x is right, +y up, and +z away from the camera.
/// Rotations are Euler angles, applied about z, then x, then y, and read back within [0, 360).
class Transform {
public:
    Vec3 LocalPosition() const { return m_Local.position; }
    Vec3 LocalRotation() const;
    Vec3 LocalScale() const { return m_Local.scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Vec3 degrees);
    void SetLocalScale(Vec3 scale);
    void SetLocalX(float x);
    void SetLocalY(float y);
    void SetLocalZ(float z);

    Vec3 Position() const { return WorldPose().position; }
    Vec3 Rotation() const;
    Vec3 Scale() const { return WorldPose().scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Vec3 degrees);
    void SetX(float x);
    void SetY(float y);
    void SetZ(float z);
    /// Moves by a distance in the world.
    void Translate(Vec3 distance) { SetPosition(Position() + distance); }

    Vec3 LocalToWorld(Vec3 point) const { return WorldPose().Apply(point); }
    Vec3 WorldToLocal(Vec3 point) const;
    /// Turns a direction as the object is turned, without moving or scaling it.
    Vec3 Rotate(Vec3 direction) const { return WorldPose().rotation * glm::dvec3(direction); }

    const Pose& WorldPose() const {
        if (m_Stale) Refresh();
        return m_World;
    }
    /// Changes whenever the world pose may have, so that whoever copies the pose can tell when to copy it again.
    std::uint32_t PoseVersion() const {
        if (m_Stale) Refresh();
        return m_Version;
    }

protected:
    /// Hangs this under `parent`, or under nothing, keeping either its world pose or its local one.
    void Attach(Transform* parent, bool keepWorldPose);

private:
    template <class T>
    void Change(T& part, const T& value);
    const Pose& ParentPose() const;
    void Invalidate();
    void Refresh() const;

    mutable bool m_Stale = true;
    mutable std::uint32_t m_Version = 0;
    mutable Pose m_World;
    Pose m_Local;
    Transform* m_Above = nullptr;
    std::vector<Transform*> m_Below;
};
