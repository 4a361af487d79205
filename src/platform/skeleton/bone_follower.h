#pragma once

#include <string>

#include "platform/scene/component.h"

class Skeleton;

/// Keeps its object on a bone of some skeleton: a key in a hand, a rider on a back. Its settings may be changed at any
/// time. Disable it before putting the object down.
class BoneFollower : public Component {
public:
    Ref<Skeleton> skeleton;
    std::string boneName;
    /// Takes the skeleton's depth instead of keeping its own.
    bool followZPosition = true;
    bool followBoneRotation = true;
    /// Mirrors the object with its holder's facing, a frame after the holder turns.
    bool followFlip = false;
    /// The facing that it is mirrored to.
    bool flipX = false;
    /// From the bone; x is mirrored.
    Vec3 offset{0};
    /// Its rotation while it follows the flip but not the bone's rotation; z is mirrored.
    Vec3 initRotation{0};
    SETTINGS(Component, skeleton, boneName, followZPosition, followBoneRotation, followFlip, flipX, offset,
             initRotation)

    void Lint() override;

private:
    void Step() override;
    Phase StepPhase() const override { return Phase::BoneFollowers; }

    void PlaceAsChild(Vec2 bonePosition, float boneAngle, float side);
    void PlaceInWorld(Vec2 bonePosition, float boneAngle, float side);
};
