/*
 * Gives Kyo and DD their carrying looks for the finale and leaves the rest to the shared
 * characters, except where Jamie's hold or a lock suspends Kyo's whole step.
 */
#include "chapters/ch09_10/finale/heroes10.h"

#include "chapters/ch09_10/finale/finale_ids.h"
#include "platform/skeleton/bone_follower.h"

void KYO_Character10::OnCreate() {
    KyoCharacter::OnCreate();
    mask = {"Floor", "Platform3", "Head"};
    // DD's part is heavy enough to bend him over; anything else he holds up in one hand.
    carryPoses.largeItems = {Finale::Item::kDDPart};
    carryPoses.largeScriptedWalk = "KYO_walk1_body4";
    carryPoses.smallStand = "KYO_stay1";
    carryPoses.largeJumps = false;
    carryPoses.walksLadenWithAnything = true;
}

void KYO_Character10::Step() {
    if (pickedByJamie || isLocked) return;
    KyoCharacter::Step();
}

// The split body is tested first, so the wheels win over any carrying walk.
void KYO_Character10::ShowScriptedWalk() {
    if (splitBody) return ShowLoop("KYO_walk1_wheels", 1);
    KyoCharacter::ShowScriptedWalk();
}

// Does nothing when no follower is attached, so callers need not know whether he is pinned.
void KYO_Character10::DestroyBoneFollower() {
    if (const Ref<BoneFollower> pin = Sibling<BoneFollower>()) pin->Destroy();
}

void DD_Character10::OnCreate() {
    DDCharacter::OnCreate();
    carryLooks = {{.items = {}, .walk = "DD_walk_withobject2", .stand = "DD_stay_withobject3"}};
}

void DD_Character10::ShowWalking() {
    if (CarryLook()) return DDCharacter::ShowWalking();
    ShowLoop(walkState);
}
