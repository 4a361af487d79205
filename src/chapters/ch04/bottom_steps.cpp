#include <algorithm>

#include "chapters/ch04/heroes04.h"
#include "chapters/ch04/marsh_ids.h"
#include "chapters/ch04/marsh_steps.h"
#include "chapters/common/progress.h"
#include "chapters/common/staging.h"
#include "core/scene_controller.h"
#include "heroes/follow_object.h"
#include "heroes/ios_move_controller.h"
#include "heroes/jamie_follow_controller.h"
#include "interaction/skeleton_animation.h"
#include "interface/ui_controller.h"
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

void EnterBottom() {
    BottomBorders();
    const Ref<Object> instances = Find("Instances");
    for (const int hero : {kKyo, kDD}) {
        ObjectOf(hero).SetParent(instances);
        ObjectOf(hero).SetRotation(Vec3(0));
    }
    ObjectOf(Cast::kCollector).SetParent(instances);
    ObjectOf(Cast::kCollector).SetPosition(kCollectorAtTheBottom);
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

    Use<Prefs>().SetInt(PrefKey::kSavePoint, 6);
    ButtonFront(true);
    Use<Prefs>().Save();
}

void ResumeBottom() {
    ObjectOf(Cast::kCollector).SetPosition(kCollectorAtTheBottom);
    BottomBorders();
    ShowHud();
}

void ResumeBottomScared() {
    HoldJamie();
    ScareKyo();
    DD_Character04::Get()->walkState = "DD_run";
}

void UndoTheMarsh() {
    KYO_Character04& kyo = *KYO_Character04::Get();
    kyo.walkSpeed = 2.5f;
    kyo.walkState = "KYO_run";
    kyo.follow->walkSpeed = 2.5f;
    const std::vector<std::string> idles{"KYO_stay_scared", "KYO_stay2", "KYO_stay3", "KYO_stay4"};
    if (kyo.idleState.size() < idles.size()) kyo.idleState.resize(idles.size());
    std::ranges::copy(idles, kyo.idleState.begin());
    if (kyo.aniStateListener->curState == "KYO_stay_superslow") kyo.aniStateListener->ChangeToState("KYO_stay_scared");
    StopTapToWalk();
}

void ResetGarbagePath2() {
    IOSMoveController::Get()->ResetMoveParam();
    SetFollowDistances(kKyo, kNeverFollow, kNeverFollow);
    KYO_Character04::Get()->follow->StopFollow();
    DD_Character04& dd = *DD_Character04::Get();
    for (const char* wall : {"LeftObstacle", "RightObstacle", "Offset/BottomObstacle"}) {
        dd.Owner().Child(wall)->SetActive(false);
    }
    SceneController::Get().curCharacter = dd;
    dd.follow->SetTarget(nullptr);
    SetFollowDistances(kDD, kNeverFollow, kNeverFollow);
    dd.follow->StopFollow();
    ButtonFront(false);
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
