#pragma once

#include <functional>

#include "platform/scene/component.h"
#include "platform/scene/curve.h"

class SpriteWidget;

/// The fade from and to black, on the main camera. It runs on real time, so it also works from a paused game.
/// While enabled it fades; one that is authored enabled fades its scene in.
class SceneSplash : public Component {
public:
    enum class FadeMode { SceneStart, SceneStart2, SceneEnd, SceneEnd2, SceneStart3, SceneEnd3 };
    using OnCallbackWhenFinish = std::function<void()>;

    FadeMode _fadeMode = FadeMode::SceneStart;
    Ref<SpriteWidget> blackMask;
    /// How much of the scene shows, over seconds.
    Curve _SceneStartCurve{{{0, 0}, {1.5f, 1}}};
    Curve _SceneStartCurve2{{{0, 0}, {0.6f, 1}}};
    Curve _SceneStartCurve3{{{0, 0}, {3, 1}}};
    Curve _SceneEndCurve{{{0, 1}, {1.5f, 0}}};
    Curve _SceneEndCurve2{{{0, 1}, {0.6f, 0}}};
    Curve _SceneEndCurve3{{{0, 1}, {3, 0}}};
    SETTINGS(Component, _fadeMode, blackMask, _SceneStartCurve, _SceneStartCurve2, _SceneStartCurve3, _SceneEndCurve,
             _SceneEndCurve2, _SceneEndCurve3)

    /// The current curve's value.
    float splashValue = 0;

    /// The main camera's.
    static Ref<SceneSplash> Get();

    /// Replaces any fade under way, whose callback is dropped. One that ends in black stays black; `active` keeps the
    /// mask after any other too. With `UIEnable` it shows nothing and never ends.
    void StartSplash(FadeMode mode, bool UIEnable = false, OnCallbackWhenFinish callback = {}, bool active = false);
    void DisableDetailUI();

private:
    void OnCreate() override;
    void Step() override;
    const Curve& CurrentCurve() const;

    double mStartTime = 0;
    float mDuration = 0;
    bool mCallBack = false;
    bool mUIEnable = false;
    bool mActive = false;
    OnCallbackWhenFinish callbackWhenFinish;
};
