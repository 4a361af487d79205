/*
 * Lets story trees show lines and hints through their managers and hold until these are done.
 * PlayDialogue and PlayHint show something on their first tick and poll on later ones, while
 * WaitDialogue and ClickDialogue watch bubbles that other nodes have put up.
 */
#include "interface/dialogue_nodes.h"

#include "interaction/lint.h"
#include "interface/dialogue_controller.h"
#include "interface/hint_mgr.h"
#include "interface/subtitle_controller.h"
#include "platform/render/art.h"

Status PlayDialogue::Tick() {
    if (!m_Execute) m_GenID = Show();
    const bool done = dialogue.dontNeedWait || DialogueMgr::Get()->DialogueCompleteByGenID(m_GenID);
    // Stays true while the line is awaited, so later ticks poll rather than show it again.
    m_Execute = !done;
    return WaitFor(done);
}

int PlayDialogue::Show() const {
    DialogueMgr& manager = *DialogueMgr::Get();
    if (dialogue.subtitle) return manager.AddSubtitle(dialogue.objectID.Value(*this), dialogue.dialogueID);
    if (dialogue.useViewPos) return manager.AddDialogue(dialogue.viewPos, dialogue.dialogueID, dialogue);
    return manager.AddDialogue(dialogue.objectID.Value(*this), dialogue.dialogueID, dialogue);
}

void PlayDialogue::Lint() {
    LintText(dialogue.dialogueID);
    if (dialogue.fromDialogueID != 0) LintText(dialogue.fromDialogueID);
    // A bubble without its speaker never shows, and the story would wait for ever.
    const bool atSpeaker = !dialogue.subtitle && !dialogue.useViewPos;
    // A speaker held in a variable has no literal to check here.
    if (atSpeaker && dialogue.objectID.variable.empty()) LintSkeleton(dialogue.objectID.literal);
}

Status WaitDialogue::Tick() {
    const DialogueMgr& manager = *DialogueMgr::Get();
    const auto finished = [&](const auto& line) {
        // The text is compared too, since the newest line may be a different one.
        return line && line->_contentID == dialogueID && manager.DialogueCompleteByGenID(line->genID);
    };
    return WaitFor(waitSubtitle ? finished(manager.subtitle) : finished(manager.GetCurDialogue()));
}

void WaitDialogue::Lint() {
    LintText(dialogueID);
}

Status ClickDialogue::Tick() {
    DialogueMgr& manager = *DialogueMgr::Get();
    const Ref<DialogueController> bubble = manager.GetNeedClickDialogue();
    if (!bubble || !manager.DialogueCompleteByGenID(bubble->genID)) return Status::Running;
    // Forgetting the bubble makes the next ClickDialogue wait for a new one, and keeps a pending
    // SetDialogueAngle from bringing the arrow back.
    manager.SetNeedClickDialogue(nullptr);
    bubble->SetAngle(false);
    return Status::Success;
}

Status Optimize::Tick() {
    // Before the manager has started there is nothing to lay out, and the story goes on
    // regardless.
    if (const Ref<DialogueMgr> manager = DialogueMgr::Get()) manager->InitDialogue();
    return Status::Success;
}

Status PlayHint::Tick() {
    if (!m_Execute) HintMgr::Get()->AddHint(hint.objectID, hint.hintName, hint.time);
    const bool done = !hint.needWait || HintMgr::Get()->CompleteHint();
    m_Execute = !done;
    return WaitFor(done);
}

void PlayHint::Lint() {
    LintSkeleton(hint.objectID);
    Art::Find(hint.hintName);
}
