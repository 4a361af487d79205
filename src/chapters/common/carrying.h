#pragma once
/// Putting things on a skeleton's bones, and letting go of them.

#include <optional>
#include <string>

#include "platform/scene/object.h"

class BoneFollower;
class Skeleton;

/// How something is held.
struct Grip {
    std::string bone;
    bool followBoneRotation = false;
    bool followFlip = true;
    /// As the `BoneFollower`'s. What is not given stays as the item's follower has it.
    std::optional<Vec3> offset;
    std::optional<Vec3> initRotation;
    /// Its depth under its parent; below 0 is in front.
    std::optional<float> localZ;
};

/// The item follows the bone from now on, at its own depth, and its rigid body, if any, rests.
BoneFollower& AttachToBone(Object& item, Skeleton& holder, const Grip& grip);

/// The item goes under `parent`, and its rigid body, if any, falls.
void DetachFromBone(Object& item, Ref<Object> parent);

/// The thing that a scene trigger belongs to, which is its parent. Empty while the trigger is closed.
Ref<Object> ItemOfTrigger(int triggerID);
