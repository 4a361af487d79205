/*
 * Holds the conditions and effects from which the memory's scenes are built. The functions
 * returning bool answer whether a step happens now, and several act before they say yes, so asking
 * is not free of consequences. In the rescue, StartsRescue or KyoIsReadyForRescue sends the bot,
 * and RescueBegins then waits for the flag the bot raises on arrival. The rest switch camera
 * heights, following and screen effects on the way into the memory and undo most of that on the
 * way back.
 */
#include "camera/main_camera.h"
#include "chapters/ch06/cinema.h"
#include "chapters/ch06/hero_nodes06.h"
#include "chapters/ch06/ship_ids.h"
#include "chapters/ch06/ship_steps.h"
#include "chapters/ch06/theatre.h"
#include "chapters/common/progress.h"
#include "chapters/common/staging.h"
#include "core/scene_controller.h"
#include "interaction/skeleton_animation.h"
#include "interface/ui_change_character.h"
#include "interface/ui_controller.h"
#include "platform/render/camera_effects.h"
#include "platform/skeleton/bone_follower.h"

namespace Ship {
namespace {

constexpr int kBackFromMemorySavePoint = 5;
/// The camera's heights for each hero in the memory's two storeys, and back in the ship.
constexpr float kKyoInMemoryY = 48, kKyoBackY = 47, kDDCameraY = 56;
/// Kyo leaps further in the memory, and keeps the spring when he is back.
constexpr float kMemoryJumpSpeed = 13;
constexpr float kTheatreBloom = 0.2f, kShipBloom = 0.7f;
constexpr float kKyoBackZ = 0.08f;
constexpr float kJamieSeatZ = 0.1f;
/// How high the joined pipe hangs in Kyo's hands while the magnet holds him.
constexpr float kPipeOnMagnetY = 0.115f;

// A hero who is absent, or whose follower is of another type, is passed over.
void SetFloorHeightCheck(bool judge) {
    for (const Ref<Hero> hero : {Ref<Hero>(Kyo()), Ref<Hero>(DD())}) {
        if (!hero) continue;
        if (const Ref<Scene06FollowObject> follow = hero->follow.As<Scene06FollowObject>()) {
            follow->judgeHeight = judge;
        }
    }
}

// Only Kyo's height varies between calls; DD is given 56 each time, whether the change is switched
// on or off.
void SetCameraHeights(bool change, float kyoY) {
    if (const Ref<KYO_Character06> kyo = Kyo()) {
        kyo->ifChangeCameraY = change;
        kyo->cameraTargetY = kyoY;
    }
    if (const Ref<DD_Character06> dd = DD()) {
        dd->ifChangeCameraY = change;
        dd->cameraTargetY = kDDCameraY;
    }
}

void SetBloom(float intensity) {
    if (const Ref<BloomEffect> bloom = OnMainCamera<BloomEffect>()) bloom->intensity = intensity;
}

void SetFilmNoise(bool on) {
    if (const Ref<FilmNoiseEffect> noise = OnMainCamera<FilmNoiseEffect>()) noise->SetEnabled(on);
}

// The heroes stop following each other before DD starts the rescue, so neither trails after the
// other during it.
void SendBotForKyo() {
    StopFollowingEachOther();
    DD_Character06::PreRescueKyo();
}

}  // namespace

bool LaysBridge() {
    const Ref<DD_Character06> dd = DD();
    // The key is tested first, so the bridge check runs only on a press. Success sets
    // hasBuildBridge, which makes both rescue conditions below answer no.
    if (!T() || !dd || !dd->CheckPutDownSteelBridge()) return false;
    dd->hasBuildBridge = true;
    return true;
}

// DD asks the bot for help. It only goes if Kyo already hangs from it by the joined pipe.
bool StartsRescue() {
    const Ref<DD_Character06> dd = DD();
    if (!E() || !IsReady(dd.Get()) || dd->hasBuildBridge || dd->holdTinyObject) return false;
    if (!FieldPressed(Place::kMagnetBot)) return false;
    const Ref<KYO_Character06> kyo = Kyo();
    if (kyo && kyo->HasPipeConnect() && kyo->pickUpItemTriggerID == Item::kMemoryPipe) SendBotForKyo();
    // True means that DD pressed at the bot with free hands, even when Kyo was not hanging there
    // and nothing was sent.
    return true;
}

// The same rescue without a key press. The pipe must be joined and in Kyo's hands, and a true
// answer means the bot has already been sent.
bool KyoIsReadyForRescue() {
    const Ref<KYO_Character06> kyo = Kyo();
    const Ref<DD_Character06> dd = DD();
    if (!kyo || !dd || !kyo->HasPipeConnect() || dd->hasBuildBridge) return false;
    if (!kyo->holdTinyObject || kyo->pickUpItemTriggerID != Item::kMemoryPipe) return false;
    SendBotForKyo();
    if (const Ref<Object> pipe = kyo->tinyObject->Child("MemoryPipe")) {
        // Only the height of the hold changes. If the pipe or its follower is not found, the
        // rescue goes ahead all the same.
        if (const Ref<BoneFollower> hold = pipe->Get<BoneFollower>()) hold->offset.y = kPipeOnMagnetY;
    }
    return true;
}

bool RescueBegins() {
    const Ref<DD_Character06> dd = DD();
    // Set by the bot on touching its "Rescuing" trigger; until then this answers no and does
    // nothing.
    if (!dd || !dd->beginRescuingKYO) return false;
    dd->RescueKyo();
    return true;
}

bool UsesArcade() {
    if (!E()) return false;
    // Kyo has to press at the arcade and be there, while for DD being there is enough once the key
    // is down.
    const bool kyoPlays = FieldPressed(Place::kArcade) && Holds(Place::kArcade, Who::Kyo);
    if (!kyoPlays && !Holds(Place::kArcade, Who::DD)) return false;
    StopTheWalk();
    return true;
}

// Needs no key: Kyo's presence at the ticket is enough to set the machine going.
bool RingsArcadeTicket() {
    if (!Holds(Place::kArcadeTicket, Who::Kyo)) return false;
    SceneController::Get().PlayAnimation(Cast::kArcadeMachine, "stay2", false, true);
    return true;
}

bool TalksToTimeRobot() {
    if (!E()) return false;
    // Kyo's press is tested as well as his place; DD only needs to be the one there.
    const bool kyoAsks = FieldPressed(Place::kTimeRobot) && HoldsPlayer(Place::kTimeRobot, Who::Kyo);
    if (!kyoAsks && !HoldsPlayer(Place::kTimeRobot, Who::DD)) return false;
    StopTheWalk();
    return true;
}

// Each storey of the memory keeps its own camera height, and a follower waits for the other on his own storey.
void EnterTheater() {
    SetCameraHeights(true, kKyoInMemoryY);
    SetFloorHeightCheck(true);
}

void BackTheater() {
    SetCameraHeights(false, kKyoBackY);
    SetFloorHeightCheck(false);
    StoreCheckpoint(kBackFromMemorySavePoint);
}

// Changes the look and Kyo's leap; camera heights and the followers' height check are left to
// EnterTheater.
void ProcessEnterTheater() {
    if (const Ref<KYO_Character06> kyo = Kyo()) kyo->jumpSpeed = kMemoryJumpSpeed;
    SetBloom(kTheatreBloom);
    if (const Ref<TheaterCameraVignette> vignette = OnMainCamera<TheaterCameraVignette>()) vignette->SetEnabled(true);
    SetFilmNoise(true);
}

// Repeats the resets of BackTheater and also restores poses, places and effects.
void ProcessBackTheater() {
    // The time robot is already at its place by the seats, waiting for the heroes.
    if (const Ref<SkeletonAnimation> robot = SceneController::Get().GetSkeletonAnimationByID(Cast::kTimeRobot)) {
        robot->Owner().SetPosition(robot->Sibling<TimeRobotListener>()->m_targetPos);
        robot->flipX = true;
    }
    const Ref<KYO_Character06> kyo = Kyo();
    if (kyo) kyo->Owner().SetZ(kKyoBackZ);
    SetCameraHeights(false, kKyoBackY);
    StopFollowingEachOther();
    SetFloorHeightCheck(false);
    if (kyo) {
        // The running animation is stopped before the rest pose is set, since it would otherwise
        // pose the bones again.
        kyo->aniStateListener->StopState(0);
        kyo->ani->SetToRestPose();
    }
    StoreCheckpoint(kBackFromMemorySavePoint);
    // Bloom returns to a fixed 0.7, not to a value remembered on entering.
    SetBloom(kShipBloom);
    if (const Ref<TheaterCameraVignette> vignette = OnMainCamera<TheaterCameraVignette>()) vignette->Stop();
    // Without the interface or its character switch, the change of hero is left out and the rest
    // still runs.
    if (UIController::Instance && UIController::Instance->changeCha) {
        UIController::Instance->changeCha->ChangeCharacterImmediately(true);
    }
    SetFilmNoise(false);
}

void SeatJamie() {
    // Only his depth changes; x and y stay as they were.
    ActorObject(kJamie).SetZ(kJamieSeatZ);
}

}  // namespace Ship
