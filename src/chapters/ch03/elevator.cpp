/*
 * Runs the lab's lift, with one numbered clip for each ride. PlayAnimation starts the clip and
 * shuts the door; the End methods bring the buttons, car and counterweight to rest, record the
 * floor and open the door. A ride that sticks ends in EndAnimation34, which makes Kyo react
 * instead of opening the panel. The ride out goes through EventAnimation5, which ends the
 * countdown and hands CompleteTask3 to a fade, and that method turns the lab into the world
 * outside. The listener at the end gives the car its sounds.
 */
#include "chapters/ch03/elevator.h"

#include <fmt/format.h>

#include "camera/camera_controller.h"
#include "camera/effect_mgr.h"
#include "camera/main_camera.h"
#include "chapters/ch03/countdown.h"
#include "chapters/ch03/dd03.h"
#include "chapters/ch03/hero_nodes03.h"
#include "chapters/ch03/kyo03.h"
#include "chapters/ch03/lab_ids.h"
#include "chapters/ch03/lab_steps.h"
#include "chapters/common/conditions.h"
#include "chapters/common/progress.h"
#include "core/scene_controller.h"
#include "core/scene_splash.h"
#include "interaction/scene_trigger.h"
#include "interface/dialogue_mgr.h"
#include "interface/ui_controller.h"
#include "interface/ui_throw_controller.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio.h"
#include "platform/physics/shape.h"
#include "platform/scene/clock.h"

using namespace Lab;

namespace {

constexpr int kRideOut = 5;
/// The first half of the chapter is done once the lab is left behind.
constexpr int kLabLeftTask = 6;
constexpr int kStuckEffect = 30009;
constexpr int kStuckLines[] = {30064, 30065};

void Play(int objectID, const char* animation, bool loop = false) {
    SceneController::Get().PlayAnimation(objectID, animation, loop, true);
}

void OpenPanel() {
    SceneController::Get().SetInteractiveFieldByID(Field::kLiftUp, true);
    SceneController::Get().SetInteractiveFieldByID(Field::kLiftDown, true);
}

/// Parks a hero outside the lab, hidden, until the story brings him on again.
void Park(Hero& hero, Vec3 at) {
    // RideLift makes DD a child of the lift, so a hero is moved out to Instances before he is
    // placed and hidden.
    hero.Owner().SetParent(Find("Instances"));
    hero.Owner().SetPosition(at);
    hero.canFollow = true;
    hero.follow.As<Scene03FollowObject>()->judgeHeight = false;
    // CompleteTask3 goes on to destroy the lab's loads, so the flag must not outlive them.
    hero.holdTinyObject = false;
    hero.ani->flipX = false;
    SceneController::Get().StopAnimation(hero.ID());
    hero.Owner().SetActive(false);
}

void DestroyIfThere(Ref<Object> object) {
    if (object) object->Destroy();
}

}  // namespace

void ElevatorController::OnStart() {
    curFloor = kLower;
    m_Ani = Sibling<ClipPlayer>();
    // DD's listener and RideLift reach the lift through this, so they need OnStart to have run.
    Instance = this;
}

void ElevatorController::PlayAnimation(int id) {
    m_Ani->Play(fmt::format("ElevatorAnimation{}", id));
    door->SetEnabled(true);
    // A number outside 1 to 5 still plays its clip and shuts the door, but leaves the buttons, car
    // and counterweight as they are.
    if (id < 1 || id > kRideOut) return;

    // Ride 2 is the one that goes down; 1, 3, 4 and 5 count as up. For ride 2 the up button plays
    // "1", the resting look the End methods also use, and the down button plays "2".
    const bool up = id != 2;
    Play(Cast::kLiftUpButton, up ? "2" : "1");
    Play(Cast::kLiftDownButton, up ? "1" : "2");
    Play(Cast::kLiftCar, up ? "up" : "down", true);
    Play(Cast::kLiftCounterweight, up ? "up" : "down", true);
}

void ElevatorController::StopAnimation() {
    m_Ani->Stop();
}

void ElevatorController::DisablePanel() {
    StartRoutine(PutPanelAway());
}

Routine ElevatorController::PutPanelAway() {
    co_await Seconds(0.1f);
    Owner().Child("buttonPanel")->SetActive(false);
}

// The shared end of the two rides that reach a floor. Switching off the door's shape lets the
// heroes out.
void ElevatorController::Arrive(int floor) {
    OpenPanel();
    curFloor = floor;
    door->SetEnabled(false);
}

void ElevatorController::EndAnimation1() {
    Play(Cast::kLiftCall, "1");
    Play(Cast::kLiftUpButton, "1");
    Play(Cast::kLiftCar, "stop up");
    Play(Cast::kLiftCounterweight, "stop");
    Arrive(kUpper);
}

void ElevatorController::EndAnimation2() {
    Play(Cast::kLiftDownButton, "1");
    Play(Cast::kLiftCar, "stop down");
    Play(Cast::kLiftCounterweight, "stop2");
    Arrive(kLower);
}

void ElevatorController::EndAnimation34() {
    Play(Cast::kLiftUpButton, "1");
    Play(Cast::kLiftCar, "stop up");
    Play(Cast::kLiftCounterweight, "stop");
    Play(Cast::kLiftBrokenPart, "clash3");
    EffectMgr::Get()->AddEffect(kStuckEffect, Vec3(0), EffectMgr::Get()->Owner());
    Audio::Play("elevator_block", Position());
    curFloor = kStuck;
    door->SetEnabled(false);

    // Unless DD is in the car too, he cannot be played until the car is freed.
    if (!Holds(Zone::kInCar, Who::DD)) SceneController::Get().canChangeCharacter = false;

    KYO_Character03& kyo = *KYO_Character03::Get();
    kyo.dontChangeState = true;
    // Both tests are needed: the ID tells which thing was picked up, the flag whether he is
    // holding anything now.
    const bool carriesJamie = kyo.holdTinyObject && kyo.pickUpItemTriggerID == Zone::kBrokenJamie;
    Play(kKyo, carriesJamie ? "KYO_elevatorstuck2" : "KYO_elevatorstuck");
    // The bound 2 is the size of kStuckLines, so the two change together.
    DialogueMgr::Get()->AddDialogue(kKyo, kStuckLines[Random::Int(0, 2)]);
    Audio::Play("KYO_talk", kyo.Position());
}

void ElevatorController::EventAnimation5() {
    const Ref<Object> countdown = Find("UI Root/UI/Timer");
    // With the timer missing or hidden there is no escape to finish, and the event passes without
    // effect.
    if (!countdown || !countdown->IsActive()) return;
    countdown->Get<TimerController>()->Complete();
    SceneSplash::Get()->StartSplash(
        SceneSplash::FadeMode::SceneEnd2, false, [this] { CompleteTask3(); }, false);
}

void ElevatorController::CompleteTask3() {
    SceneController& scene = SceneController::Get();
    scene.SetTaskComplete(kLabLeftTask, true);
    scene.startGame = true;
    Find("Scene_03/Lights")->Child("labout")->SetActive(true);
    Find("Scene_03/Lights/lab02")->SetActive(false);
    StoreCheckpoint(Checkpoint::kEscaped);
    // EndAnimation34 may have taken this away when the car stuck, so it is given back here.
    scene.canChangeCharacter = true;

    Park(*KYO_Character03::Get(), {357.2f, -2.7f, 4.05f});
    DD_Character03& dd = *DD_Character03::Get();
    Park(dd, {357.2f, -2.7f, 4.1f});
    dd.enableTinyObject = false;

    CameraController& camera = *CameraController::Get();
    camera.damping = 0.8f;
    // The escape's first explosion holds the camera still; outside it has to be free of that.
    camera.fixX = camera.followY = false;

    // The lab is gone.
    DestroyIfThere(scene.GetTriggerByID(Zone::kLabItem)->Owner().Parent());
    // The trigger is on a child of the frame, so its parent is destroyed to take the whole thing
    // away.
    DestroyIfThere(scene.GetTriggerByID(Zone::kPhotoFrame)->Owner().Parent());
    for (const int skeleton : {Cast::kChamberlainHead, Cast::kBrokenJamie}) {
        DestroyIfThere(scene.GetSkeletonAnimationByID(skeleton)->Owner());
    }
    EffectMgr::Get()->DeleteEffectAll();
    DestroyIfThere(Find("Scene_03/StaticObjects/Part1"));
    DestroyIfThere(Find("Scene_03/DynamicObjects/Part2"));

    TakeThrowButtonAway();
    Audio::StopAll(0.1f);
    Audio::StopAmbience(0.1f);
    DialogueMgr::Get()->SetCurDialogueComlete();
    Audio::PlayMusic("FixJamieOutside");
}

// Both moving animations start the loop, and each animation that halts the car silences it. A new
// way of halting must do the same, or the loop would play on.
Lifter_AnimationStateListener::Lifter_AnimationStateListener() {
    OnAnimationStart({
        {{"up", "down"}, SoundHere("elevator_start"), SoundHere("elevator_loop")},
        {{"stop up", "stop down"}, SoundHere("elevator_stop"), Silence("elevator_loop")},
        {"stay", SoundHere("kyo_stick"), Silence("elevator_loop")},
        {"clash", SoundHere("elevator_crash"), Silence("elevator_loop")},
    });
}
