#include "camera/camera_controller.h"
#include "chapters/ch09_10/snow/heroes09.h"
#include "chapters/ch09_10/snow/snow_ids.h"
#include "chapters/ch09_10/snow/snow_steps.h"
#include "chapters/common/carrying.h"
#include "chapters/common/conditions.h"
#include "chapters/common/progress.h"
#include "core/scene_controller.h"
#include "heroes/input_controller.h"
#include "heroes/jamie_follow_controller.h"
#include "interface/ui_change_character.h"
#include "interface/ui_controller.h"
#include "platform/physics/capsule_mover.h"
#include "platform/physics/rigid_body.h"
#include "platform/skeleton/bone_follower.h"
#include "platform/storage/prefs.h"

namespace Snow {

namespace {

JamieFollowController& JamiesFlight() {
    return *SceneController::Get().GetSkeletonAnimationByID(kJamie)->Sibling<JamieFollowController>();
}

/// Off the sleigh, or out of the snow that he rolled through: on his own wheels or feet again, upright and at rest.
void StandUp(Hero& hero) {
    if (const Ref<RigidBody> body = hero.Sibling<RigidBody>()) body->Destroy();
    hero.controller->SetEnabled(true);
    hero.ani->State().ClearTrack(0);
    hero.ani->SetToRestPose();
    hero.Owner().SetRotation(Vec3(0));
}

}  // namespace

void SitDD() {
    KYO_Character09& kyo = *KYO_Character09::Get();
    HandOverTo(kyo);
    UIController::Instance->changeCha->ChangeCharacter(true);
}

void LetJamiePullDD() {
    JamieFollowController& flight = JamiesFlight();
    flight.Owner().SetParent(Find(kInstances));
    flight.Owner().SetZ(-0.15f);
    flight.onDDHead = flight.fixedTarget = flight.follow = false;
    flight.m_CurState = JamieFollowController::State::Idle;
    DD_Character09::Get()->Owner().Child("Offset/HeadPlatform")->SetActive(false);
}

void LetJamieFollow() {
    JamiesFlight().follow = true;
}

void ComeIntoTheRoom() {
    DD_Character09& dd = *DD_Character09::Get();
    dd.Owner().Child("Sleigh")->SetActive(false);
    StandUp(dd);
    CameraController::Get()->offsetX = 0;

    KYO_Character09& kyo = *KYO_Character09::Get();
    kyo.Owner().SetLocalZ(-0.1f);
    StandUp(kyo);

    // Jamie is back in Kyo's hand, as she was before the slope.
    Object& jamie = JamiesFlight().Owner();
    if (const Ref<BoneFollower> old = jamie.Get<BoneFollower>()) old->Destroy();
    AttachToBone(jamie, *kyo.ani, {.bone = "left_hand", .offset = Vec3(0, 0.15f, 0)}).flipX = false;

    StoreCheckpoint(kInTheRoom);
    const Ref<Object> sky = Find(kSkyPath);
    sky->Child("sky01")->SetActive(false);
    sky->Child("sky02")->SetActive(true);
}

bool InteractWithFire() {
    InputController& input = *InputController::Get();
    if (!PressedAt(Zone::kBonFire, Zone::kBonFire, Who::Kyo)) return false;
    KYO_Character09::Get()->isInteractBonFire = true;
    // So that no other test of this pass takes the same press.
    input.Ebutton = false;
    return true;
}

void LeaveForNextChapter() {
    // Unlike a checkpoint, the way on is not written out here: the game keeps it until its next save, at pause or quit.
    Prefs& prefs = Use<Prefs>();
    prefs.SetInt(PrefKey::kSavePoint, 0);
    prefs.SetInt(PrefKey::kSceneID, kNextChapter);
    LeaveFor(kNextSceneIndex);
    SceneController::Get().UpdateCompleteScene(kThisChapter);
}

}  // namespace Snow
