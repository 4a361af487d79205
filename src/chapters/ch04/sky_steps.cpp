/*
 * Seats the three riders on bones of the sky turtle for the ride, then releases them for the
 * ground. InitSky must come first in a played ride, but InitDownToFloor also copes with riders who
 * were never seated.
 */
#include "camera/effect_mgr.h"
#include "chapters/ch04/marsh_ids.h"
#include "chapters/ch04/marsh_steps.h"
#include "chapters/common/staging.h"
#include "core/scene_controller.h"
#include "heroes/jamie_follow_controller.h"
#include "interaction/skeleton_animation.h"
#include "platform/animation/clip_player.h"
#include "platform/skeleton/bone_follower.h"

namespace Marsh {
namespace {

constexpr int kTurtleJetEffect = 40012;

/// Sits the rider on a bone of the sky turtle, keeping his own depth.
void Ride(int riderID, const char* bone, Vec3 offset) {
    // An existing follower is reused, so each field is written again, and it is enabled last, once
    // the seat is complete.
    BoneFollower& seat = *ActorObject(riderID).GetOrAdd<BoneFollower>();
    seat.skeleton = SceneController::Get().GetSkeletonAnimationByID(Cast::kSkyTurtle);
    seat.boneName = bone;
    seat.followZPosition = false;
    seat.followBoneRotation = true;
    seat.followFlip = true;
    seat.flipX = false;
    seat.offset = offset;
    seat.SetEnabled(true);
}

}  // namespace

void InitSky() {
    Ride(kKyo, "kyoddonturtle", {-0.81f, 5.33f, 0});
    Ride(kDD, "kyoddonturtle", {-0.64f, 0.1f, 0});
    // This depth holds during the ride because the follower leaves Z alone.
    ActorObject(kDD).SetZ(0.05f);
    Ride(kJamie, "bone17", Vec3(0));
    Find("Scene_04/StaticObjects/Part0")->Get<ClipPlayer>()->Play("SkyAni");
    for (const char* jet : {"bone29", "bone8", "bone6", "bone11"}) {
        EffectMgr::Get()->AddEffect(kTurtleJetEffect, Vec3(0), Cast::kSkyTurtle, jet);
    }
}

void InitDownToFloor() {
    for (const int rider : {kKyo, kDD, kJamie}) {
        Object& object = ActorObject(rider);
        if (const Ref<BoneFollower> seat = object.Get<BoneFollower>()) seat->SetEnabled(false);
        // The seat copied the bone's rotation, and disabling it does not undo the last tilt.
        object.SetRotation(Vec3(0));
    }
    ActorObject(kJamie).SetPosition({20, 5, -0.14f});
    PlaceJamieTarget({5, 1.5f, -0.14f});
    SceneController::Get().PlayAnimation(kJamie, "jamie_flystay", false, true, 1, 0);
    ActorObject(kJamie).SetActive(false);
    Borders(-4.6f, 32.9f);
    // Removes every effect, the turtle's jets among them.
    EffectMgr::Get()->DeleteEffectAll();
}

}  // namespace Marsh
