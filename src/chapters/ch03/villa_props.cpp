/*
 * Gives the farm's and villa's props their reactions, mostly through tables of animation and event
 * names. The coat and the hat become worn when an animation completes: a bone follower is added
 * and a flag is raised. From then on the coat's `Step` matches its animation to its wearer's
 * movement. The cactus and the chimes share `BrushedProp`, which picks a sway by the side the
 * touch came from.
 */
#include "chapters/ch03/villa_props.h"

#include "chapters/ch03/lab_ids.h"
#include "chapters/ch03/turtle.h"
#include "chapters/common/staging.h"
#include "core/scene_controller.h"
#include "heroes/character.h"
#include "interaction/body.h"
#include "platform/audio/audio.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/shape.h"
#include "platform/skeleton/bone_follower.h"

using namespace Lab;

namespace {

constexpr int kHat = 24;
constexpr const char* kBear = "Scene_03/DynamicObjects/Part4/obj_bear";

}  // namespace

Coat_AnimationStateListener::Coat_AnimationStateListener() {
    OnAnimationStart({
        {{"coat_passby_lefttoright", "coat_passby_righttoleft"}, SoundHere("common_pickup_textile")},
    });
    OnAnimationComplete({
        {"coat_onDD", [this] { PutOnDD(); }, ThenLoop("stay")},
        {"coat_change",
         [this] {
             // `Step` asks about `onDD` first, so it must be cleared here or Jamie's movement
             // would never be looked at.
             onDD = false;
             onJamie = true;
             m_JamieRigid = SceneController::Get().GetSkeletonAnimationByID(kJamie)->Sibling<RigidBody>();
         },
         ThenLoop("stay")},
    });
    OnEvent({
        {"A_coat_startdropping",
         [] {
             const Ref<Object> bear = Find(kBear);
             // The follower goes off before the body is handed to physics; left on, it would go on
             // holding the bear to its bone.
             bear->Get<BoneFollower>()->SetEnabled(false);
             bear->Get<RigidBody>()->kinematic = false;
         }},
        {"A_coat_dropbear", [] { Find(kBear)->SetZ(-1.27f); }},
    });
}

// `m_DD` is filled before `onDD` is raised, because `Step` reads DD's velocity through it as soon
// as the flag is set.
void Coat_AnimationStateListener::PutOnDD() {
    m_DD = SceneController::Get().GetCharacterByID(kDD);
    BoneFollower& worn = Owner().Add<BoneFollower>();
    worn.skeleton = m_DD->ani;
    worn.boneName = "DD_screen";
    worn.followFlip = true;
    worn.followZPosition = false;
    worn.followBoneRotation = false;
    worn.offset = {0.01f, -1.68f, 0};
    // The follower leaves z alone, so the depth set here lasts.
    Owner().SetZ(-1.24f);
    onDD = true;
}

// Worn by nobody, the coat keeps whatever animation it has.
void Coat_AnimationStateListener::Step() {
    // While it passes from DD to Jamie it is neither's: walking it would cut the change short.
    if (curState == "coat_change") return;
    bool walks = false;
    if (onDD) {
        // Only sideways movement counts for DD, in either direction, so a straight jump leaves the
        // coat at rest. For Jamie any axis counts: a velocity of (0, 0.5, 0) makes it walk.
        walks = m_DD->velocity.x != 0;
    } else if (onJamie) {
        walks = m_JamieRigid->velocity != Vec3(0);
    } else {
        return;
    }
    ChangeToState(walks ? "coat_walk" : "stay", 0, true);
}

Hat_AnimationsStateListener& Hat_AnimationsStateListener::Get() {
    return Actor<Hat_AnimationsStateListener>(kHat);
}

Hat_AnimationsStateListener::Hat_AnimationsStateListener() {
    OnAnimationStart({
        {"shake_righttoleft", SoundHere("kyo_pickup_hat")},
    });
    OnAnimationComplete({
        {"puton", [this] { PutOnKyo(); }, ThenLoop("stay2"), SoundHere("kyo_putdown_hat_1")},
    });
}

// Unlike the coat, the hat follows its bone's rotation, so it tilts with it. Its depth is again
// set by hand, as the follower does not touch z.
void Hat_AnimationsStateListener::PutOnKyo() {
    BoneFollower& worn = Owner().Add<BoneFollower>();
    worn.skeleton = SceneController::Get().GetCharacterByID(kKyo)->ani;
    worn.boneName = "bonehat";
    worn.followZPosition = false;
    worn.followBoneRotation = true;
    worn.followFlip = true;
    Owner().SetZ(-1.26f);
    onKYO = true;
    // With the coat already on, both are dressed for the trip.
    if (SceneController::Get().GetCharacterByID(kDD)->holdTinyObject)
        Turtle_AnimationStateListener::Get().canFlyAway = true;
}

bird_AnimationStateListener::bird_AnimationStateListener() {
    OnAnimationStart({
        {"bluebird_touch", SoundHere("common_pickup_china")},
    });
}

// Both sways lead to the same rest animation, which loops or plays once as `restLoops` says. The
// names are kept as bare pointers, so they must outlive the prop; string literals do.
BrushedProp::BrushedProp(const char* fromTheRight, const char* fromTheLeft, const char* sound, const char* rest,
                         bool restLoops)
    : m_FromTheRight(fromTheRight), m_FromTheLeft(fromTheLeft), m_Sound(sound) {
    OnAnimationComplete({
        {{fromTheRight, fromTheLeft}, restLoops ? ThenLoop(rest) : Then(rest)},
    });
}

// Only a shape whose object is named "Collider" and which belongs to a body sets the prop off;
// other shapes are ignored.
void BrushedProp::OnTriggerEnter(Shape& other) {
    const Body body = BodyOf(other);
    if (other.Owner().Name() != "Collider" || !body) return;
    // With the prop at x 10, a body at 12 came from the right and one at 8 from the left; at
    // exactly 10 it counts as from the left.
    ChangeToState(body.skeleton->Position().x > Position().x ? m_FromTheRight : m_FromTheLeft);
    if (m_Sound) Audio::Play(m_Sound, Position());
}

// A null sound makes the cactus sway in silence, and its rest animation plays once.
Cactus_AnimationStateListener::Cactus_AnimationStateListener()
    : BrushedProp("cactus_righttoleft", "cactus_touch_lefttoright", nullptr, "cactus_stay", false) {}

// The chimes do ring, and their rest animation loops.
Chimes_AnimationStateListener::Chimes_AnimationStateListener()
    : BrushedProp("chimes_touch_fromright", "chimes_touch_fromleft", "chimes", "chimes_stay", true) {}
