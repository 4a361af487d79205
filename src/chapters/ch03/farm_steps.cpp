/*
 * Holds the steps of the story from the lift to the flight on the turtle, as free functions that
 * test or change the shared scene. The pan takes three of them: StartPanToFarm sets it going and
 * stores the checkpoint, EndPan empties the heroes' hands, and ArriveOnFarm brings Jamie back and
 * saves. The turtle's steps work through flags on its listeners, and Fly then moves everything up
 * into the sky.
 */
#include "camera/main_camera.h"
#include "chapters/ch03/dd03.h"
#include "chapters/ch03/elevator.h"
#include "chapters/ch03/farm_pan.h"
#include "chapters/ch03/jamie03.h"
#include "chapters/ch03/kyo03.h"
#include "chapters/ch03/lab_ids.h"
#include "chapters/ch03/lab_steps.h"
#include "chapters/ch03/turtle.h"
#include "chapters/common/progress.h"
#include "chapters/common/staging.h"
#include "core/scene_controller.h"
#include "heroes/jamie_follow_controller.h"
#include "interface/dialogue_mgr.h"
#include "interface/ui_change_character.h"
#include "interface/ui_controller.h"
#include "interface/ui_setting_controller.h"
#include "interface/ui_throw_controller.h"
#include "platform/animation/clip_player.h"
#include "platform/skeleton/bone_follower.h"
#include "platform/storage/prefs.h"

namespace Lab {

namespace {

/// Where Jamie waits on the farm when the pan has brought the heroes there.
constexpr Vec3 kJamieOnFarm{424, 2.2f, -1.29f};

KYO_Character03& Kyo() {
    return *KYO_Character03::Get();
}

DD_Character03& DD() {
    return *DD_Character03::Get();
}

// The depth is compared exactly, which works for DD because OffFloor sets his z from the same
// constant. A hero at another depth fails even inside the door's zone.
bool StandsReadyAt(const Hero& hero, float depth) {
    return Holds(Zone::kVillaDoor, Who(hero.ID())) && hero.canControl && hero.isGrounded && hero.Position().z == depth;
}

}  // namespace

void RideLift() {
    DD().Owner().SetParent(ElevatorController::Instance->Owner().Child("Obstacles"));
}

void IdleInLift() {
    SceneController::Get().PlayAnimation(kDD, DD().holdTinyObject ? "DD_stay_withbear" : "DD_stay", true, true);
}

void ComeOutOfLab() {
    SetLookPoint(LookPoint::kOutside, true);
    Kyo().lockRotation = DD().lockRotation = true;
    UI_ChangeCharacter& heads = *UIController::Instance->changeCha;
    heads.Visible(true);
    heads.ChangeCharacterImmediately(true);
    UI_SettingController::Get()->Owner().SetActive(true);
    Actor<JamieoutController>(kJamie).HideSomePart();
    SceneController::Get().curCharacter = Kyo();
    // The heights that a switch eases the camera to are the lab's: outside, DD's would lift it into the sky.
    Kyo().needChangeCameraY = false;
}

// A condition with a side effect: a successful pick-up also changes Jamie's state, while a failed
// one leaves it alone.
bool KyoPicksUpAPart(const std::vector<ItemReach>& parts) {
    if (!PicksUp(Kyo(), parts)) return false;
    // Help is on its way.
    Actor<JamieoutController>(kJamie).talkCantMove = false;
    return true;
}

// Turns false again once hasRevive is set, so the finished Jamie does not count as newly whole a
// second time.
bool JamieIsWhole() {
    const DiyJamieController& parts = Actor<DiyJamieController>(Cast::kJamieParts);
    return !parts.hasRevive && parts.process == 3;
}

void SpotTurtle() {
    Actor<JamieoutController>(kJamie).FindTurtle();
}

// The pan begins at the camera's present position, so the view does not jump. The heroes stop
// following each other because TriggerEvent places each of them on the farm itself.
void StartPanToFarm() {
    Find("Scene_03/DynamicObjects/Points")
        ->Child("labToFarmPoint")
        ->Get<Scene03CameraAnim>()
        ->StartMove(Camera::Main()->Position());
    StopFollowingEachOther();
    StoreCheckpoint(Checkpoint::kTowardsFarm);
}

// TriggerEvent has destroyed the wrong parts during the pan, so neither hero may still count as
// holding one.
void EndPan() {
    Kyo().holdTinyObject = DD().holdTinyObject = false;
    TakeThrowButtonAway();
}

void ArriveOnFarm() {
    SceneController::Get().UpdateCompleteScene(3);
    SceneController::Get().PlayAnimation(kJamie, "jamie_flystay", false, true);
    JamieFollowController& jamie = *JamieFollowController::Get();
    jamie.follow = true;
    // TriggerEvent left Jamie at x 420; he and his target now move on to 424 together.
    ActorObject(kJamie).SetPosition(kJamieOnFarm);
    jamie.JamieTarget->SetPosition(kJamieOnFarm);
    ShowHud();
    Use<Prefs>().Save();
}

bool MayEnterVilla() {
    // Only from the ledge's line does the way in line up with the door.
    return Pressed({306, 307}) && IsOpen(Zone::kVillaDoor) &&
           (StandsReadyAt(Kyo(), Depth::kKyoLedge) || StandsReadyAt(DD(), Depth::kDDLedge));
}

void PowerUpTurtle() {
    Turtle_AnimationStateListener::Get().startUp = true;
    DialogueMgr::Get()->SetCurDialogueComlete();
}

void ShowCode() {
    TurtleUI_AnimationStateListener& screen = TurtleUI_AnimationStateListener::Get();
    // Set before the early return, so the code counts as known even when it has been entered
    // already and the panel stays shut.
    screen.knowCode = true;
    if (screen.hasInputCode) return;
    const Ref<Object> code = Find("UI Root/UI/Password");
    Unfold(code, true);
    code->Child("Exit")->SetActive(true);
}

void HideCode() {
    const Ref<Object> code = Find("UI Root/UI/Password");
    Unfold(code, false);
    code->Child("Exit")->SetActive(false);
}

// Each call allows the clothes to be put down and then reports canFlyAway, so it can be asked
// again until the answer is true.
bool SuitUp() {
    Turtle_AnimationStateListener& turtle = Turtle_AnimationStateListener::Get();
    turtle.canPutDownClothes = true;
    return turtle.canFlyAway;
}

void StartTurtle() {
    // Disabled first, while the trigger can still be found by its ID.
    SceneController::Get().SetTriggerByID(Zone::kTurtleStart, false);
    SceneController::Get().RemoveTriggerByID(Zone::kTurtleStart);
}

void Fly() {
    SceneController& scene = SceneController::Get();
    scene.PlayAnimation(Cast::kTurtle, "fly", true, true);
    // This changes Kyo's seat alone; DD keeps the offset that RideTurtle gave him.
    if (const Ref<BoneFollower> seat = Kyo().Sibling<BoneFollower>()) seat->offset = {-0.81f, 5.35f, 0};

    Object& jamie = ActorObject(kJamie);
    jamie.SetParent(Find("Instances"));
    JamieFollowController& follow = *JamieFollowController::Get();
    follow.holdObject = false;
    // Jamie is taken out of following before the turtle's bone takes charge of his place.
    follow.m_CurState = JamieFollowController::State::Animator;
    BoneFollower& onTurtle = jamie.Add<BoneFollower>();
    onTurtle.skeleton = scene.GetSkeletonAnimationByID(Cast::kTurtle);
    onTurtle.boneName = "bone17";
    // The bone does not set his depth, so the z of -1.1 below holds.
    onTurtle.followZPosition = false;
    onTurtle.followFlip = true;
    jamie.SetZ(-1.1f);

    scene.GetSkeletonAnimationByID(Cast::kCoat)->Owner().SetActive(false);
    Camera::Main()->Owner().SetPosition({425, 347.2f, -15.3f});
    // The turtle lands 2.85 to the left of the camera (425 - 422.15) and 2.7 below it (347.2 -
    // 344.5), and its riders come along through their followers. Move one of the two positions and
    // the other must move too.
    scene.GetSkeletonAnimationByID(Cast::kTurtle)->Owner().SetPosition({422.15f, 344.5f, -1.05f});
    Find("Scene_03/StaticObjects/Part5")->Get<ClipPlayer>()->Play("skyAni");
}

void LeaveForChapter04() {
    EndChapterThroughRelay({.nextSceneID = 4, .unlocks = 4}, "Scene_04");
}

}  // namespace Lab
