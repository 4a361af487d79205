/*
 * Holds the two sides of the talk with the girl, each with its own index into its own list of
 * lines. Kyo's side runs out and completes a task; hers never does. Her idle, walk and run
 * animations each loop within their own group, and her talk animations end through AfterTalk.
 */
#include "chapters/ch07_08/street/little_girl.h"

#include "chapters/ch07_08/city/heroes08.h"
#include "core/scene_controller.h"
#include "interface/dialogue_mgr.h"

namespace {

constexpr int kLittleGirl = 8107;
/// Marked once Kyo has said all that he has to say to her.
constexpr int kTalkedWithGirlTask = 8107;

}  // namespace

LittleGirlConsoleAnimationStateListener::LittleGirlConsoleAnimationStateListener() {
    OnAnimationComplete({
        {{"stay", "stay_eyeblink", "stay_random", "stay_random2"}, LoopOf(Spell::Idle)},
        {{"walk", "walk_eyeblink"}, LoopOf(Spell::Walk)},
        {{"run", "run_eyeblink"}, LoopOf(Spell::Run)},
        {{"talk01", "talk02", "talk03", "talk04", "excited"}, AfterTalk()},
    });
}

void LittleGirlConsoleAnimationStateListener::RoleTalkToGirl() {
    const int lines = int(roleLines.size());
    const int i = roleLineIndex;
    // With no lines at all, the first call lands here and completes the task at once, as 0 equals
    // 0.
    if (i >= lines) {
        if (i == lines) SceneController::Get().SetTaskComplete(kTalkedWithGirlTask);
        return;
    }
    KYO_Character08::Get()->aniStateListener->ChangeToState(i == 0 ? "KYO_greetings" : "KYO_talk1");
    if (SceneController::Get().CurCharacterID() == kDD) {
        DD_Character08::Get()->aniStateListener->ChangeToState(i == 0 ? "DD_greetings" : "DD_talk");
    }
    DialogueMgr::Get()->AddDialogue(kKyo, roleLines[i]);
    // Completes the task in the same call that says the last line: with three lines, that is the
    // third call.
    if (++roleLineIndex == lines) SceneController::Get().SetTaskComplete(kTalkedWithGirlTask);
}

void LittleGirlConsoleAnimationStateListener::GirlTalkToRole() {
    ChangeToState(RandomTalkState());
    DialogueMgr::Get()->AddDialogue(kLittleGirl, At(girlLines, girlLineIndex), {.boneName = "hair01"});
    // With four lines the index runs 0, 1, 2, 3, then 4 becomes 2, giving 2, 3, 2, 3. A single
    // line would lead to -1, hence the check in Lint.
    if (++girlLineIndex == int(girlLines.size())) girlLineIndex -= 2;
}

void LittleGirlConsoleAnimationStateListener::Lint() {
    WanderingListener::Lint();
    if (girlLines.size() < 2) ReportFault("the little girl needs two lines or more");
}
