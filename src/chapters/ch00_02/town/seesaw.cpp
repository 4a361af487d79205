/*
 * Keeps track of which end of the seesaw is down and moves its two robots on and off it.
 * SeatRobots fixes both to their bones and starts the looping play. Later, events in their leaving
 * animations free them from the bones, and the second robot ends up riding on the first. Both ways
 * also set the lift's `robotPlay`, which decides whether a leap to the seesaw is allowed.
 */
#include "chapters/ch00_02/town/seesaw.h"

#include "chapters/ch00_02/town/lift.h"
#include "chapters/ch00_02/town/town_ids.h"
#include "chapters/common/carrying.h"
#include "chapters/common/staging.h"
#include "core/scene_controller.h"
#include "platform/skeleton/bone_follower.h"

using namespace Town;

Seesaw_AnimationStateListener::Seesaw_AnimationStateListener() {
    // `right` changes when a tilt completes, so during the movement it still names the end that
    // was down before.
    OnAnimationComplete({
        {{"touch_left", "touch_left_short"}, [this] { right = false; }},
        {{"touch_right", "touch_right_short", "right_supportingrobotsleave"}, [this] { right = true; }},
    });
    OnEvent({
        {"S_seesaw_left", SoundHere("seesaw_move01")},
        {"S_seesaw_right", SoundHere("seesaw_move02")},
    });
}

void Seesaw_AnimationStateListener::SeatRobots() {
    SceneController& scene = SceneController::Get();
    // The first robot's own follower was merely switched off when he jumped down. The second was
    // hung on his friend by RideOnFriend, so he has to be attached to the seesaw afresh.
    Actor<BoneFollower>(Cast::kSeesawRobot1).SetEnabled(true);
    AttachToBone(ActorObject(Cast::kSeesawRobot2), *m_Animation,
                 {.bone = "bone2", .followBoneRotation = true, .offset = Vec3(0)});

    scene.PlayAnimation(Cast::kSeesaw, "play_supportingrobots", true);
    scene.PlayAnimation(Cast::kSeesawRobot1, "seesawrobot01_playing", true);
    scene.PlayAnimation(Cast::kSeesawRobot2, "seesawrobot02_playing", true);
    LiftController::Get()->robotPlay = true;
}

SeesawRobot_AnimationStateListener::SeesawRobot_AnimationStateListener() {
    OnAnimationStart({
        {{"seesawrobot01_playing2", "seesawrobot01_stay3"}, SoundHere("seesawrobot1_talk")},
        {"seesawrobot02_playing2", SoundHere("seesawrobot2_talk")},
    });
    // The second robot's stays are played without a loop: each one completes, calls Fidget and so
    // leads to the next.
    OnAnimationComplete({
        {{"seesawrobot01_leaving", "seesawrobot01_stay3"}, ThenLoop("seesawrobot01_stay")},
        {"seesawrobot02_leaving", Then("seesawrobot02_stay"), [this] { RideOnFriend(); }},
        {{"seesawrobot02_stay", "seesawrobot02_stay2", "seesawrobot02_stay3"}, [this] { Fidget(); }},
    });
    OnEvent({
        {"leave_seesawrobot01", JumpsOff(-0.03f)},
        {"leave_seesawrobot02", JumpsOff(-0.056f)},
        {"S_seesawrobot01_jumpdown", SoundHere("seesawrobot_down")},
        {"S_seesawrobot01_walk", SoundHere("seesawrobot_footstep")},
    });
}

Reaction SeesawRobot_AnimationStateListener::JumpsOff(float depth) {
    // From above the seesaw's pivot, their animations take them the rest of the way.
    return [=, this] {
        // The follower goes off first, because while it is on it would keep setting the position
        // from the bone.
        Sibling<BoneFollower>()->SetEnabled(false);
        Owner().SetPosition({301, 3.81f, depth});
        Owner().SetRotation(Vec3(0));
    };
}

// Runs when "seesawrobot02_leaving" completes. Only then is `robotPlay` cleared, so the seesaw
// counts as taken until the second robot has finished leaving.
void SeesawRobot_AnimationStateListener::RideOnFriend() {
    AttachToBone(Owner(), *SceneController::Get().GetSkeletonAnimationByID(Cast::kSeesawRobot1),
                 {.bone = "bone50", .followFlip = false, .offset = Vec3(-0.83f, 0.42f, 0)});
    Owner().SetRotation(Vec3(0));
    LiftController::Get()->robotPlay = false;
}

// A draw below 0.3 gives the rarer "seesawrobot02_stay2"; 0.3 itself gives the plain stay.
void SeesawRobot_AnimationStateListener::Fidget() {
    ForceChangeToState(Random::Value() < 0.3f ? "seesawrobot02_stay2" : "seesawrobot02_stay", Track());
}
