/*
 * Answers what the finale's conditions ask about heroes, triggers and the two choices, and holds
 * the small steps that several places share. Nothing is cached here: heroes, panels and props are
 * looked up on each call. Kyo, Jamie and Camera dereference their lookups at once, so they may be
 * called only while those exist. KyoReady and the questions about the panels allow for a missing
 * object and give a plain "no" or "none" instead.
 */
#include "chapters/ch09_10/finale/finale_steps.h"

#include <algorithm>

#include "camera/camera_controller.h"
#include "camera/screen_effects.h"
#include "chapters/ch09_10/finale/choice10.h"
#include "chapters/ch09_10/finale/finale_ids.h"
#include "chapters/ch09_10/finale/heroes10.h"
#include "chapters/ch09_10/finale/jamie10.h"
#include "chapters/ch09_10/finale/tommy.h"
#include "chapters/common/staging.h"
#include "core/scene_controller.h"
#include "heroes/input_controller.h"
#include "heroes/ios_move_controller.h"
#include "interface/ui_change_character.h"
#include "interface/ui_controller.h"

namespace Finale {
namespace {

constexpr const char* kHall = "Scene/StaticObjects/Lights";
constexpr const char* kSwitchButton = "UI Root/UI/Head";
constexpr const char* kQuake = "Scene/Puzzles/Puzzle-6/Environments/Puzzle-6-Part2/Interactions/ShakeCamera";

ShakeCamera& Quake() {
    return *Find(kQuake)->Get<ShakeCamera>();
}

}  // namespace

KYO_Character10& Kyo() {
    return *KYO_Character10::Get();
}

Jamie_Character10& Jamie() {
    return *Jamie_Character10::Get();
}

// An empty list of heroes gives false.
bool HoldsAny(int zone, std::initializer_list<Who> heroes) {
    return std::ranges::any_of(heroes, [zone](Who hero) { return Holds(zone, hero); });
}

bool Uses(int zone, std::initializer_list<Who> heroes) {
    return Pressed({zone}) && HoldsAny(zone, heroes);
}

bool Touches(int zone, std::initializer_list<Who> heroes) {
    return PressedInside(zone, heroes);
}

bool KyoReady() {
    const Ref<KYO_Character10> kyo = KYO_Character10::Get();
    return kyo && kyo->canControl && kyo->isGrounded;
}

// The id alone proves nothing: it keeps its last value after the item is used up and
// holdTinyObject is cleared.
bool KyoHolds(int item) {
    const KYO_Character10& kyo = Kyo();
    return kyo.holdTinyObject && kyo.pickUpItemTriggerID == item;
}

bool JamieHolds(int item) {
    const Jamie_Character10& jamie = Jamie();
    return jamie.holdTinyObject && jamie.pickUpItemTriggerID == item;
}

bool JamieIsCurrent() {
    return SceneController::Get().CurCharacterID() == kJamie;
}

TommyAnimationStateListener& Tommy() {
    return Actor<TommyAnimationStateListener>(Cast::kTommy);
}

namespace {

/// Both panels are made as they first show.
Ref<JamieSelect> SelectionPanel() {
    return Find("UI Root/UI")->Child("JamieSelect")->Get<JamieSelect>();
}

}  // namespace

int JamiesChoice() {
    const Ref<JamieSelect> panel = SelectionPanel();
    return panel ? panel->state : JamieSelect::kNone;
}

// Clears the panel's answer only; the form noted in the scene controller is cleared by
// ForgetJamiesForm.
void ForgetJamiesChoice() {
    if (const Ref<JamieSelect> panel = SelectionPanel()) panel->Reset();
}

std::string GivenPencil() {
    const Ref<PencilBoxUI> box = Find("UI Root/UI")->Child("PencilPanel")->GetInChildren<PencilBoxUI>();
    return box ? box->GetPencil() : "";
}

// Closing the trigger along with the true answer keeps one visit from firing twice. When nobody is
// inside, neither the trigger nor the walk is touched.
bool FiresAt(int zone, bool stopWalking) {
    if (!HoldsAny(zone, {Who::Jamie, Who::Kyo})) return false;
    SceneController::Get().SetTriggerByID(zone, false);
    if (stopWalking) IOSMoveController::Get()->SetMoving(false);
    return true;
}

CameraController& Camera() {
    return *CameraController::Get();
}

void LightsOut() {
    Find(kHall)->Child("LightOut")->SetActive(true);
}

// With false the caption is left as it is, not shown again.
void RefreshSwitchButton(bool hideCaption) {
    const Ref<Object> button = Find(kSwitchButton);
    UIController::Instance->changeCha = button->Get<UI_ChangeCharacter>();
    if (hideCaption) button->Child("Intro")->SetActive(false);
}

void StartQuake() {
    Quake().StartShake();
}

void StopQuake() {
    Quake().StopShake();
}

// Without andJamie only the target moves, and she stays where she is.
void PlaceJamieTarget(Vec3 at, bool andJamie) {
    Jamie_Character10& jamie = Jamie();
    jamie.jamieTarget->SetPosition(at);
    if (andJamie) jamie.Owner().SetPosition(at);
}

void ForgetJamiesForm() {
    SceneController::Get().selectHuman = false;
}

}  // namespace Finale
