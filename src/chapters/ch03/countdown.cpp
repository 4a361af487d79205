/*
 * Runs the timed escape from the lab and puts the lab back for another try. Entering the lift's
 * trigger fixes the camera, seats Kyo on the lift and parts DD from him. Init starts the clock,
 * Step runs it down, and TimeOut stops the story and fades out with ShowRetry as its callback.
 * ReStart undoes what the trigger, the time-out and the player changed, then fades in and leaves
 * it to ReStart2 to start the clock. A new change made in the trigger or in TimeOut therefore
 * needs its counterpart in ReStart.
 */
#include "chapters/ch03/countdown.h"

#include <fmt/format.h>

#include "camera/camera_controller.h"
#include "camera/camera_gradients.h"
#include "camera/camera_offset_yz_controller.h"
#include "camera/effect_mgr.h"
#include "camera/main_camera.h"
#include "chapters/ch03/dd03.h"
#include "chapters/ch03/elevator.h"
#include "chapters/ch03/kyo03.h"
#include "chapters/ch03/lab_ids.h"
#include "chapters/ch03/lab_steps.h"
#include "chapters/common/riding.h"
#include "chapters/common/staging.h"
#include "core/scene_controller.h"
#include "core/scene_splash.h"
#include "heroes/follow_object.h"
#include "heroes/input_controller.h"
#include "interaction/body.h"
#include "interaction/interactive_field_test.h"
#include "interaction/scene_trigger.h"
#include "interface/ui_controller.h"
#include "interface/ui_throw_controller.h"
#include "platform/audio/audio.h"
#include "platform/physics/shape.h"
#include "platform/render/sprite.h"
#include "platform/scene/clock.h"
#include "platform/skeleton/bone_follower.h"
#include "platform/trees/behaviour_tree.h"
#include "platform/ui/label.h"

using namespace Lab;

namespace {

// Used for a retry; the first countdown gets its length from whoever calls Init.
constexpr float kEscapeSeconds = 60;
constexpr int kTimeOutEffect = 30005, kFirstBoomEffect = 30004;

// TimeOut disables this tree and ReStart enables it, so the story stands still between the two.
BehaviourTree& Story() {
    return *Find("SceneController")->Get<BehaviourTree>();
}

/// What the player may use in the lab while the countdown runs: the lab's items, broken Jamie and the lift's tube.
constexpr int kEscapeFields[] = {Field::kLabItem, Field::kPhotoFrame, Field::kChamberlainHead, Field::kBrokenJamie,
                                 Field::kLiftTube};
// On a retry these also get back their permission for the heroes; broken Jamie only has hasTaken
// cleared.
constexpr int kLabItemFields[] = {Field::kLabItem, Field::kPhotoFrame, Field::kChamberlainHead};

void CloseLift() {
    for (const int field : {Field::kLiftUp, Field::kLiftDown})
        SceneController::Get().SetInteractiveFieldByID(field, false);
}

/// A hero put back where the escape began.
void PutBack(Hero& hero, Vec3 at) {
    hero.Owner().SetPosition(at);
    hero.ani->flipX = false;
    // The trigger hung Kyo on the lift; left there, he would be carried along with it.
    hero.Owner().SetParent(Find("Instances"));
    hero.canFollow = true;
    hero.dontChangeState = false;
    // The items are put back separately, so the hand must be marked empty to match.
    hero.holdTinyObject = false;
}

void PutBackItem(Object& item, Vec3 at) {
    item.SetParent(Find("Scene_03/DynamicObjects"));
    // An item still held would be drawn back to the hand by its follower, so the grip goes before
    // the position is set. An item without a follower is simply moved.
    if (const Ref<BoneFollower> grip = item.Get<BoneFollower>()) grip->SetEnabled(false);
    item.SetPosition(at);
}

void PutBackLabItems() {
    SceneController& scene = SceneController::Get();
    // The trigger sits on a child, so it is the parent that must be moved; moving the trigger
    // alone would part it from its item.
    PutBackItem(*scene.GetTriggerByID(Zone::kLabItem)->Owner().Parent(), {171.9f, 14.01932f, -1.277f});
    PutBackItem(*scene.GetTriggerByID(Zone::kPhotoFrame)->Owner().Parent(), {111, 11.5796f, -1.275f});
    PutBackItem(scene.GetSkeletonAnimationByID(Cast::kChamberlainHead)->Owner(), {116, 11.32f, -1.271f});
    Object& jamie = scene.GetSkeletonAnimationByID(Cast::kBrokenJamie)->Owner();
    PutBackItem(jamie, {118.549f, 12.6f, -0.908f});
    jamie.SetRotation(Vec3(0));
}

void ReframeLab() {
    const Ref<Object> look = Find(LookPoint::kMainLab);
    look->GetInChildren<CameraPointController>()->SetEnabled(true);
    CameraOffsetYZController::Get()->Reset();
    CameraController& camera = *CameraController::Get();
    // Undoes the fixed x and the following in y that CameraFixXTrigger set; otherwise the camera
    // would stay bound to the lift's place.
    camera.fixX = camera.followCharacter = camera.followY = false;
    camera.damping = 0.8f;
    Camera::Main()->Owner().SetPosition({117.514f, 16.12f, -10.1f});
    camera.SetTarget(look);
}

void RebuildLiftWay() {
    // This and the obstacle below mirror the end of OnTriggerEnter, which switches the trigger off
    // and the obstacle on.
    Find("Scene_03/Triggers")->Child("CameraTrigger")->SetActive(true);
    Find("Scene_03/Obstacles/lab02/LifterObstacle")->Get<Shape>()->SetEnabled(false);
    const Ref<Object> door = Find("Scene_03/Obstacles/lab02/DoorObstacle");
    door->SetActive(true);
    // Only x is reset; the door keeps its own height and depth.
    door->SetLocalPosition({129.55f, door->LocalPosition().y, door->LocalPosition().z});
    Find("Scene_03/StaticObjects/Part1/lab02/LiftMask")->Get<Sprite>()->SetEnabled(true);
}

void ReopenFields() {
    SceneController& scene = SceneController::Get();
    scene.SetTriggerByID(Zone::kLadder1Top, true);
    for (const int field : kEscapeFields) scene.SetInteractiveFieldByID(field, true);
    // The lift's up and down fields are not in the list above and may have been opened during the
    // last try, so they are shut here.
    CloseLift();
    for (const int field : kLabItemFields) {
        InteractiveFieldTest& prompt = *scene.GetInteractiveFieldByID(field);
        prompt.hasTaken = false;
        // Set for both values of the first flag, so neither hero stays barred from the item.
        prompt.SetCharacterCanInteractive(true, true);
        prompt.SetCharacterCanInteractive(false, true);
    }
    scene.GetInteractiveFieldByID(Field::kBrokenJamie)->hasTaken = false;
}

}  // namespace

void TimerController::Init(float duration) {
    m_Duration = duration;
    m_Start = true;
    // Written before the label is shown, so a time left from an earlier run does not appear.
    curTime->text = ChangeTimeToString(duration);
    Owner().SetActive(true);
}

std::string TimerController::ChangeTimeToString(float time) {
    // Fractions are cut off, not rounded: 75.4 gives 75, shown as 01:15, and 0.9 already shows
    // 00:00. TimeOut comes before a negative time could be shown.
    const int seconds = int(time);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

// Stops the clock without the fade, the retry or any of the other results of TimeOut.
void TimerController::Complete() {
    m_Start = false;
    Owner().SetActive(false);
}

void TimerController::ShowRetry() {
    if (UIController::Instance && UIController::Instance->retry) UIController::Instance->ShowRetry(true);
}

void TimerController::Step() {
    if (!m_Start) return;
    // The time is shown before the frame is taken off, so the first frame still shows the full
    // length.
    curTime->text = ChangeTimeToString(m_Duration);
    m_Duration -= Time::Delta();
    if (m_Duration < 0) TimeOut();
}

void TimerController::TimeOut() {
    // Cleared at once, so that Step cannot time out a second time.
    m_Start = false;
    Owner().SetActive(false);
    EffectMgr::Get()->AddEffect(kTimeOutEffect, Vec3(0));
    // The callback holds this timer, which must therefore outlive the splash; hiding it is fine,
    // destroying it is not.
    SceneSplash::Get()->StartSplash(
        SceneSplash::FadeMode::SceneEnd, false, [this] { ShowRetry(); }, false);
    Story().SetEnabled(false);
    Audio::StopAll();
    CloseLift();
    // CloseLift covers only up and down, so the tube is shut by itself. ReopenFields opens it
    // again.
    SceneController::Get().SetInteractiveFieldByID(Field::kLiftTube, false);
}

void TimerController::ReStart() {
    Story().SetEnabled(true);

    ElevatorController& lift = *ElevatorController::Instance;
    lift.Owner().SetPosition({132.5779f, 8.93f, 0});
    // Must agree with the position set above, since the lift is put there directly and not by a
    // ride.
    lift.curFloor = ElevatorController::kLower;
    lift.StopAnimation();
    // A ride cut short by the time running out would leave the car's door shut for good.
    lift.door->SetEnabled(false);
    const Ref<Object> panel = lift.Owner().Child("buttonPanel");
    panel->SetLocalScale({0.9f, 0.9f, 1});
    panel->SetActive(false);

    // Off any ladder and back in the main lab, or he could not walk, and DD would not follow him.
    KYO_Character03& kyo = *KYO_Character03::Get();
    kyo.ClimbLadder(false);
    // A ladder's prompt holds up or down until the climb is over; cut short, it would send him up the next ladder
    // he passes.
    InputController::Get()->y = 0;
    kyo.labNum = Room::kMainLab;
    PutBack(kyo, {114, 11.321f, -1.25f});
    kyo.needChangeCameraY = true;
    PutBack(*DD_Character03::Get(), {113.5f, 11.321f, -1.2f});
    PutBackLabItems();

    SceneController& scene = SceneController::Get();
    // Lifts the bar that the trigger set.
    scene.canChangeCharacter = true;
    Character& current = *scene.curCharacter;
    current.canControl = true;
    // The cast gives both branches one type, as the two hero classes do not convert to each other.
    // Whichever hero is not being played follows the other, which replaces the target the trigger
    // cleared.
    Character& other = current.ID() == kKyo ? static_cast<Character&>(*DD_Character03::Get()) : kyo;
    other.follow->SetTarget(current.ani);

    scene.PlayAnimation(Cast::kLiftDoor, "close", false, true);
    scene.PlayAnimation(Cast::kLiftCall, "wrong", true, true);
    TakeThrowButtonAway();
    if (resetEffectID != -1) EffectMgr::Get()->DeleteEffectByID(resetEffectID);
    // -1 means no effect is held, so a second retry does not delete the same id again.
    resetEffectID = -1;

    ReframeLab();
    RebuildLiftWay();
    ReopenFields();
    if (UIController::Instance && UIController::Instance->retry) UIController::Instance->ShowRetry(false);

    // The clock starts from the splash's callback. Until then m_Start is false and Step takes
    // nothing off the new time.
    SceneSplash::Get()->StartSplash(
        SceneSplash::FadeMode::SceneStart2, false, [this] { ReStart2(); }, false);
    // TimeOut silenced everything, so the music and the lab's noises must be started anew.
    Audio::PlayMusic("Boom");
    Audio::Play("common_alarm_long", scene.GetSkeletonAnimationByID(Cast::kAlarm)->Position());
    Audio::Play("machine_electricspark", Vec3(124, 12.9f, -1));
}

void TimerController::ReStart2() {
    Init(kEscapeSeconds);
}

void CameraFixXTrigger::OnTriggerEnter(Shape& other) {
    // A body may bring several shapes into the trigger; only the one named Collider, on the body
    // with the chosen id, counts.
    if (other.Owner().Name() != "Collider" || BodyOf(other).id != objectID) return;

    CameraController& camera = *CameraController::Get();
    camera.followY = camera.fixX = true;
    camera.offsetY = offsetY;
    camera.fixXnum = Xpos;

    KYO_Character03& kyo = *KYO_Character03::Get();
    kyo.canFollow = false;
    // As a child of the lift's obstacles Kyo moves with the car. PutBack takes him off again.
    kyo.Owner().SetParent(ElevatorController::Instance->Owner().Child("Obstacles"));
    DD_Character03& dd = *DD_Character03::Get();
    dd.canFollow = false;
    dd.follow->SetTarget(nullptr);
    dd.enableTinyObject = true;
    SceneController::Get().canChangeCharacter = false;
    dd.aniStateListener->ChangeToState("DD_explosion", 0, false);

    Find("Scene_03/Triggers/CameraTrigger")->SetActive(false);
    SceneController::Get().SetTriggerByID(Zone::kLadder1Top, false);
    Find("Scene_03/Obstacles/lab02/LifterObstacle")->Get<Shape>()->SetEnabled(true);
    // The timer keeps the id because it is ReStart that must remove this effect.
    Find("UI Root/UI/Timer")->Get<TimerController>()->resetEffectID =
        EffectMgr::Get()->AddEffect(kFirstBoomEffect, Vec3(0));
    Audio::Play("firstboom", Vec3(128, 13.51f, 0));
}
