/*
 * Answers the story's questions about the restaurant, the guard and the way to the cockpit, such
 * as whether a hero has entered or the napkin box is empty. The answers come from input, places
 * and the state of scene objects looked up afresh on each call. Some calls also act when the
 * answer is yes, storing a checkpoint or stopping the walk, so they should be asked only where the
 * story is ready to move on.
 */
#include "chapters/ch06/guard.h"
#include "chapters/ch06/kitchen.h"
#include "chapters/ch06/napkin_box.h"
#include "chapters/ch06/ship_ids.h"
#include "chapters/ch06/ship_steps.h"
#include "chapters/common/progress.h"
#include "core/ids.h"
#include "core/scene_controller.h"
#include "heroes/jamie_follow_controller.h"
#include "interaction/skeleton_animation.h"
#include "platform/storage/prefs.h"

namespace Ship {
namespace {

constexpr int kBackFromMemorySavePoint = 5;
constexpr int kRestaurantSavePoint = 6;
constexpr int kCockpitSavePoint = 7;

}  // namespace

// DD needs no prompt at the door. The checkpoint is the restaurant's only on the way in from the memory.
bool EntersRestaurant() {
    if (!E()) return false;
    const bool kyoEnters = FieldPressed(Place::kRestaurantDoor) && Holds(Place::kRestaurantDoor, Who::Kyo);
    if (!kyoEnters && !Holds(Place::kRestaurantDoor, Who::DD)) return false;
    // Saved point 5 becomes 6 here; with any other value stored, the door still lets the heroes in
    // and the checkpoint stays as it was.
    if (Use<Prefs>().GetInt(PrefKey::kSavePoint) == kBackFromMemorySavePoint) StoreCheckpoint(kRestaurantSavePoint);
    return true;
}

bool UsesNapkinBox(Who who) {
    // The cast means that the values of Who must stay equal to the character ids.
    const Ref<Character> hero = SceneController::Get().GetCharacterByID(static_cast<int>(who));
    return IsReady(hero.Get()) && PressedAt(Place::kNapkinBox, Place::kNapkinBox, who);
}

// DD talks to the cook only while Kyo cannot; Kyo, who can, must be at the counter himself.
bool TalksToCook() {
    if (!E() || !FieldPressed(Place::kCook)) return false;
    if (IsReady(Kyo().Get())) {
        // A ready Kyo who is elsewhere ends the matter, even with DD standing at the counter.
        if (!Holds(Place::kCook, Who::Kyo)) return false;
        StopTheWalk();
        return true;
    }
    return IsReady(DD().Get()) && Holds(Place::kCook, Who::DD);
}

bool LeavesRestaurant() {
    if (!E()) return false;
    // The press belongs to Kyo's half alone: && binds before ||, so DD leaves just by being there.
    return (FieldPressed(Place::kRestaurantExit) && HoldsPlayer(Place::kRestaurantExit, Who::Kyo)) ||
           HoldsPlayer(Place::kRestaurantExit, Who::DD);
}

bool NapkinBoxIsEmpty() {
    const Ref<Object> box = Find("Scene/Puzzles/Puzzle-4/Interactions/Napkinbox");
    const Ref<NapkinBoxListener> napkins = box ? box->Get<NapkinBoxListener>() : nullptr;
    // A box that cannot be found counts as not empty, so the story does not move on by mistake.
    return napkins && napkins->CheckEmpty();
}

Ref<UI_Hamburg> BurgerPanel() {
    const Ref<Object> ui = Find("UI Root/UI");
    const Ref<Object> panel = ui ? ui->Child("Hamburg") : nullptr;
    return panel ? panel->Get<UI_Hamburg>() : nullptr;
}

bool GuardHoldsBurger() {
    // The guard's burger is a flag on the listener beside his skeleton; if either is absent he
    // holds none.
    const Ref<SkeletonAnimation> guard = SceneController::Get().GetSkeletonAnimationByID(Cast::kGuard);
    const Ref<Inspector_AnimationStateListener06> listener =
        guard ? guard->Sibling<Inspector_AnimationStateListener06>() : nullptr;
    return listener && listener->holdHamburg;
}

bool GuardHasBeenAsked() {
    const Ref<KYO_Character06> kyo = Kyo();
    const Ref<DD_Character06> dd = DD();
    // One hero's asking serves for both.
    return (kyo && kyo->hasInteractInspector) || (dd && dd->hasInteractInspector);
}

bool ComesToGuard() {
    return PressedAt(Place::kWayToGuard, Place::kWayToGuard);
}

bool TalksToGuard() {
    if (!E() || !FieldPressed(Place::kGuard) || !HoldsPlayer(Place::kGuard, Who::Either)) return false;
    // Comes after the checks, so a failed attempt does not halt anyone.
    StopTheWalk();
    return true;
}

bool EntersCockpit() {
    if (!E() || !FieldPressed(Place::kCockpitDoor) || !HoldsPlayer(Place::kCockpitDoor, Who::Either)) return false;
    StopTheWalk();
    // Stored on success only, which makes the cockpit the place to resume from.
    StoreCheckpoint(kCockpitSavePoint);
    return true;
}

bool LetsJamieFollow() {
    const Ref<SkeletonAnimation> jamie = SceneController::Get().GetSkeletonAnimationByID(kJamie);
    const Ref<JamieFollowController> follow = jamie ? jamie->Sibling<JamieFollowController>() : nullptr;
    if (follow) follow->follow = true;
    // True even when Jamie or the follow controller is not found, so this step cannot hold up the
    // story.
    return true;
}

}  // namespace Ship
