/*
 * Lists what is inside a trigger, by id for bodies and by object name for the rest. With
 * `canInteractive` the trigger also enters itself in the hero's `curOverlayTrigger`, a single slot
 * that overlapping triggers share, and a `SceneTriggerStay` beside it refills that slot when it
 * falls empty.
 */
#include "interaction/scene_trigger.h"

#include "core/scene_controller.h"
#include "heroes/character.h"
#include "interaction/body.h"
#include "platform/physics/shape.h"

namespace {

template <class List, class Item>
bool Contains(const List& list, const Item& item) {
    return std::ranges::find(list, item) != list.end();
}

}  // namespace

bool SceneTrigger::GetConnetObjectByID(int objectID) const {
    return Contains(m_ConnectObjectIDList, objectID);
}

bool SceneTrigger::GetConnetObjectByName(std::string_view objectName) const {
    return Contains(m_ConnetObjectList, objectName);
}

void SceneTrigger::RemoveConnetObjectByID(int objectID) {
    std::erase(m_ConnectObjectIDList, objectID);
}

void SceneTrigger::RemoveConnetObjectAll() {
    m_ConnectObjectIDList.clear();
    m_ConnetObjectList.clear();
}

void SceneTrigger::OnCreate() {
    // Registered before it may be switched off below, so a trigger that starts closed is entered
    // under its id as well.
    SceneController::Get().AddTriggerByID(*this);
    if (canInteractive) {
        m_TriggerStay = Owner().Add<SceneTriggerStay>();
        m_TriggerStay->trigger = this;
    }
    if (!initOpen) Owner().SetActive(false);
}

void SceneTrigger::OnDisable() {
    // Does the work of an exit, so that Kyo and DD do not keep pointing at a trigger that is
    // switched off.
    for (const int id : {kKyo, kDD}) Release(SceneController::Get().GetCharacterByID(id));
    RemoveConnetObjectAll();
}

void SceneTrigger::OnDestroy() {
    SceneController::Get().RemoveTriggerByID(triggerID);
}

void SceneTrigger::OnTriggerEnter(Shape& other) {
    if (const Body body = BodyOf(other)) {
        // An id is listed once, however many enter events arrive for it.
        if (!GetConnetObjectByID(body.id)) m_ConnectObjectIDList.push_back(body.id);
        if (body.hero && canInteractive) body.hero->curOverlayTrigger = this;
    } else if (!GetConnetObjectByName(other.Owner().Name())) {
        m_ConnetObjectList.push_back(other.Owner().Name());
    }
}

void SceneTrigger::OnTriggerExit(Shape& other) {
    if (const Body body = BodyOf(other)) {
        RemoveConnetObjectByID(body.id);
        if (canInteractive) Release(body.hero);
    } else {
        std::erase(m_ConnetObjectList, other.Owner().Name());
    }
    // This applies to whatever leaves, not just to heroes.
    if (disableWhenExit) Owner().SetActive(false);
    hasInteractive = false;
}

void SceneTrigger::Release(Ref<Character> hero) const {
    // Clears the slot only if it is still this trigger's. When a hero goes from A into an
    // overlapping B, B takes the slot, and leaving A must not empty it.
    if (hero && hero->curOverlayTrigger == this) hero->curOverlayTrigger = nullptr;
}

void SceneTriggerStay::OnTriggerStay(Shape& other) {
    // A hero's body volume hangs two levels down, under "Offset".
    const Ref<Object> parent = other.Owner().Parent();
    if (!parent || !parent->Parent()) return;
    const Ref<Character> hero = parent->Parent()->Get<Character>();
    // Only an empty slot is filled. A hero who leaves B while still inside A is picked up by A
    // here, without a new enter event.
    if (hero && !hero->curOverlayTrigger) hero->curOverlayTrigger = trigger;
}
