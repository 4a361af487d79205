/*
 * Keeps an object on a bone of a skeleton. Step reads the drawn bone and places the object in its
 * parent's space if it hangs directly under the skeleton's object, or else in the world; then, if
 * asked, it mirrors the object along with the skeleton. Without a skeleton or a bone name it does
 * nothing.
 */
#include "platform/skeleton/bone_follower.h"

#include <cmath>

#include "platform/skeleton/skeleton.h"

void BoneFollower::Step() {
    if (!skeleton || boneName.empty()) return;
    const BonePose bone = skeleton->DrawnBone(boneName);
    const float side = flipX ? -1 : 1;

    if (Owner().Parent() == &skeleton->Owner()) {
        PlaceAsChild(bone.position, bone.angle, side);
    } else {
        PlaceInWorld(bone.position, bone.angle, side);
    }

    if (followFlip) {
        const Vec3 scale = Owner().LocalScale();
        // The sign is dropped before the side is applied, so that repeated steps do not flip it
        // back and forth.
        Owner().SetLocalScale({std::abs(scale.x) * side, scale.y, scale.z});
        flipX = skeleton->flipX;
    }
}

void BoneFollower::PlaceAsChild(Vec2 bonePosition, float boneAngle, float side) {
    Object& held = Owner();
    held.SetLocalPosition(Vec3(bonePosition, followZPosition ? 0 : held.LocalPosition().z) + offset * Vec3(side, 1, 1));
    if (followBoneRotation) held.SetLocalRotation({Vec2(held.LocalRotation()), boneAngle * (followFlip ? side : 1)});
}

void BoneFollower::PlaceInWorld(Vec2 bonePosition, float boneAngle, float side) {
    Object& held = Owner();
    const Object& holder = skeleton->Owner();
    Vec3 position = holder.LocalToWorld(Vec3(bonePosition, 0));
    if (!followZPosition) position.z = held.Position().z;
    held.SetPosition(position + offset * Vec3(side, 1, 1));

    if (followBoneRotation) {
        // One flip mirrors the bones and so reverses the sense of turning: 30 becomes -30. Two
        // flips cancel out, and 30 stays.
        held.SetRotation(holder.Rotation() + Vec3(0, 0, skeleton->flipX != skeleton->flipY ? -boneAngle : boneAngle));
    } else if (followFlip) {
        held.SetRotation(initRotation * Vec3(1, 1, side));
    }
}

void BoneFollower::Lint() {
    if (skeleton && !boneName.empty() && !skeleton->HasBone(boneName)) ReportFault("Bone not found: {}", boneName);
}
