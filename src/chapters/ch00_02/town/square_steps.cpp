/*
 * Takes the story's steps in the square: the lift, the seesaw, the bulb and the resume past the
 * bridge. The functions that begin with Wants, and BoardBulbExists, only test; the rest change the
 * heroes, the lift or the scene. The conditions node may call a step on many ticks in a row, so
 * several steps set a flag that stops their own test from passing again.
 */
#include "camera/camera_controller.h"
#include "chapters/ch00_02/town/dd02.h"
#include "chapters/ch00_02/town/kyo02.h"
#include "chapters/ch00_02/town/lift.h"
#include "chapters/ch00_02/town/seesaw.h"
#include "chapters/ch00_02/town/town_ids.h"
#include "chapters/ch00_02/town/town_steps.h"
#include "chapters/common/progress.h"
#include "chapters/common/staging.h"
#include "heroes/follow_object.h"
#include "heroes/input_controller.h"
#include "interaction/high_light_trigger.h"
#include "interface/dialogue_mgr.h"
#include "interface/ui_change_character.h"
#include "interface/ui_controller.h"

namespace Town {
namespace {

constexpr int kRidesBetweenRemarks = 10;
constexpr int kRemarkOnRides = 20090;

/// A jump does as well as a press.
bool KyoUsesSeat(const std::vector<int>& fields) {
    // Three things must hold at once: a jump or press, one of the given fields, and Kyo at either
    // end of the seesaw.
    const InputController& input = *InputController::Get();
    return (input.jump || input.Ebutton) && SceneController::Get().JudgeInteractiveByID(fields) &&
           (HoldsPlayer(Zone::kSeesawLeft, Who::Kyo) || HoldsPlayer(Zone::kSeesawRight, Who::Kyo));
}

// The three flags change together, so he is never seated yet free to change state.
void SetSeated(bool seated) {
    KYO_Character02& kyo = *KYO_Character02::Get();
    kyo.onTheSeesaw = kyo.specialState = kyo.dontChangeState = seated;
}

}  // namespace

Seesaw_AnimationStateListener& Seesaw() {
    return Actor<Seesaw_AnimationStateListener>(Cast::kSeesaw);
}

// Running this again on later ticks sets the same values, so staying in the zone does no harm.
void FreeSeesaw() {
    LiftController::Get()->robotPlay = false;
    Seesaw().Owner().GetInChildren<HighLightTrigger>()->SetActive(true);
}

void GrabLift() {
    DD_Character02& dd = *DD_Character02::Get();
    dd.HoldObject(true);
    // DD is given the lift's own object.
    dd.Lift = LiftController::Get()->Owner();
}

// Stops the lift's animation as well, or its rolling loop would go on after DD lets go.
void ReleaseLift() {
    DD_Character02::Get()->HoldObject(false);
    SceneController::Get().StopAnimation(Cast::kLift);
}

bool WantsToSit() {
    return KyoUsesSeat({Field::kSitLeft, Field::kSitRight});
}

bool WantsToGetOff() {
    return KyoUsesSeat({Field::kGetOffLeft, Field::kGetOffRight});
}

void SitOnSeesaw() {
    SetSeated(true);
    int& rides = LiftController::Get()->KYOUpToSeesawCount;
    // The count runs from 0 to 9. From a fresh start, nine rides make it 9 and the tenth gives 10
    // % 10 = 0, which brings the remark.
    rides = (rides + 1) % kRidesBetweenRemarks;
    if (rides == 0) DialogueMgr::Get()->AddDialogue(Cast::kSeesawRobot1, kRemarkOnRides, {.boneName = "bone40"});
}

// Sets his depth to -0.1 before the flags give him back his normal state.
void GetOffSeesaw() {
    KYO_Character02::Get()->Owner().SetZ(-0.1f);
    SetSeated(false);
}

void TrySeesaw() {
    LiftController::Get()->hasInteractWithSeesaw = true;
}

// Control passes to Kyo here. He stops following and DD follows him instead, so the two never
// follow each other. If Kyo has no child named "target", the camera keeps the target it had.
void HandOverToFlungKyo() {
    KYO_Character02& kyo = *KYO_Character02::Get();
    DD_Character02& dd = *DD_Character02::Get();
    kyo.specialState = kyo.dontChangeState = false;
    kyo.follow->SetTarget(nullptr);
    if (const Ref<Object> target = kyo.Owner().Child("target")) CameraController::Get()->SetTarget(target);
    dd.follow->SetTarget(kyo.ani);
    dd.canControl = false;
    SceneController::Get().curCharacter = kyo;
    UIController::Instance->changeCha->ChangeCharacter(true);
}

bool BoardBulbExists() {
    return bool(SceneController::Get().GetSkeletonAnimationByID(Cast::kBulb));
}

// Neither hero may change state during the hand-over, and Kyo stops following so that he is not
// drawn away from it.
void BeginBulbHandOver() {
    KYO_Character02& kyo = *KYO_Character02::Get();
    kyo.follow->SetTarget(nullptr);
    kyo.dontChangeState = DD_Character02::Get()->dontChangeState = true;
    StoreCheckpoint(Checkpoints::kHasBulb);
}

// The visible bulb and `holdBulb` change together. DD must already have a bulb.
void SetBulbInHand(bool inHand) {
    DD_Character02& dd = *DD_Character02::Get();
    dd.Bulb()->SetActive(inHand);
    dd.holdBulb = inHand;
}

// The obstacle goes to 250.9, which is 0.2 to the left of the border at 251.1.
void ResumePastBridge() {
    Find("Scene_02/DynamicObject/Points/LeftBorder")->SetPosition({251.1f, 0, 0});
    Find("Scene_02/Obstacles/LeftObstacle")->SetPosition({250.9f, 0, 0});
    ShowHud();
}

}  // namespace Town
