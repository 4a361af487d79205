/*
 * Carries out a table of items: the hero's trigger id picks a row, the row leads to an object, and
 * the hero does the physical part. `PickUp` closes the prompt and may switch off the shape, and
 * `LetGo` undoes both after a put-down or a throw. The chapter's own callback comes last in either
 * direction. The free functions below cover endings outside the table, such as passing an item on
 * or using it up.
 */
#include "chapters/common/carried_items.h"

#include <algorithm>

#include "chapters/common/hero.h"
#include "core/scene_controller.h"
#include "interaction/interactive_field_test.h"
#include "interaction/scene_trigger.h"
#include "interface/ui_controller.h"
#include "interface/ui_throw_controller.h"
#include "platform/audio/audio.h"
#include "platform/physics/shape.h"

namespace {

void SoundAt(const Hero& hero, const std::string& sound) {
    if (!sound.empty()) Audio::Play(sound, hero.Position());
}

Ref<Object> ObjectOf(const CarriedItem& row) {
    if (!row.isTrigger) return ItemOfTrigger(row.trigger);
    const Ref<SceneTrigger> trigger = SceneController::Get().GetTriggerByID(row.trigger);
    return trigger ? &trigger->Owner() : nullptr;
}

// Rows without `intangibleInHand` never have their shape touched, so one switched off elsewhere
// stays off.
void SetSolid(const CarriedItem& row, const Object& item, bool solid) {
    if (!row.intangibleInHand) return;
    if (const Ref<Shape> shape = item.Get<Shape>()) shape->SetEnabled(solid);
}

// Closing the field and marking the prompt go together, with opposite values. Field 0 means no
// prompt, while the default of −1 has already become the trigger's id through `Field`: trigger
// 6702 gives field 6702.
void SetTaken(int field, bool taken) {
    if (field == 0) return;
    SceneController::Get().SetInteractiveFieldByID(field, !taken);
    if (const Ref<InteractiveFieldTest> prompt = SceneController::Get().GetInteractiveFieldByID(field)) {
        prompt->hasTaken = taken;
    }
}

}  // namespace

const CarriedItem* CarriedItems::Find(int trigger) const {
    const auto row = std::ranges::find(m_Rows, trigger, &CarriedItem::trigger);
    return row == m_Rows.end() ? nullptr : &*row;
}

// All refusals come before the first change, so a false result leaves the hero and the item as
// they were.
bool CarriedItems::PickUp(Hero& hero) const {
    const CarriedItem* row = Find(hero.pickUpItemTriggerID);
    const Ref<Object> item = row ? ObjectOf(*row) : nullptr;
    if (hero.holdTinyObject || !item) return false;

    hero.PickUp(*item, row->grip);
    SetSolid(*row, *item, false);
    SetTaken(row->Field(), true);
    SoundAt(hero, row->pickUpSound);
    if (row->afterPickUp) row->afterPickUp(hero, *item);
    return true;
}

// Gives both the row and the object or neither, which is why the callers test only the row.
std::pair<const CarriedItem*, Object*> CarriedItems::Carried(const Hero& hero) const {
    const CarriedItem* row = Find(hero.CarriedTriggerID());
    const Ref<Object> item = row ? ObjectOf(*row) : nullptr;
    return {item ? row : nullptr, item.Get()};
}

// Runs after the hero has released the item to its new parent, so that the world depth is set on
// the item where it now hangs.
void CarriedItems::LetGo(Hero& hero, const CarriedItem& row, Object& item) const {
    if (row.putDownZ) item.SetZ(*row.putDownZ);
    SetTaken(row.Field(), false);
    SetSolid(row, item, true);
    if (row.afterLettingGo) row.afterLettingGo(hero, item);
}

bool CarriedItems::PutDown(Hero& hero) const {
    const auto [row, item] = Carried(hero);
    if (!row) return false;
    // The `::` reaches the scene lookup; a bare Find here would be the table's own search by
    // trigger id.
    hero.PutDown(*item, ::Find(row->putDownParent));
    SoundAt(hero, row->putDownSound);
    LetGo(hero, *row, *item);
    return true;
}

bool CarriedItems::Throw(Hero& hero) const {
    const auto [row, item] = Carried(hero);
    if (!row || row->throwForce == 0) return false;
    hero.Throw(*item, ::Find(row->putDownParent), row->throwForce);
    SoundAt(hero, row->throwSound);
    LetGo(hero, *row, *item);
    return true;
}

void CloseAsTaken(int field) {
    SetTaken(field, true);
}

void Reopen(int field) {
    SetTaken(field, false);
}

// Passes on the first child of the giver's hand, and does nothing if the flag or the hand is
// empty. The prompt is not reopened, since the item is still being carried.
void HandOver(Hero& from, Hero& to, const Grip& grip) {
    const std::vector<Object*>& held = from.tinyObject->Children();
    if (!from.holdTinyObject || held.empty()) return;
    to.PickUp(*held.front(), grip);
    from.holdTinyObject = false;
}

// The item is looked up through its trigger, so it must be destroyed before the trigger is
// removed. With no item found, the trigger still goes and the hand is still freed.
void UseUp(Hero& hero) {
    const int trigger = hero.CarriedTriggerID();
    if (const Ref<Object> item = ItemOfTrigger(trigger)) item->Destroy();
    SceneController::Get().RemoveTriggerByID(trigger);
    hero.holdTinyObject = false;
}

void PutAwayThrowButton(const Hero& hero) {
    const Ref<UI_ThrowController> button = UIController::Instance->throwCtrl;
    if (!button) return;
    button->SetPickUp(hero.ID(), false);
    button->Remove();
}
