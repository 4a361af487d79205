/*
 * Sets up each step from the marsh bottom to the end of the chapter by writing to the heroes,
 * Jamie, the collector, the camera and the saved progress. No function keeps state of its own, so
 * what one leaves in those shared objects holds until a later one writes it again. Follow
 * distances and walk animations are handed on this way. The entering steps make the full change,
 * while the resuming ones set up a smaller part of it through the same helpers.
 */
#include "camera/camera_controller.h"
#include "chapters/ch04/ending.h"
#include "chapters/ch04/first_fight.h"
#include "chapters/ch04/garbage_path.h"
#include "chapters/ch04/heroes04.h"
#include "chapters/ch04/later_fight.h"
#include "chapters/ch04/marsh_ids.h"
#include "chapters/ch04/marsh_steps.h"
#include "chapters/ch04/touch_screen.h"
#include "chapters/common/progress.h"
#include "chapters/common/staging.h"
#include "core/scene_controller.h"
#include "heroes/follow_object.h"
#include "heroes/ios_move_controller.h"
#include "heroes/jamie_follow_controller.h"
#include "interaction/skeleton_animation.h"
#include "interface/ui_controller.h"
#include "platform/audio/audio.h"
#include "platform/render/camera.h"
#include "platform/storage/prefs.h"

namespace Marsh {
namespace {

constexpr Vec3 kCollectorAtTheBottom{100.5f, -93.439f, 0};
constexpr Vec3 kJamieAtTheBottom{106.32f, -93.7f, -0.05f};
/// A follow distance that no hero ever reaches: he stays where he is.
constexpr float kNeverFollow = 1000;

void BottomBorders() {
    BordersTrackOff(96, 170);
}

// Only the first entry of idleState is replaced. RunningFollow later writes the same two fields,
// while SendTheCollectorBack sets the walk but leaves the idle alone.
void ScareKyo() {
    KYO_Character04& kyo = *KYO_Character04::Get();
    At(kyo.idleState, 0) = "KYO_stay_scared";
    kyo.walkState = "KYO_run";
}

/// Jamie is the story's from here on, waiting at the bottom.
void HoldJamie() {
    JamieFollowController& jamie = *JamieFollowController::Get();
    jamie.flyToDDHeadPercent = 0;
    jamie.m_CurState = JamieFollowController::State::Animator;
    PlaceJamieTarget(kJamieAtTheBottom);
}

}  // namespace

// Parents are set before rotations and positions, so the values written here are the ones that
// stand, whatever the change of parent does to a transform. Kyo and DD are only turned upright and
// given no new place.
void EnterBottom() {
    BottomBorders();
    const Ref<Object> instances = Find("Instances");
    for (const int hero : {kKyo, kDD}) {
        ActorObject(hero).SetParent(instances);
        ActorObject(hero).SetRotation(Vec3(0));
    }
    ActorObject(Cast::kCollector).SetParent(instances);
    ActorObject(Cast::kCollector).SetPosition(kCollectorAtTheBottom);
    Object& jamie = JamieFollowController::Get()->Owner();
    jamie.SetParent(instances);
    jamie.SetPosition(kJamieAtTheBottom);
    JamieFollowController::Get()->follow = false;
    HoldJamie();

    ScareKyo();
    KYO_Character04::Get()->lockRotation = false;
    DD_Character04& dd = *DD_Character04::Get();
    dd.lockRotation = false;
    dd.walkState = "DD_run";
    dd.follow->SetTarget(nullptr);

    // The number must be stored before Save, or save point 6 would miss this write.
    Use<Prefs>().SetInt(PrefKey::kSavePoint, 6);
    ButtonFront(true);
    Use<Prefs>().Save();
}

// Covers only the collector, the borders and the HUD. The scared animations and Jamie's hold come
// from ResumeBottomScared, and no save point is written.
void ResumeBottom() {
    ActorObject(Cast::kCollector).SetPosition(kCollectorAtTheBottom);
    BottomBorders();
    ShowHud();
}

void ResumeBottomScared() {
    HoldJamie();
    ScareKyo();
    DD_Character04::Get()->walkState = "DD_run";
}

void UndoTheMarsh() {
    KyoLeavesTheMarsh();
    StopTapToWalk();
}

void ResetGarbagePath2() {
    IOSMoveController::Get()->ResetMoveParam();
    // The distances go to 1000 before StopFollow, so the follow ends with limits already in place
    // that keep it from starting anew.
    SetFollowDistances(kKyo, kNeverFollow, kNeverFollow);
    KYO_Character04::Get()->follow->StopFollow();
    DD_Character04& dd = *DD_Character04::Get();
    for (const char* wall : {"LeftObstacle", "RightObstacle", "Offset/BottomObstacle"}) {
        dd.Owner().Child(wall)->SetActive(false);
    }
    // The lead goes to DD by a direct write, so the steps of ChangeCharacter04::ToDD do not run:
    // no greeting, and no look at whether Kyo stands on his head.
    SceneController::Get().curCharacter = dd;
    dd.follow->SetTarget(nullptr);
    SetFollowDistances(kDD, kNeverFollow, kNeverFollow);
    dd.follow->StopFollow();
    ButtonFront(false);
}

void OpenTapFastPrompt() {
    // Its controller is made as it first comes up.
    Object& screen = *Find("UI Root/UI")->Child("TouchScreen");
    screen.SetActive(true);
    UI_TouchScreenController& prompt = *screen.Get<UI_TouchScreenController>();
    prompt.OpenUI();
    prompt.StartQte();
}

void BreakFree() {
    Find("Scene_04/DynamicObjects/Points/LeftBorder")->SetPosition({112, 0, 0});
    for (const int hero : {kKyo, kDD}) SetFollowDistances(hero, kNeverFollow, kNeverFollow);
    ButtonFront(false);
}

// Viewport x runs from 0 at the left edge to 1 at the right. With Kyo in the lead the path is lost
// once DD is past the right edge, say at 1.05; with DD in the lead, once Kyo is past the left, say
// at -0.02. Leaving by the other side does not count, and otherwise the trigger's timeout decides.
bool PathLost() {
    const SceneController& scene = SceneController::Get();
    const Camera& camera = *Camera::Main();
    const auto viewX = [&](int hero) { return camera.WorldToViewport(ActorObject(hero).Position()).x; };
    if (scene.CurCharacterID() == kKyo && viewX(kDD) > 1) return true;
    if (scene.CurCharacterID() == kDD && viewX(kKyo) < 0) return true;
    return DDMoveTrigger::Get()->timeout;
}

// With the camera at x 130 and the straggler at 123, he is 7 behind, more than the reach of 5, so
// the collector strikes at 125 with the third clip. At 126 he is only 4 behind, and it strikes at
// 126 with the second.
void CatchTheStraggler() {
    constexpr float kReach = 5;
    const Vec3 kyo = ActorObject(kKyo).Position(), dd = ActorObject(kDD).Position();
    const Vec3 straggler = dd.x < kyo.x ? dd : kyo;
    const float cameraX = Camera::Main()->Position().x;
    const bool farBehind = straggler.x - cameraX < -kReach;
    ActorObject(Cast::kCollector).SetPosition({farBehind ? cameraX - kReach : straggler.x, -93.499f, straggler.z});
    SceneController::Get().PlayAnimation(Cast::kCollector,
                                         farBehind ? "collector_attackkyoinmarsh3" : "collector_attackkyoinmarsh2");
}

// Brings both heroes back to distances 4 and 6, in place of the 1000 that ResetGarbagePath2 and
// BreakFree use to hold them still.
void FinishThePath() {
    DDMoveTrigger::Get()->startUp = false;
    DD_Character04::Get()->SetMove(false);
    for (const int hero : {kKyo, kDD}) SetFollowDistances(hero, 4, 6);
}

// All three become children of EndingPoint, so EndpointController carries them together by moving
// the point alone.
void StartTheEndingWalk() {
    const Ref<Object> point = Find("Scene_04/DynamicObjects/Points/EndingPoint");
    const auto stand = [&](int rider, Vec3 at) {
        Object& object = ActorObject(rider);
        object.SetParent(point);
        object.SetLocalPosition(at);
        object.SetLocalRotation(Vec3(0));
        object.SetLocalScale({1, 1, -1});
    };
    KYO_Character04& kyo = *KYO_Character04::Get();
    kyo.SetMove(false);
    stand(kKyo, {0, 0, -0.1f});
    kyo.walkState = "KYO_walk1";
    DD_Character04::Get()->SetMove(false);
    stand(kDD, {3.11f, 0, 0});
    stand(kJamie, {1.075f, 0.836f, 0});
    CameraController& camera = *CameraController::Get();
    camera.SetEnabled(false);
    camera.Owner().SetPosition({791.97f, -63.09f, -13.55f});
    // Set last, when riders and camera are in place, because the point starts to move on its next
    // step.
    point->Get<EndpointController>()->startMove = true;
}

void ArriveInTheHall(Vec3 soundAt) {
    const Ref<Object> seat = Find("Scene_04/DynamicObjects/Points/Part6Start/characterPoint");
    for (const int rider : {kKyo, kDD, kJamie}) {
        ActorObject(rider).SetParent(seat);
        ActorObject(rider).SetLocalPosition({0, 0, rider == kKyo ? -0.1f : 0});
    }
    CameraController& camera = *CameraController::Get();
    camera.SetTarget(Find("Scene_04/DynamicObjects/Points/Part6Start/CamPoint"));
    // These settings go with CamPoint as the target: ArriveInTheHallSecondPart clears the target,
    // raises damping to 0.8 and turns followY off, but leaves followEnable on.
    camera.damping = 0;
    camera.followY = camera.followEnable = true;
    Scene04Part6InitAni::Get()->PlayAnimation("Part6Start");
    Audio::Play("DD_down", soundAt);
}

// Only Jamie leaves the seat here; Kyo and DD stay its children until LandInTheHall.
void ArriveInTheHallSecondPart() {
    ActorObject(kJamie).SetParent(Find("Instances"));
    Find("Scene_04/DynamicObjects/Points/LeftBorder")->SetPosition({462.2f, 0, 0});
    Scene04Part6InitAni::Get()->PlayAnimation("Part6Start2");
    CameraController& camera = *CameraController::Get();
    camera.SetTarget(nullptr);
    camera.damping = 0.8f;
    camera.followY = false;
}

namespace {

void HallBorders() {
    BordersTrackOff(0, 538);
}

/// The collector's hall is fought with the collector's other controller.
void TakeUpTheLaterFight() {
    // Both controllers sit on the same object, so the first must go off, or its Step could move
    // the machine alongside the second.
    Object& collector = ActorObject(Cast::kCollector);
    collector.Get<Collector_Controller>()->SetEnabled(false);
    collector.Get<Collector_Controller2>()->SetEnabled(true);
}

/// After a hit in the hall, both heroes stand upright again, each on his own, with DD in front.
void StraightenUp() {
    KYO_Character04::Get()->Owner().SetRotation(Vec3(0));
    DD_Character04& dd = *DD_Character04::Get();
    dd.Owner().SetRotation(Vec3(0));
    dd.follow->SetTarget(nullptr);
    StopTapToWalk();
    ButtonFront(false);
}

}  // namespace

void EnterHall() {
    HallBorders();
    StopFollowingEachOther();
    TakeUpTheLaterFight();
    RunningFollow();
    JamieFollowController& jamie = *JamieFollowController::Get();
    jamie.follow = false;
    jamie.flyToDDHeadPercent = 0;
    jamie.m_CurState = JamieFollowController::State::Animator;
    SceneController::Get().GetSkeletonAnimationByID(kJamie)->flipX = false;
}

void ResumeHall() {
    HallBorders();
    TakeUpTheLaterFight();
}

void LandInTheHall() {
    ActorObject(kKyo).SetParent(Find("Instances"));
    ActorObject(kDD).SetParent(Find("Instances"));
    ButtonFront(false);
    Collector_Controller2& fight = LaterFight();
    // push_back adds to what the list already holds, so a second call would enter each warning
    // twice.
    for (Object* warning : Find("Scene_04/DynamicObjects/Part6/Warning")->Children())
        fight.warningList.push_back(*warning);
}

void RetryTheHallChase() {
    LaterFight().Reset();
    StraightenUp();
}

void RetryTheRaisedFight() {
    LaterFight().Reset_2();
    StraightenUp();
}

void RaiseTheCollector() {
    PairTheHeroes();
    Collector_Controller2& fight = LaterFight();
    fight.period = 1;
    fight.startUp = fight.attack = true;
    fight.state = CollectorState::Move;
    JamieFollowController::Get()->m_CurState = JamieFollowController::State::Idle;
}

void EscapeTheChase() {
    LaterFight().startUp = false;
    Find("Scene_04/DynamicObjects/Part6/Warning")->SetActive(false);
    KYO_Character04::Get()->pickUpItemTriggerID = Item::kKyoCatch1;
    StopFollowingEachOther();
    StopTapToWalk();
}

void SendTheCollectorBack() {
    KYO_Character04& kyo = *KYO_Character04::Get();
    kyo.follow->SetTarget(nullptr);
    kyo.walkState = "KYO_walk1";
    DD_Character04& dd = *DD_Character04::Get();
    dd.follow->SetTarget(nullptr);
    dd.walkState = "DD_walk";
    LaterFight().ChangeToPeriod3();
}

Collector_Controller2& LaterFight() {
    return Actor<Collector_Controller2>(Cast::kCollector);
}

void RunningFollow() {
    KYO_Character04& kyo = *KYO_Character04::Get();
    SetFollowDistances(kKyo, 0.5f, 0.8f, 0.05f, 0.2f);
    At(kyo.idleState, 0) = "KYO_stay_scared";
    kyo.walkState = "KYO_run2";
    SetFollowDistances(kDD, 0.5f, 0.8f, 0.05f, 0.2f);
    DD_Character04::Get()->walkState = "DD_run2";
}

void EndToMainMenu() {
    // Continue still leads back to the collector's hall.
    SceneController::Get().UpdateCompleteScene(5);
    LeaveFor("MainScene");
    // Saving last also writes out whatever the two calls above have stored.
    Use<Prefs>().Save();
}

void EndToNextChapter() {
    constexpr int kWhaleShipIndex = 8;
    EndChapter({.nextSceneID = 6, .unlocks = 5}, kWhaleShipIndex);
}

void ShowSoon() {
    UIController::Instance->Owner().Child("Soon")->SetActive(true);
}

}  // namespace Marsh
