/*
 * Counts the Busy nodes under way in one shared Holds service, and gives walking and prompts back
 * when the count returns to 0. A node holds on its first tick, runs its children, and releases
 * once they have ended and the prompt is let go.
 */
#include "interaction/busy.h"

#include "core/scene_controller.h"
#include "heroes/hero_switch.h"
#include "heroes/input_controller.h"
#include "heroes/ios_move_controller.h"
#include "interaction/prompts.h"

namespace {

struct Holds : Service {
    int count = 0;
    void OnSceneEnded() override { count = 0; }
};

bool PromptIsReleased() {
    const InputController& input = *InputController::Get();
    return !input.Ebutton && !input.Cbutton && SceneController::Get().interactiveID == kNoField;
}

}  // namespace

Status Busy::Tick() {
    if (!m_Holding) RunCallback(*this, [&] { Hold(); });
    // The flag keeps a finished Sequence from being ticked again during the wait for the prompt.
    m_ChildrenEnded = m_ChildrenEnded || Sequence::Tick() != Status::Running;
    if (!m_ChildrenEnded) return Status::Running;

    // A branch's tick is no callback of its own, and only a callback may meet a fault.
    RunCallback(*this, [&] {
        if (PromptIsReleased()) Release();
    });
    return WaitFor(!m_Holding);
}

void Busy::Hold() {
    m_Holding = true;
    ++Use<Holds>().count;
    IOSMoveController::Get()->ResetMoveParam();
    IOSMoveController::Get()->CanMove(false);
    Prompts::Suspend();
}

void Busy::Release() {
    m_ChildrenEnded = false;
    // A Release without a Hold stops at the exchange and leaves the count alone. With two nodes
    // holding, the first takes the count from 2 to 1 and returns; the second reaches 0 and frees
    // the player.
    if (!std::exchange(m_Holding, false) || --Use<Holds>().count > 0) return;
    IOSMoveController::Get()->CanMove(true);
    Prompts::Resume();
}

bool PlayerIsFree::Now() {
    return Use<Holds>().count == 0 && !HeroSwitch::IsUnderWay();
}

Status PlayerIsFree::Tick() {
    return Check(Now());
}

Status WaitPromptReleased::Tick() {
    return WaitFor(PromptIsReleased());
}
