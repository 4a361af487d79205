/*
 * Moves an item between two ways of being placed: led by a `BoneFollower` with its rigid body
 * kinematic, or left to physics with the follower disabled. Detaching also sets the parent, but
 * attaching does not, so `Hero::PickUp` does that first.
 */
#include "chapters/common/carrying.h"

#include "core/scene_controller.h"
#include "interaction/scene_trigger.h"
#include "platform/physics/rigid_body.h"
#include "platform/skeleton/bone_follower.h"
#include "platform/skeleton/skeleton.h"

BoneFollower& AttachToBone(Object& item, Skeleton& holder, const Grip& grip) {
    // A follower left from an earlier hold is reused, so an offset or rotation that the grip omits
    // is the one last used.
    BoneFollower& follower = *item.GetOrAdd<BoneFollower>();
    follower.skeleton = holder;
    follower.boneName = grip.bone;
    follower.followZPosition = false;
    follower.followBoneRotation = grip.followBoneRotation;
    follower.followFlip = grip.followFlip;
    follower.flipX = holder.flipX;
    follower.offset = grip.offset.value_or(follower.offset);
    follower.initRotation = grip.initRotation.value_or(follower.initRotation);
    follower.SetEnabled(true);

    // This depth is relative to the current parent, and it lasts because the follower does not
    // follow z.
    if (grip.localZ) item.SetLocalZ(*grip.localZ);
    if (const Ref<RigidBody> body = item.Get<RigidBody>()) body->kinematic = true;
    return follower;
}

void DetachFromBone(Object& item, Ref<Object> parent) {
    item.SetParent(parent);
    if (const Ref<BoneFollower> follower = item.Get<BoneFollower>()) follower->SetEnabled(false);
    if (const Ref<RigidBody> body = item.Get<RigidBody>()) body->kinematic = false;
}

Ref<Object> ItemOfTrigger(int triggerID) {
    const Ref<SceneTrigger> trigger = SceneController::Get().GetTriggerByID(triggerID);
    return trigger ? trigger->Owner().Parent() : nullptr;
}
