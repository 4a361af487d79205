/*
 * Carries out the steps of the lab's story as free functions: changing rooms, picking things up,
 * scanning, working the lift and starting the escape. They hold no progress of their own but read
 * and write the heroes, the camera, the lift and scene objects found by path or id, so the scene
 * and both heroes must exist first. The room steps record Kyo's whereabouts in labNum, from which
 * FrameRoom later places the camera. Resuming after the scan and beginning the escape share
 * LookAtLab and PlaceLabItems, so a change to either helper affects both.
 */
#include <algorithm>

#include <fmt/format.h>

#include "camera/camera_controller.h"
#include "camera/camera_gradients.h"
#include "camera/effect_mgr.h"
#include "camera/main_camera.h"
#include "chapters/ch03/countdown.h"
#include "chapters/ch03/dd03.h"
#include "chapters/ch03/elevator.h"
#include "chapters/ch03/hero_nodes03.h"
#include "chapters/ch03/kyo03.h"
#include "chapters/ch03/lab_ids.h"
#include "chapters/ch03/lab_steps.h"
#include "chapters/ch03/plate.h"
#include "chapters/common/carrying.h"
#include "chapters/common/kyo_ladders.h"
#include "chapters/common/kyo_listener.h"
#include "chapters/common/progress.h"
#include "chapters/common/staging.h"
#include "core/scene_controller.h"
#include "heroes/input_controller.h"
#include "heroes/ios_move_controller.h"
#include "interaction/animation_state_listener.h"
#include "interaction/scene_trigger.h"
#include "interface/ui_controller.h"
#include "interface/ui_throw_controller.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio.h"
#include "platform/render/light.h"
#include "platform/render/sprite.h"
#include "platform/skeleton/skeleton.h"
#include "platform/ui/tween.h"

namespace Lab {

namespace {

KYO_Character03& Kyo() {
    return *KYO_Character03::Get();
}

DD_Character03& DD() {
    return *DD_Character03::Get();
}

constexpr float kEscapeSeconds = 60;
/// The store house's ladder, which Kyo is on as he comes out of the store house.
constexpr const char* kStoreHouseLadder = "Ladder2";

// The ladder state is kept by the listener beside Kyo's character, so a step that moves him on or
// off a ladder has to update both.
LadderClimber& KyoOnLadders() {
    return *Kyo().Sibling<KyoListener>();
}

// The room steps end a walk with this, so that a walk begun before the doorway is not carried on
// into the next room.
void StopWalk() {
    IOSMoveController::Get()->SetMoving(false);
}

void LetCameraRoam() {
    OnMainCamera<CameraTrack>()->SetEnabled(false);
}

void PlaceCamera(Vec3 at) {
    Camera::Main()->Owner().SetPosition(at);
}

}  // namespace

const KyoLadders& Ladders() {
    // The ladder node lists them from the last ladder to the first, and the first that holds him is his. The second
    // leads up to the store house: no way down it from there.
    static const KyoLadders kLadders{
        .ends = ClimbLadder3::Entrances(), .points = "StaticObjects/Points/", .lastWins = true};
    return kLadders;
}

void EnterFromCorridor() {
    SetLookPoint(LookPoint::kCorridor, false);
    SetLookPoint(LookPoint::kMainLab, true);
    LetCameraRoam();
    StopWalk();
    StoreCheckpoint(Checkpoint::kInLab);
}

// Takes Kyo off the ladder and lifts the ban on leaving it that LeaveStoreHouse sets. The camera's
// height following is switched off in here and comes back on the way out.
void GoIntoStoreHouse() {
    SetLookPoint(LookPoint::kMainLab, false);
    SetLookPoint(LookPoint::kStoreHouse, true);
    Kyo().ClimbLadder(false);
    KyoOnLadders().canLeaveLadder = true;
    Kyo().needChangeCameraY = false;
    Kyo().labNum = Room::kStoreHouse;
    StopWalk();
}

void LeaveStoreHouse() {
    SetLookPoint(LookPoint::kStoreHouse, false);
    SetLookPoint(LookPoint::kMainLab, true);
    // He comes out at the top of the ladder, which only leads down.
    Kyo().ClimbLadder(true);
    // He is turned to face straight ahead and put on the ladder by name before leaving it is
    // forbidden; GoIntoStoreHouse allows it again.
    Kyo().Owner().SetRotation(Vec3(0));
    KyoOnLadders().GetOnLadder(kStoreHouseLadder, true);
    KyoOnLadders().canLeaveLadder = false;
    Kyo().needChangeCameraY = true;
    Kyo().labNum = Room::kMainLab;
    StopWalk();
}

// No look point is switched on for the bedroom, as FrameRoom gives it one fixed view. That is why
// LeaveBedroom has only the main lab's point to turn on and none to turn off.
void GoIntoBedroom() {
    SetLookPoint(LookPoint::kMainLab, false);
    Kyo().needChangeCameraY = false;
    Kyo().labNum = Room::kBedroom;
    StopWalk();
}

void LeaveBedroom() {
    SetLookPoint(LookPoint::kMainLab, true);
    Kyo().needChangeCameraY = true;
    Kyo().labNum = Room::kMainLab;
    StopWalk();
}

// The room number becomes part of the point's name: labNum 4 looks for "lab04Point". The number
// therefore has to match both the scene's names and the cases below.
void FrameRoom() {
    const int room = SceneController::Get().CurCharacterID() == kKyo ? Kyo().labNum : DD().labNum;
    const Ref<Object> point = Find(fmt::format("DynamicObjects/Points/lab0{}Point", room));
    CameraController& camera = *CameraController::Get();
    if (point) {
        CameraPointController& look = *point->GetInChildren<CameraPointController>();
        look.SetEnabled(true);
        look.Place();
        camera.SetTarget(point);
    }
    // Following is switched off when the room has no point, since no new target was set and the
    // camera would otherwise go on after the old one.
    camera.followEnable = bool(point);

    switch (room) {
        case Room::kStoreHouse: return PlaceCamera({point->Position().x, 14, -8.5f});
        // The bedroom is small enough to be seen whole from one place.
        case Room::kBedroom: return PlaceCamera({218.2f, 13.6f, -11});
        // Only x comes from the point; height and distance are fixed for each room.
        case Room::kMainLab: return PlaceCamera({point->Position().x, 16.12f, -10.1f});
        default: return PlaceCamera({0, 0, 0});
    }
}

void OpenWayToLift() {
    Find("Scene_03/StaticObjects/Points/LeftBorder")->SetPosition({102.32f, 0, 0});
    Find("Scene_03/Obstacles/lab02/DoorObstacle")->SetPosition({131.25f, 13.29f, -1.5f});
    Find("Scene_03/StaticObjects/Part1/lab02/LiftMask")->Get<Sprite>()->SetEnabled(false);
}

// The stored id counts only while holdTinyObject is set, so both are tested.
bool Held(const Hero& hero, int item) {
    return hero.holdTinyObject && hero.pickUpItemTriggerID == item;
}

bool Carries(const Hero& hero, int item) {
    return CarriesOneOf(hero, {item});
}

// Things the other hero holds are dropped from the list before the reach is tested. If DD holds
// the photo frame (29) and Kyo is offered 28 and 29, only 28 is left for him.
bool PicksUp(Hero& hero, const std::vector<ItemReach>& items) {
    // The cast gives both branches the type const Hero&; the two character classes have no common
    // type for the conditional to choose by itself.
    const Hero& other = hero.ID() == kKyo ? static_cast<const Hero&>(DD()) : Kyo();
    std::vector<ItemReach> free;
    std::ranges::copy_if(items, std::back_inserter(free),
                         [&](const ItemReach& item) { return !Held(other, item.trigger); });
    if (!ReachesForItem(hero, free)) return false;
    // The press is cleared only after a successful reach, so a failed one leaves it for later
    // checks, while a successful one cannot also trigger them.
    InputController::Get()->Ebutton = false;
    return true;
}

bool KyoMayThrow() {
    return Kyo().canControl && Kyo().isGrounded && Kyo().holdTinyObject && !Kyo().climbLadder;
}

bool CurrentHeroHasPhotoFrame() {
    const Hero& hero = SceneController::Get().CurCharacterID() == kKyo ? static_cast<const Hero&>(Kyo()) : DD();
    return Carries(hero, Zone::kPhotoFrame);
}

// False means either that the plate goes the other way or that its trigger or controller was not
// found, so it is no proof of movement to the right.
bool PlateGoesLeft() {
    const Ref<SceneTrigger> deck = SceneController::Get().GetTriggerByID(Zone::kPlate);
    const Ref<MovingPlateController> plate = deck ? MovingPlateController::Find(*deck) : nullptr;
    return plate && plate->direction;
}

void TakeThrowButtonAway() {
    const Ref<UIController> hud = UIController::Instance;
    // The interface may not exist yet, or may have no throw control; then there is nothing to
    // forget and the call does nothing.
    if (!hud || !hud->throwCtrl) return;
    hud->throwCtrl->KYOPickUp = hud->throwCtrl->DDPickUp = false;
    hud->throwCtrl->Owner().SetActive(false);
}

void ArmBoomButton() {
    Kyo().idleState.at(3) = "KYO_stay1";
    Find("Scene_03/DynamicObjects/Part2/Lifter/Light")->Get<ClipPlayer>()->Play("lift_redlight");
}

// Both heroes start with labNum 2, the main lab. FrameRoom relies on this: a number that none of
// its cases knows puts the camera at the origin.
void SetUpLab() {
    // DD's load sorts between his arms and his body.
    DD().ani->zSpacing = 0.001f;
    DD().follow.As<Scene03FollowObject>()->judgeHeight = true;
    DD().labNum = Room::kMainLab;
    Kyo().floorZ = -1.25f;
    Kyo().follow.As<Scene03FollowObject>()->judgeHeight = true;
    Kyo().needChangeCameraY = true;
    Kyo().labNum = Room::kMainLab;
}

// The depths repeat putDownZ from the table of loose things (-1.277, -1.275 and -1.271), so a
// thing lies in the same plane whether placed here or put down by a hero. Change them in both
// places.
void PlaceLabItems() {
    SceneController& scene = SceneController::Get();
    scene.GetTriggerByID(Zone::kLabItem)->Owner().Parent()->SetPosition({171.9f, 14.01932f, -1.277f});
    scene.GetTriggerByID(Zone::kPhotoFrame)->Owner().Parent()->SetPosition({111, 11.5796f, -1.275f});
    scene.GetSkeletonAnimationByID(Cast::kChamberlainHead)->Owner().SetPosition({116, 11.32f, -1.271f});
}

void LookAtLab() {
    SetLookPoint(LookPoint::kCorridor, false);
    SetLookPoint(LookPoint::kMainLab, true);
    LetCameraRoam();
}

void ResumeAfterScan() {
    LookAtLab();
    Find("Scene_03/Lights")->Child("lab02")->SetActive(true);
    Find("Scene_03/Lights/lab02")->Child("Light")->SetActive(true);
    PlaceLabItems();
    ShowHud();
}

bool LiftIsDown() {
    return ElevatorController::Instance->curFloor == ElevatorController::kLower;
}

void CallLift() {
    // A second call while the door stands open returns here, so the opening is not played again.
    if (Actor<AnimationStateListener>(Cast::kLiftDoor).curState == "open") return;
    SceneController::Get().PlayAnimation(Cast::kLiftDoor, "open", false, true);
    Find("Scene_03/Obstacles/lab02/DoorObstacle")->SetActive(false);
}

void SendLift(bool up) {
    ElevatorController& lift = *ElevatorController::Instance;
    // The direction is stored before the panel is closed, so anything that reacts to the closing
    // already finds the new one.
    lift.direction = up;
    Find("Scene_03/DynamicObjects/Part2/Lifter/buttonPanel")->Get<ScaleTween>()->PlayReverse();
    lift.DisablePanel();
}

void StartCountdown() {
    Find("UI Root/UI/")->Child("Timer")->Get<TimerController>()->Init(kEscapeSeconds);
}

// Sets the alarm state outright, whatever the lab looked like before: machines and alarm light on,
// the ordinary backdrop off, the loose things back in their places. The countdown of 60 seconds
// starts only after the interface is shown.
void BeginEscape() {
    LookAtLab();
    const Ref<Object> machines = Find("Scene_03/DynamicObjects/Part2");
    machines->Child("superarmor")->SetActive(true);
    machines->Child("lab04_kjdb")->SetActive(true);
    Find("Scene_03/Lights")->Child("lab02")->SetActive(true);
    Find("Scene_03/Lights/lab02")->Child("alarm")->SetActive(true);
    Find("Scene_03/StaticObjects/Part1/sence03_shiyanshi_common")->SetActive(false);
    const Ref<Object> lamp = Find("Scene_03/Lights/lab02")->Child("Light");
    // The brightness is set before the lamp is switched on, so it never shows at its old level.
    lamp->Get<Light>()->intensity = 1.2f;
    lamp->SetActive(true);
    Find("Scene_03/DynamicObjects/Part2/Lifter/Light")->Get<ClipPlayer>()->Play("lift_redlight");
    PlaceLabItems();
    ShowHud();
    StartCountdown();
    EffectMgr::Get()->AddEffect(30002, Vec3(0));
    EffectMgr::Get()->AddEffect(30003, Vec3(0), Find("Scene_03/DynamicObjects/Part2/Lifter/Obstacles/lab02Point13"));
    Audio::Play("machine_electricspark", Vec3(124, 12.9f, -1));
}

// Plays the scanner's success or failure clip, and stores the checkpoint only on success. A camera
// inside the zone with a local x scale of -1 still fails.
void ScanCamera() {
    constexpr int kScanner = 6, kScannerZone = 30;
    const Ref<SceneTrigger> scanner = SceneController::Get().GetTriggerByID(kScannerZone);
    const Ref<Object> camera = ItemOfTrigger(Zone::kLabItem);
    // Held the wrong way round, its lens faces away; the scanner sees the camera by its trigger's name.
    const bool passes = scanner && scanner->GetConnetObjectByName("Trigger28") && camera && camera->LocalScale().x > 0;
    SceneController::Get().PlayAnimation(kScanner, passes ? "scanning_success" : "scanning_fail", false, true);
    if (passes) StoreCheckpoint(Checkpoint::kScanned);
}

// Size and opacity are played in the same direction at once, so the panel needs both tweens. The
// casts to Tween* give the braced list a single element type, which the loop requires.
void Unfold(const Ref<Object>& panel, bool open) {
    for (Tween* tween :
         {static_cast<Tween*>(panel->Get<ScaleTween>().Get()), static_cast<Tween*>(panel->Get<AlphaTween>().Get())}) {
        open ? tween->PlayForward() : tween->PlayReverse();
    }
}

Routine HideCardExit() {
    // The wait leaves the card time to fold before its button goes. The button is looked up only
    // afterwards, so it must still be found then.
    co_await Seconds(0.3f);
    Find("UI Root/UI/Card/Exit")->SetActive(false);
}

}  // namespace Lab
