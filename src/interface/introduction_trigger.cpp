/*
 * Decides when the shared tutorial picture appears, from which heroes stand inside this trigger
 * and what the player presses. Entering starts the lesson chosen by triggerID, Step watches for it
 * to be carried out, and Retire fades the picture and switches the trigger off. The list of heroes
 * inside is kept apart from the lesson, because the door lesson needs it when control passes to
 * another hero.
 */
#include "interface/introduction_trigger.h"

#include <algorithm>

#include "core/scene_controller.h"
#include "heroes/character.h"
#include "heroes/input_controller.h"
#include "interaction/body.h"
#include "interaction/scene_trigger.h"

namespace {

using enum IntroductionController::Tutorial;

/// The scene trigger that tells when Kyo is at the foot of the ladder.
constexpr int kLadderTrigger = 3;

IntroductionController& Picture() {
    return *IntroductionController::Get();
}

Character& Kyo() {
    return *SceneController::Get().GetCharacterByID(kKyo);
}

}  // namespace

void IntroductionTrigger::OnTriggerEnter(Shape& other) {
    const Body body = BodyOf(other);
    if (!body.hero) return;
    // Erasing first keeps one entry per hero, even if he enters again before an exit is reported.
    std::erase(m_CharacterList, body.hero);
    m_CharacterList.push_back(body.hero);
    // The list is updated before this test, so a hero who is not concerned now can still be found
    // by WatchDoor later.
    if (!Concerns(body.id, objectID)) return;

    switch (triggerID) {
        case kMove: return Picture().hasMove ? Owner().SetActive(false) : StartRoutine(TeachMoving());
        case kInteract:
        case kInteract2:
        case kInteract3:
            if (body.hero->holdObject) return;
            m_TriggerEnter = true;
            return Show(followTrans);
        case kUpDown:
        case kJump:
            if (Picture().hasJump) return Owner().SetActive(false);
            // The flag keeps a second entry from starting the timed lesson again while it is set.
            if (!std::exchange(m_TriggerEnter, true)) StartRoutine(TeachOverKyo());
            return;
        case kDoor: m_TriggerEnter = true;
    }
}

void IntroductionTrigger::OnTriggerExit(Shape& other) {
    const Body body = BodyOf(other);
    if (!body.hero) return;
    std::erase(m_CharacterList, body.hero);
    // The jump picture is left to its own timer, so walking out does not cut it short.
    if (!Concerns(body.id, Picture().triggerObjectID) || triggerID == kJump) return;

    m_TriggerEnter = false;
    // Leaving ends the moving lesson for good; the others fade and can return on the next entry.
    triggerID == kMove ? Retire() : Picture().Exit();
}

void IntroductionTrigger::Step() {
    if (triggerID == kDoor) return WatchDoor();
    if (!m_TriggerEnter) return;
    if (triggerID == kUpDown) WatchLadder();
    if (triggerID >= kInteract && triggerID <= kInteract3 && InputController::Get()->Ebutton) Retire();
}

// With kCurrentHero the chosen id is ignored, and whichever hero the player controls at that
// moment matches.
bool IntroductionTrigger::Concerns(int heroID, int chosenID) const {
    return heroID ==
           (objectID == IntroductionController::kCurrentHero ? SceneController::Get().CurCharacterID() : chosenID);
}

void IntroductionTrigger::Show(Ref<Object> over, Vec3 angles) const {
    Picture().SetData(triggerID, objectID, over, angles, offset);
}

void IntroductionTrigger::Retire() {
    Picture().Exit();
    Owner().SetActive(false);
}

Routine IntroductionTrigger::TeachMoving() {
    co_await Seconds(2);
    // Read again after the pause, since the player may have found out how to move in those two
    // seconds.
    Picture().hasMove ? Owner().SetActive(false) : Show(followTrans);
}

Routine IntroductionTrigger::TeachOverKyo() {
    Show(Kyo().Owner());
    co_await Seconds(3);
    Retire();
}

void IntroductionTrigger::WatchLadder() {
    const Ref<SceneTrigger> ladder = SceneController::Get().GetTriggerByID(kLadderTrigger);
    if (!ladder || !ladder->GetConnetObjectByName("Trigger1")) return;
    const float climb = InputController::Get()->y;
    // Full hands hide the picture but do not retire the lesson, so it can come back once they are
    // empty.
    if (Kyo().holdObject) return Picture().Exit();
    if (climb == 0) Show(followTrans);
    if (climb > 0) Retire();
}

void IntroductionTrigger::WatchDoor() {
    const SceneController& scene = SceneController::Get();
    // Switching heroes moves nobody in or out of the shape, so the change is noticed here and the
    // list tells whether the new hero is already inside.
    if (scene.curCharacter != m_CurCharacter) {
        m_CurCharacter = scene.curCharacter;
        const bool inside = std::ranges::count(m_CharacterList, m_CurCharacter) > 0;
        m_TriggerEnter = inside && Concerns(scene.CurCharacterID(), Picture().triggerObjectID);
        if (!m_TriggerEnter) Picture().Exit();
    }
    if (m_TriggerEnter) Show(followTrans, direction);
}
