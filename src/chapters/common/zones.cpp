/*
 * Makes places react to someone coming in: a condition node can use up a trigger by ID, and a
 * DialogueTrigger speaks its line when a shape enters its volume.
 */
#include "chapters/common/zones.h"

#include "core/scene_controller.h"
#include "platform/physics/shape.h"

bool FiresOnce(int trigger, Who who) {
    // A failed test leaves the trigger open, so a tree can ask every frame until it holds.
    if (!Holds(trigger, who)) return false;
    SceneController::Get().SetTriggerByID(trigger, false);
    return true;
}

void DialogueTrigger::OnCreate() {
    m_Collider = Sibling<BoxShape>();
}

void DialogueTrigger::OnTriggerEnter(Shape& other) {
    // `m_Said` counts only together with `once`; a repeating volume speaks at every entry that it
    // hears.
    if (!Hears(other) || (once && m_Said)) return;
    // Noted before speaking, so that a further entry cannot start the line twice.
    m_Said = true;
    Say();
    if (once) m_Collider->SetEnabled(false);
}

void DialogueTrigger::Say() {
    DialogueMgr::Get()->AddDialogue(id, contentId, {.boneName = boneName, .locType = locType, .checkFlip = checkFlip});
}

void DialogueTrigger::Lint() {
    if (!Sibling<BoxShape>()) ReportFault("there is no BoxShape to walk into");
}
