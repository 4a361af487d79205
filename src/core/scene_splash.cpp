/*
 * Fades a black mask by sampling a curve at the real time elapsed. `StartSplash` resets the clock,
 * chooses the curve and enables the component; `Step` then moves the mask, and past the curve's
 * duration it runs the callback and may switch the component off.
 */
#include "core/scene_splash.h"

#include "camera/main_camera.h"
#include "interface/ui_setting_controller.h"
#include "platform/ui/sprite_widget.h"

Ref<SceneSplash> SceneSplash::Get() {
    return OnMainCamera<SceneSplash>();
}

void SceneSplash::OnCreate() {
    if (IsEnabled()) StartSplash(_fadeMode);
}

void SceneSplash::StartSplash(FadeMode mode, bool UIEnable, OnCallbackWhenFinish callback, bool active) {
    SetEnabled(true);
    mStartTime = Time::RealNow();
    mCallBack = false;
    mUIEnable = UIEnable;
    mActive = active;
    _fadeMode = mode;
    // Must follow the change of `_fadeMode`, by which `CurrentCurve` chooses.
    mDuration = CurrentCurve().Duration();
    callbackWhenFinish = std::move(callback);
}

void SceneSplash::DisableDetailUI() {
    if (const Ref<UI_SettingController> menu = UI_SettingController::Get()) menu->CloseDetailUI();
}

void SceneSplash::Step() {
    const auto elapsed = static_cast<float>(Time::RealNow() - mStartTime);
    splashValue = CurrentCurve().Evaluate(elapsed);
    if (mUIEnable) return;

    blackMask->Owner().SetActive(true);
    blackMask->SetAlpha(1 - splashValue);
    if (elapsed <= mDuration) return;

    if (!mCallBack && callbackWhenFinish) {
        mCallBack = true;
        // The callback is taken out before it runs, so that a `StartSplash` inside it can store
        // its own. That call also resets `mCallBack`, which is how the test below notices it.
        std::exchange(callbackWhenFinish, {})();
        DisableDetailUI();
        // The callback began another fade, which this one's end must not switch off.
        if (!mCallBack) return;
    }
    // A fade to black ends at 0 and so keeps its mask; a fade in ends at 1 and is switched off.
    if (!mActive && splashValue != 0) {
        SetEnabled(false);
        blackMask->Owner().SetActive(false);
    }
}

const Curve& SceneSplash::CurrentCurve() const {
    switch (_fadeMode) {
        case FadeMode::SceneStart: break;
        case FadeMode::SceneStart2: return _SceneStartCurve2;
        case FadeMode::SceneStart3: return _SceneStartCurve3;
        case FadeMode::SceneEnd: return _SceneEndCurve;
        case FadeMode::SceneEnd2: return _SceneEndCurve2;
        case FadeMode::SceneEnd3: return _SceneEndCurve3;
    }
    return _SceneStartCurve;
}
