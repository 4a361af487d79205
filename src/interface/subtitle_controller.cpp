/*
 * Shows one subtitle, waits for its reading time, then reports the dialogue `genID` as complete
 * and fades the line out.
 */
#include "interface/subtitle_controller.h"

#include "core/game_controller.h"
#include "interface/dialogue_mgr.h"
#include "interface/speech.h"
#include "platform/ui/tween.h"

namespace {

constexpr float kSecondsPerLetter = 0.03f;
constexpr Color kKyoColor{1, 0.8824f, 0.5686f, 1};

}  // namespace

void SubtitleController::SetContent(int objectID, int contentID, Label::Overflow overflow) {
    _contentID = contentID;
    m_ContentLbl->overflow = overflow;
    m_ContentLbl->text = GameController::Get().GetContentByID(contentID);
    m_ContentLbl->tint = objectID == kKyo ? kKyoColor : Color(1);
    m_WaitTime = ReadingTime(m_ContentLbl->text, kSecondsPerLetter);
    m_Tween->Restart();
    // Ends the wait of the line being replaced; its `Complete` would otherwise fade the new line
    // early and report it as done.
    StopRoutines();
    StartRoutine(Complete());
}

Routine SubtitleController::Complete() {
    co_await Seconds(m_WaitTime);
    DialogueMgr::Get()->SetDialogueComleteByGenID(genID, true);
    m_Tween->PlayReverse();
}
