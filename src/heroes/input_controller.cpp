/*
 * Lets the interact button close the speech bubble that waits for a click, provided the bubble can
 * be clicked and lockInput is off.
 */
#include "heroes/input_controller.h"

#include "interface/dialogue_controller.h"
#include "interface/dialogue_mgr.h"

void InputController::OnCreate() {
    m_Instance = this;
    lockInput = false;
    lockJump = false;
}

void InputController::Step() {
    const Ref<DialogueMgr> dialogue = DialogueMgr::Get();
    if (lockInput || !Ebutton || !dialogue) return;

    const Ref<DialogueController> bubble = dialogue->GetNeedClickDialogue();
    if (bubble && bubble->canClick) dialogue->SetDialogueComleteByGenID(bubble->genID, true, bubble->Owner());
}
