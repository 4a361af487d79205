/// The in-game menu's hints: each waits for its time, and is offered until the player has done what it explains.

#include <algorithm>

#include "core/game_controller.h"
#include "interface/menu_buttons.h"
#include "interface/ui_setting_controller.h"
#include "platform/content/template.h"
#include "platform/scene/log.h"
#include "platform/ui/sprite_widget.h"
#include "platform/ui/tween.h"

namespace {

HintData* FindHint(int hintID) {
    HintData* data = GameController::Get().GetHintByID(hintID);
    if (!data) Log::Warning("There is no hint {}", hintID);
    return data;
}

void FadeIn(Object& object) {
    object.SetActive(true);
    object.Get<AlphaTween>()->Restart();
}

}  // namespace

// Ids that FindHint does not know are dropped, each with a warning: of {3, 5} with 3 unknown, 5 is
// timed. The list that is kept therefore holds only ids that were found, and CompleteHint and
// TimeHint rely on that when they use FindHint's result unchecked.
void UI_SettingController::StartHint(const std::vector<int>& hintList) {
    if (hintList.empty()) return Log::Warning("A list of hints is empty");
    std::vector<int> known;
    std::ranges::copy_if(hintList, std::back_inserter(known), FindHint);
    if (known.empty() || known.front() == m_CurHintID) return;
    m_HintList = std::move(known);
    TimeHint(m_HintList.front());
}

// Marks the hint even when it is not the current one, so that the list passes over it later. With
// {1, 2, 3} and 1 current, completing 2 only marks it, and completing 1 then moves on to 3.
// Completing 3, the last, ends the whole list whatever else is open.
void UI_SettingController::CompleteHint(int hintID) {
    HintData* data = FindHint(hintID);
    if (!data || std::exchange(data->complete, true)) return;

    const bool wasLast = !m_HintList.empty() && hintID == m_HintList.back();
    if (!wasLast && hintID != m_CurHintID) return;
    HideHintButton();
    const auto next = std::ranges::find_if(m_HintList, [](int id) { return !FindHint(id)->complete; });
    TimeHint(wasLast || next == m_HintList.end() ? kNoHint : *next);
}

void UI_SettingController::TimeHint(int hintID) {
    m_CurHintID = hintID;
    m_StartTime = 0;
    if (hintID != kNoHint) m_Duration = FindHint(hintID)->duration;
}

void UI_SettingController::Step() {
    // The flag stops the clock and keeps the fades from restarting in each frame. HintSparkEnd
    // leaves it set, so it stands for the button and not for the spark.
    if (m_CurHintID == kNoHint || m_VisibleHintSpark) return;
    m_StartTime += Time::Delta();
    if (m_StartTime <= m_Duration) return;
    m_VisibleHintSpark = true;
    FadeIn(hint->Owner());
    FadeIn(*hintSpark);
}

void UI_SettingController::HideHintButton() {
    m_VisibleHintSpark = false;
    hint->Sibling<AlphaTween>()->PlayReverse();
    // With the menu inactive there is no fade to wait for, so the end state is set at once.
    if (Owner().IsActiveInScene()) return StartRoutine(RemoveHintButton());
    hint->Sibling<SpriteWidget>()->tint = {1, 1, 1, 0};
    hint->Owner().SetActive(false);
}

Routine UI_SettingController::RemoveHintButton() {
    co_await Seconds(0.2f);
    // The next hint may have been due at once.
    if (!m_VisibleHintSpark) hint->Owner().SetActive(false);
}

void UI_SettingController::ShowHint() {
    if (m_CurHintID == kNoHint) return;
    // Walks a copy of the children, since destroying them may change the list itself.
    for (Object* last : std::vector(hintPic->Owner().Children())) last->Destroy();
    Template::Load(FindHint(m_CurHintID)->path).Instantiate(hintPic->Owner());
    center->Get<AlphaTween>()->PlayForward();
    center->SetActive(true);
}
