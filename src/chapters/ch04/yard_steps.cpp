/*
 * Sets up the upper yard, the collector's ground and the lower yard, both on first arrival and on
 * resuming. The Enter functions also record progress, while the Resume functions only rebuild what
 * the place needs, sharing the same borders. RestartTheChase puts the fight on the collector's
 * ground back to its start without touching the saved point.
 */
#include <cmath>

#include "camera/camera_controller.h"
#include "chapters/ch04/first_fight.h"
#include "chapters/ch04/heroes04.h"
#include "chapters/ch04/marsh_ids.h"
#include "chapters/ch04/marsh_steps.h"
#include "chapters/common/progress.h"
#include "chapters/common/staging.h"
#include "core/scene_controller.h"
#include "heroes/ios_move_controller.h"
#include "heroes/jamie_follow_controller.h"
#include "interaction/skeleton_animation.h"
#include "platform/audio/audio.h"
#include "platform/storage/prefs.h"

namespace Marsh {
namespace {

constexpr Vec3 kCollectorOnItsGround{159.5f, 0.201f, 0};

void UpperYardBorders() {
    Borders(49.5f, 112);
}

void CollectorGroundBorders() {
    Borders(157.8f, 260);
    // Placed along with the borders, so the collector stands in the same spot whether the ground
    // is entered or resumed.
    ActorObject(Cast::kCollector).SetPosition(kCollectorOnItsGround);
}

}  // namespace

void EnterUpperYard() {
    UpperYardBorders();
    StopTapToWalk();
    for (const int hero : {kKyo, kDD}) SceneController::Get().GetCharacterByID(hero)->SetMove(false);
    PairTheHeroes();
    // Comes last, when the borders are set and the heroes are halted and paired.
    StoreCheckpoint(3);
}

void ResumeUpperYard() {
    UpperYardBorders();
    ShowHud();
    StopTapToWalk();
}

void EnterCollectorGround() {
    CollectorGroundBorders();
    DD_Character04& dd = *DD_Character04::Get();
    dd.Owner().SetParent(Find("Instances"));
    dd.canFollow = true;
    Use<Prefs>().SetInt(PrefKey::kSavePoint, 4);
    ButtonFront(false);
    KYO_Character04::Get()->kyojumpVoice = true;
    // SetInt above is followed by an explicit Save, so the new save point is written out at this
    // step.
    Use<Prefs>().Save();
}

void ResumeCollectorGround() {
    CollectorGroundBorders();
    ButtonFront(false);
}

void ResumeCollectorGroundAsDD() {
    SceneController::Get().curCharacter = DD_Character04::Get();
    JamieFollowController& jamie = *JamieFollowController::Get();
    jamie.flyToDDHeadPercent = 0;
    PlaceJamieTarget({161.4f, 1.8f, -0.14f});
    // The target is in place before following is switched on, so Jamie does not set off for an
    // older one.
    jamie.follow = true;
}

void HideJamieBehindDD() {
    Object& jamie = ActorObject(kJamie);
    jamie.SetZ(0.01f);
    jamie.SetRotation({0, 0, -35});
}

void LetJamieRun() {
    // Undoes the tilt of -35 degrees from HideJamieBehindDD; the depth set there is left as it is.
    ActorObject(kJamie).SetRotation(Vec3(0));
    JamieFollowController& jamie = *JamieFollowController::Get();
    jamie.follow = true;
    jamie.m_CurState = JamieFollowController::State::Move;
}

void DDGivesUp() {
    DD_Character04& dd = *DD_Character04::Get();
    std::string_view animation = dd.ani->flipX ? "DD_gg2" : "DD_gg";
    // Carrying something overrides the choice made by facing: DD facing left with his hands full
    // plays "DD_stay_withturtle4", not "DD_gg2". The flag is cleared so that he no longer counts
    // as holding anything.
    if (dd.holdTinyObject) {
        dd.holdTinyObject = false;
        animation = "DD_stay_withturtle4";
    }
    SceneController::Get().PlayAnimation(kDD, animation);
}

void RestartTheChase() {
    Object& shell = ActorObject(Cast::kTurtleShell);
    shell.SetPosition({159, 0.201f, -0.12f});
    shell.SetRotation(Vec3(0));
    // Held facing left, it kept DD's flip when it broke; back at the collector's foot it lies the right way round.
    const Vec3 scale = shell.LocalScale();
    // Only x carries the flip, so a scale of (-1, 1, 1) becomes (1, 1, 1), and a shell that was
    // never flipped keeps its size.
    shell.SetLocalScale({std::abs(scale.x), scale.y, scale.z});
    shell.SetActive(true);
    SceneController& scene = SceneController::Get();
    scene.PlayAnimation(Cast::kCollector, "collector_upstay", true);
    Actor<Collector_Controller>(Cast::kCollector).ResetParam();
    Actor<DeadTurtle_AnimationStateListener>(Cast::kTurtleShell).ResetParam();
    scene.PlayAnimation(Cast::kTurtleShell, "turtle_stage1");
    // Opens the shell's prompt again so that it can be picked up on the retry.
    scene.SetInteractiveFieldByID(Field::kTurtleShell, true);
    DD_Character04& dd = *DD_Character04::Get();
    CameraController::Get()->SetTarget(dd.Owner().Child("target"));
    SetLookPoint("Scene_04/DynamicObjects/Points/Part3Point", false);
    Find("Scene_04/Obstacles/Part3/LeftObstacle")->SetPosition({155.6f, 5, 0});
    dd.holdTurtle = false;
    IOSMoveController::Get()->ResetMoveParam();
    // The loop would otherwise sound on into the new attempt.
    if (Audio::IsPlaying("collector_laser_loop")) Audio::Stop("collector_laser_loop");
}

void EnterLowerYard() {
    Borders(-4.7f, 46.4f);
    SetFollowDistances(kKyo, 4, 6, 2, 4);
    SetFollowDistances(kDD, 4, 6, 2.5f, 4);
    DD_Character04::Get()->lockFlip = false;
    CameraController::Get()->SetCameraDontGoLeft(false);
    PairTheHeroes();
    // The collector must not go on attacking once the heroes have left its ground.
    Actor<Collector_Controller>(Cast::kCollector).attack = false;
    SceneController::Get().canChangeCharacter = true;
    StoreCheckpoint(5);
}

void ResumeLowerYard() {
    Borders(-4.7f, 46.4f);
    ShowHud();
}

void ResumeLowerYardScared() {
    PlaceJamieTarget({40, -55.71f, -0.14f});
    JamieFollowController& jamie = *JamieFollowController::Get();
    jamie.follow = true;
    jamie.m_CurState = JamieFollowController::State::Idle;
    KYO_Character04& kyo = *KYO_Character04::Get();
    // Kyo keeps the scared idle and the run until FindElevator gives him his ordinary animations
    // back.
    At(kyo.idleState, 0) = "KYO_stay_scared";
    kyo.walkState = "KYO_run";
}

}  // namespace Marsh
