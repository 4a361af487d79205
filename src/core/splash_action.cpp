#include "core/splash_action.h"

#include "interface/ui_controller.h"

Status SplashAction::Tick() {
    if (m_Complete) {
        SetUp();
        return Status::Success;
    }
    if (!m_Execute) {
        const auto finish = [self = Ref<SplashAction>(this)] {
            if (self) self->Finish();
        };
        SceneSplash::Get()->StartSplash(mode, UIEnable, finish, active);
        m_Execute = true;
    }
    return Status::Running;
}

void SplashAction::Finish() {
    // The fade outlasts a node that was aborted, whose next run must still be a whole one.
    if (!m_Execute) return;
    if (showRetry) UIController::Instance->ShowRetry(true);
    m_Complete = true;
}
