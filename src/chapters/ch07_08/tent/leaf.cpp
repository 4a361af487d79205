#include "chapters/ch07_08/tent/leaf.h"

#include "chapters/ch07_08/forest/ids07.h"
#include "chapters/ch07_08/forest/kyo07.h"
#include "chapters/common/carried_items.h"
#include "core/scene_controller.h"
#include "interaction/interactive_field_test.h"
#include "platform/physics/rigid_body.h"
#include "platform/skeleton/bone_follower.h"

using namespace Scene07;

namespace {

constexpr float kArrival = 0.1f;

}  // namespace

void LeafAnimationStateListener::FlyAaway() {
    // Out of Kyo's hand for good, where it stays put in the world: his snap to the end of his reach, and his walk,
    // no longer drag it off its way.
    if (const Ref<BoneFollower> follower = Sibling<BoneFollower>()) follower->Destroy();
    Owner().SetParent(Find(kLooseItems));
    if (const Ref<RigidBody> body = Owner().GetInParents<RigidBody>()) body->kinematic = true;

    if (const Ref<KYO_Character07> carrier = KYO_Character07::Get()) {
        carrier->holdTinyObject = false;
        PutAwayThrowButton(*carrier);
    }
    if (const Ref<InteractiveFieldTest> door = SceneController::Get().GetInteractiveFieldByID(Zone::kTentDoor)) {
        door->hasTaken = false;
    }
    ChangeToState("fly_withKYO3", 0, true);
    mVelocity = Normalized(flyTarget->Position() - Position());
}

void LeafAnimationStateListener::Step() {
    if (mVelocity != Vec3(0)) {
        const Vec3 before = flyTarget->Position() - Position();
        Owner().Translate(mVelocity * flySpeed * Time::Delta());
        const Vec3 after = flyTarget->Position() - Position();
        // A fast leaf may step past its point within a frame; it stops there too.
        const bool passed = glm::dot(before, after) <= 0;
        if (glm::length(after) < kArrival || passed) {
            if (passed) Owner().SetPosition(flyTarget->Position());
            mVelocity = Vec3(0);
            Destroy();
            return;
        }
    }
    if (!kyo) kyo = KYO_Character07::Get();
    const bool carried = kyo && kyo->holdTinyObject && kyo->pickUpItemTriggerID == Item::kLeaf;
    ChangeToState(carried && kyo->velocity.x != 0 ? "walk_withKYO" : "Stay", 0, true);
}

void TentMail::OnEnable() {
    ta->PlayForward();
    ts->PlayForward();
}

void TentMail::Close() {
    constexpr float kFadeSeconds = 0.1f;
    ta->PlayReverse();
    ts->PlayReverse();
    After(kFadeSeconds, [this] { Disable(); });
}

void TentMail::Disable() {
    Owner().SetActive(false);
}
