/*
 * Stages the passage between the laboratory, the storage room and the corridor by setting flags on
 * the camera, Jamie, Kyo, the switch button and the printer, all reached through the scene, with
 * no state kept here. The corridor is entered by playing on, through EnterCorridor, or directly,
 * through ResumeInCorridor; both hand DD's part to LoadPrinter, which also sets the printer's
 * reminder going. SetUpCorridor ends that reminder and the quake, so it has to run after them to
 * have that effect.
 */
#include "camera/camera_controller.h"
#include "camera/screen_effects.h"
#include "chapters/ch09_10/finale/choice10.h"
#include "chapters/ch09_10/finale/finale_ids.h"
#include "chapters/ch09_10/finale/finale_steps.h"
#include "chapters/ch09_10/finale/heroes10.h"
#include "chapters/ch09_10/finale/jamie10.h"
#include "chapters/ch09_10/finale/memory_props.h"
#include "chapters/ch09_10/finale/ruins_props.h"
#include "chapters/common/progress.h"
#include "chapters/common/staging.h"
#include "core/scene_controller.h"
#include "interaction/interactive_field_test.h"
#include "interface/ui_change_character.h"
#include "interface/ui_controller.h"
#include "interface/ui_intro_controller.h"
#include "interface/ui_throw_controller.h"
#include "platform/audio/sound_source.h"
#include "platform/content/template.h"
#include "platform/skeleton/bone_follower.h"
#include "platform/skeleton/skeleton.h"
#include "platform/storage/prefs.h"
#include "platform/ui/click_area.h"
#include "platform/ui/tween.h"

namespace Finale {
namespace {

constexpr const char* kSwitchButton = "UI Root/UI/Head";
/// Human Jamie glows a little once DD is back.
constexpr float kHumanGlow = 1.1f;
constexpr Vec3 kCorridorPost{193, -19, -0.15f};
/// Where the laboratory lets human Jamie out into the corridor.
constexpr Vec3 kCorridorForHuman{376, 0, -0.15f};

MemoryMachinePrinter& Printer() {
    return Actor<MemoryMachinePrinter>(Cast::kPrinter);
}

/// DD's part goes into the memory machine's printer, to be printed anew.
void LoadPrinter(Object& part) {
    // AddDDPart hangs the part on the printer's own bone at a set local place, so a follower tying
    // it to another bone has to go first. A part without one goes straight in.
    if (const Ref<BoneFollower> hold = part.Get<BoneFollower>()) hold->Destroy();
    Printer().AddDDPart(&part);
}

UI_ChangeCharacter& SwitchButton() {
    return *UIController::Instance->changeCha;
}

}  // namespace

// Holds the camera's height between two markers in the scene. LetHumanOutOfLaboratory turns both
// flags off again but leaves the markers assigned.
void FrameLaboratory() {
    CameraController& camera = Camera();
    camera.limitVerticalPos = true;
    camera.followY = true;
    camera.topPos = Find("Scene/Puzzles/Puzzle-6/Points/EnterLaboratoryCameraTop");
    camera.bottomPos = Find("Scene/Puzzles/Puzzle-6/Points/EnterLaboratoryCameraBottom");
}

void BackToStorageRoomAsRobot() {
    RefreshSwitchButton(true);
    SwitchButton().ResetState(true, false);
    Find(kSwitchButton)->Get<ClickArea>()->SetEnabled(true);
    StartQuake();
}

void LightUpHuman() {
    SceneController::Get().GetCharacterByID(kHumanJamie)->ani->material.SetFloat("_Light", kHumanGlow);
}

void PrepareForCorridor() {
    RefreshSwitchButton(false);
    SwitchButton().ChangeCharacter(false);
    if (SceneController::Get().curCharacter->holdTinyObject) UIController::Instance->throwCtrl->Remove();
}

void FadeCorridorDialog() {
    Find("UI Root/EnterCorridorDialog")->Get<AlphaTween>()->SetEnabled(true);
}

void ClearGramophoneMusic() {
    const Ref<Object> music = Find("AudioObject:bgm_S10_PhonoPlay");
    if (!music) return;
    // Takes off the filter alone; the music object stays as it is. No music, or music without the
    // filter, is a normal case and changes nothing.
    if (const Ref<HighPassFilter> muffle = music->Get<HighPassFilter>()) muffle->Destroy();
}

void GoToMainMenu() {
    // The game is over: "continue" leads back to the corridor, and the whole chapter list is open.
    SceneController::Get().UpdateCompleteScene(10);
    LeaveFor("MainScene");
    Use<Prefs>().Save();
}

void ResumeInCorridor() {
    PlaceJamieTarget(kCorridorPost, true);
    Jamie_Character10& jamie = Jamie();
    jamie.fixedTarget = jamie.canFollow = true;
    // No part was carried here, so a new one is made. It has not been through the collector's
    // sweep, hence the looping clean pose, set before LoadPrinter hides the part.
    Object& part = Template::Load("Prefabs/Scene_10/Puzzle-5-DDPart").Instantiate();
    part.GetInChildren<Skeleton>()->State().SetAnimation(0, "stay_clean", true);
    LoadPrinter(part);
    StartQuake();
    RefreshSwitchButton(true);
    ForgetJamiesChoice();
    ForgetJamiesForm();
    SwitchButton().Owner().SetActive(true);
}

void SetUpCorridor() {
    Jamie().fixedTarget = true;
    RefreshSwitchButton(false);
    Object& button = SwitchButton().Owner();
    for (const char* part : {"Intro", "KYO", "Jamie"}) button.Child(part)->SetActive(false);
    button.Get<ClickArea>()->SetEnabled(false);
    StopQuake();
    // Cancels a reminder that is already running; loading the printer after this would start a new
    // one.
    Printer().StopReminder();
    ForgetJamiesForm();
}

void EnterCorridor() {
    Jamie().fixedTarget = true;
    StoreCheckpoint(Checkpoint::kCorridor);
    CameraBlur::Get()->SetParam(0.5f, 10, 1);
    // He gives up the part for good: his hand and the throw button forget it.
    KYO_Character10& kyo = Kyo();
    kyo.holdTinyObject = false;
    UIController::Instance->throwCtrl->KYOPickUp = false;
    // Printed anew, it lies free to be taken again.
    SceneController::Get().GetInteractiveFieldByID(Item::kDDPart)->hasTaken = false;
    // This is the part already in the scene, not a copy. LoadPrinter hides it, and the printer
    // switches its field on once "on2" has completed.
    LoadPrinter(SceneController::Get().GetSkeletonAnimationByID(Cast::kDDPart)->Owner());
    Find("UI Root")->Child("EnterCorridorDialog")->GetInChildren<UI_IntroController>()->Init();
    ForgetJamiesChoice();
    ForgetJamiesForm();
}

void LetHumanOutOfLaboratory() {
    SceneController::Get().SetInteractiveFieldByID(Zone::kLaboratoryDoor, false);
    Jamie_Character10& jamie = Jamie();
    // She must not follow while she is set down in the corridor, or she could leave the spot
    // again.
    jamie.canFollow = false;
    Camera().limitVerticalPos = false;
    Camera().followY = false;
    jamie.Owner().SetPosition(kCorridorForHuman);
    Actor<FilmsetListener>(Cast::kFilmSet).startShake = true;
}

}  // namespace Finale
