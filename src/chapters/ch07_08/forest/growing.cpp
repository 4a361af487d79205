/*
 * Turns the ends and starts of animations into progress of the story. The lifter's rise puts DD
 * under simulated gravity, and its end releases both heroes, completes the task and stores a
 * checkpoint. The dish shows the tree once its sowing animation is over, and the tree then opens
 * and closes interactive fields as it grows. The grass needs no trigger: each finished sway draws
 * the next.
 */
#include "chapters/ch07_08/forest/growing.h"

#include "chapters/ch07_08/forest/hero_listeners07.h"
#include "chapters/ch07_08/forest/ids07.h"
#include "chapters/ch07_08/forest/kyo07.h"
#include "chapters/common/carried_items.h"
#include "chapters/common/dd_character.h"
#include "chapters/common/progress.h"
#include "core/scene_controller.h"
#include "heroes/follow_object.h"
#include "heroes/weighted_idle.h"
#include "platform/physics/rigid_body.h"

using namespace Scene07;

namespace {

SceneController& Story() {
    return SceneController::Get();
}

template <class Listener>
Listener& HeroListenerOf(int heroID) {
    // Neither the hero nor the cast is tested, so the hero must be in the scene and carry a
    // listener of the type asked for.
    return *Story().GetCharacterByID(heroID)->aniStateListener.As<Listener>();
}

}  // namespace

LifterAnimationStateListener::LifterAnimationStateListener() {
    // DD alone gets gravity here; Kyo's is switched on by JumpWithLifter.
    OnAnimationStart({
        {"stay_rise", [] { HeroListenerOf<DD_AnimationStateListener07>(kDD).SimulationGravity(true); },
         SoundHere("LifterRise")},
    });
    OnAnimationComplete({
        {"stay_rise", [this] { OnRisen(); }},
    });
}

void LifterAnimationStateListener::OnRisen() {
    KYO_Character07& kyo = *KYO_Character07::Get();
    DDCharacter& dd = *DDCharacter::Get();
    kyo.ifChangeCameraY = false;
    dd.ifChangeCameraY = false;
    HeroListenerOf<DD_AnimationStateListener07>(kDD).SimulationGravity(false);
    HeroListenerOf<KYO_AnimationStateListener07>(kKyo).SimulationGravity(false);
    kyo.follow->SetTarget(dd.ani);
    Owner().Parent()->Child("Follow/Floor")->SetActive(true);
    Find("Scene/Puzzles/Puzzle-1/Triggers/High/TooHigh")->SetActive(false);
    // The flag is set before the task completes, so a step that the task sets off and that asks
    // LifterHasRisen already gets true.
    rised = true;
    Story().SetTaskComplete(Task::kLifter, true);
    // Stored last, when the floor, the flag and the task are all in their risen state.
    StoreCheckpoint(Checkpoint::kAfterLifter);
}

CulturedishListener::CulturedishListener() {
    OnAnimationStart({
        {"1", SoundHere("SowSeed")},
    });
    OnAnimationComplete({
        {"1", [this] { tree->SetActive(true); }},
    });
    OnEvent({
        {"dish_KYOputdown",
         [] {
             // Whoever sows lays the seed in.
             if (Story().CurCharacterID() == kKyo) {
                 Story().PlayAnimation(kKyo, "KYO_putdown2");
             } else {
                 Story().PlayAnimation(kDD, "DD_putdownpad2");
             }
         }},
        {"culturedish03_show",
         [] {
             // The seed is hidden rather than destroyed, and a seed that cannot be found is passed
             // over.
             if (const Ref<Object> seed = ItemOfTrigger(Item::kSeed)) seed->SetActive(false);
         }},
    });
}

TreeAnimationStateListener::TreeAnimationStateListener() {
    OnAnimationStart({
        {"stay01", [] { KYO_Character07::Get()->treeState = KYO_Character07::kSprouted; }},
        {"growup01", SoundHere("TreeGrow1")},
        {"growup02", SoundHere("TreeGrow2"), [] { Story().SetInteractiveFieldByID(Zone::kCliffDown, false); }},
    });
    // Each growth clip hands over to the resting loop of its stage. The lifter's field opens when
    // the last growth is over, not when it begins.
    OnAnimationComplete({
        {"growup00", ThenLoop("stay01")},
        {"growup01", ThenLoop("stay02")},
        {"growup02", [] { Story().SetInteractiveFieldByID(Zone::kLifter, true); }, ThenLoop("stay03")},
    });
    OnEvent({
        {"A_Case_cardflyout",
         [] {
             const Ref<Object> card = Find("Scene/DynamicObjects/Section-7")->Child("Card");
             card->SetActive(true);
             card->Get<RigidBody>()->AddForce({100, 75, 0});
         }},
    });
}

TreeGrassListener::TreeGrassListener() {
    // The chain lives on these four names: a state in idleState that is not among them would
    // finish without a reaction, and the tuft would stand still from then on.
    OnAnimationComplete({
        {{"slow", "stay-slow", "strong", "stay-strong"}, [this] { PlayDelay(); }},
    });
}

void TreeGrassListener::OnCreate() {
    // With a randomDelay of 0 the range is empty and the first sway comes without a wait.
    After(Random::Range(0, randomDelay), [this] { PlayDelay(); });
}

std::string TreeGrassListener::RandomIdleState() const {
    return DrawIdle(idleState, idleWeight);
}

void TreeGrassListener::PlayDelay() {
    // Forced, so that drawing the same state twice running starts it afresh, and not looped, so
    // that it completes and leads to the next draw.
    ForceChangeToState(RandomIdleState(), 0, false);
}
