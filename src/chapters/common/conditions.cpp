/*
 * Answers whether a press, a prompt, a trigger and a hero fit together, from the state that the
 * scene and input controllers hold at that moment. The public questions are built from a few
 * helpers: `IsMeantFor` judges the prompt, `IsReadyIn` judges a hero in a trigger, and `AnyOf`
 * turns a `Who` into hero ids. Only `ReachesForItem` changes anything, namely the hero's
 * `pickUpItemTriggerID`.
 */
#include "chapters/common/conditions.h"

#include <algorithm>
#include <utility>

#include "chapters/common/hero.h"
#include "core/scene_controller.h"
#include "heroes/character.h"
#include "heroes/input_controller.h"

namespace {

// `Either` tries Kyo and then DD; the other values are character ids themselves, so the cast gives
// the id to test.
template <class Test>
bool AnyOf(Who who, Test test) {
    return who == Who::Either ? test(kKyo) || test(kDD) : test(static_cast<int>(who));
}

/// Whether this hero may have made the press. A prompt's press is the current hero's, who walked to it; E on the pad or
/// the keyboard may be meant for whoever is there.
bool MayHavePressed(int heroID) {
    const SceneController& scene = SceneController::Get();
    return scene.interactiveID == kNoField || scene.CurCharacterID() == heroID;
}

bool IsReadyIn(int trigger, Who who, bool needsGround, bool byPresser) {
    // One hero must pass all the tests. With `Either`, Kyo in the air inside the trigger and DD on
    // the ground outside it give false.
    return AnyOf(who, [&](int heroID) {
        if (!SceneController::Get().TriggerHolds(trigger, heroID)) return false;
        if (byPresser && !MayHavePressed(heroID)) return false;
        const Character& hero = *SceneController::Get().GetCharacterByID(heroID);
        return hero.canControl && (hero.isGrounded || !needsGround);
    });
}

bool IsMeantFor(const std::vector<int>& fields) {
    return fields.empty() || SceneController::Get().JudgeInteractiveByID(fields);
}

}  // namespace

bool Interacts(const Interaction& interaction) {
    // A test that names its prompts knows the press is for it; one that names none must ask who made the press.
    const bool byPresser = interaction.needsPress && interaction.fields.empty();
    // `Uses(220, 63, Who::DD)` needs E down, the press judged to fit prompt 220, and DD inside 63,
    // in control and grounded. Without `needsPress` the button is ignored, but any prompts named
    // are still judged.
    return (!interaction.needsPress || InputController::Get()->Ebutton) && IsMeantFor(interaction.fields) &&
           IsReadyIn(interaction.trigger, interaction.who, interaction.needsGround, byPresser);
}

bool Uses(int field, int trigger, Who who) {
    return Interacts({.fields = {field}, .trigger = trigger, .who = who});
}

bool Reaches(std::vector<int> fields, int trigger, Who who) {
    return Interacts({.fields = std::move(fields), .trigger = trigger, .who = who, .needsGround = false});
}

bool PressedAt(int field, int trigger, Who who) {
    return Pressed({field}) && Holds(trigger, who);
}

bool Pressed(const std::vector<int>& fields) {
    return InputController::Get()->Ebutton && IsMeantFor(fields);
}

bool PressedInside(int trigger, std::initializer_list<Who> heroes) {
    // Place and press are tested on the same hero: if a prompt is active and Kyo is current, Jamie
    // alone inside gives false. An empty list of heroes gives false too.
    return Pressed() && std::ranges::any_of(heroes, [trigger](Who hero) {
               return AnyOf(hero, [trigger](int heroID) {
                   return SceneController::Get().TriggerHolds(trigger, heroID) && MayHavePressed(heroID);
               });
           });
}

bool Holds(int trigger, Who who) {
    return AnyOf(who, [trigger](int heroID) { return SceneController::Get().TriggerHolds(trigger, heroID); });
}

bool HoldsPlayer(int trigger, Who who) {
    return IsReadyIn(trigger, who, false, false);
}

bool IsClearOf(int trigger, Who who) {
    // A closed trigger holds nobody, so without `IsOpen` it would count as clear. With `Either`,
    // both Kyo and DD must be outside.
    return IsOpen(trigger) && !Holds(trigger, who);
}

bool HoldsCurrentHero(int trigger) {
    return SceneController::Get().TriggerHolds(trigger, SceneController::Get().CurCharacterID());
}

bool IsOpen(int trigger) {
    return bool(SceneController::Get().GetTriggerByID(trigger));
}

bool ReachesForItem(Hero& hero, const std::vector<ItemReach>& items, bool needsGround) {
    const Who who = Who(hero.ID());
    // The order of the rows settles which item wins when several fit. If none does,
    // `pickUpItemTriggerID` keeps its earlier value.
    for (const ItemReach& item : items) {
        if (!Interacts({.fields = {item.field}, .trigger = item.trigger, .who = who, .needsGround = needsGround})) {
            continue;
        }
        hero.pickUpItemTriggerID = item.trigger;
        return true;
    }
    return false;
}

bool CarriesOneOf(const Hero& hero, const std::vector<int>& items) {
    // `CarriedTriggerID` gives 0 for empty hands, so the flag is asked first and a 0 in the list
    // cannot match them.
    return hero.holdTinyObject && std::ranges::find(items, hero.CarriedTriggerID()) != items.end();
}
