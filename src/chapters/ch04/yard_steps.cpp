#include "chapters/ch04/heroes04.h"
#include "chapters/ch04/marsh_ids.h"
#include "chapters/ch04/marsh_steps.h"
#include "chapters/common/progress.h"
#include "chapters/common/staging.h"
#include "core/scene_controller.h"
#include "heroes/jamie_follow_controller.h"
#include "interaction/skeleton_animation.h"
#include "platform/storage/prefs.h"

namespace Marsh {
namespace {

constexpr Vec3 kCollectorOnItsGround{159.5f, 0.201f, 0};

void UpperYardBorders() {
    Borders(49.5f, 112);
}

void CollectorGroundBorders() {
    Borders(157.8f, 260);
    ObjectOf(Cast::kCollector).SetPosition(kCollectorOnItsGround);
}

}  // namespace

void EnterUpperYard() {
    UpperYardBorders();
    StopTapToWalk();
    for (const int hero : {kKyo, kDD}) SceneController::Get().GetCharacterByID(hero)->SetMove(false);
    PairTheHeroes();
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
    jamie.follow = true;
}

void HideJamieBehindDD() {
    Object& jamie = ObjectOf(kJamie);
    jamie.SetZ(0.01f);
    jamie.SetRotation({0, 0, -35});
}

void LetJamieRun() {
    ObjectOf(kJamie).SetRotation(Vec3(0));
    JamieFollowController& jamie = *JamieFollowController::Get();
    jamie.follow = true;
    jamie.m_CurState = JamieFollowController::State::Move;
}

void DDGivesUp() {
    DD_Character04& dd = *DD_Character04::Get();
    std::string_view animation = dd.ani->flipX ? "DD_gg2" : "DD_gg";
    if (dd.holdTinyObject) {
        dd.holdTinyObject = false;
        animation = "DD_stay_withturtle4";
    }
    SceneController::Get().PlayAnimation(kDD, animation);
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
    At(kyo.idleState, 0) = "KYO_stay_scared";
    kyo.walkState = "KYO_run";
}

}  // namespace Marsh
