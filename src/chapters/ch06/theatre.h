#pragma once
/// The ship's theatre, shown as an old film: a pulsing vignette on the camera while the heroes are inside, a movie
/// screen that can fade to black, and Jamie in her seat with popcorn.

#include "chapters/common/reacting_listener.h"
#include "platform/scene/component.h"
#include "platform/scene/curve.h"

class Drawable;
class VignetteEffect;

/// On the main camera; it starts pulsing when enabled, and `Stop` hides the vignette.
class TheaterCameraVignette : public Component {
public:
    /// The vignette's strength over one pulse, which lasts until the last key.
    Curve vignettingCurve = Curve::Linear();
    float blur = 0.25f;
    float blurDistance = 0.75f;
    float chromaticAberration = 8;
    SETTINGS(Component, vignettingCurve, blur, blurDistance, chromaticAberration)

    void Process() {}
    void Stop();
    METHODS(Component, Process, Stop)

private:
    void OnStart() override;
    void Step() override;

    Ref<VignetteEffect> m_Vca;
    float m_CumulativeTime = 0;
    float m_CycleTime = 0;
};

/// The screen. A fade to black follows `curve` over `fadeTime` seconds.
class TheaterMovie : public Component {
public:
    Curve curve = Curve::Linear();
    float fadeTime = 1;
    SETTINGS(Component, curve, fadeTime)

    void Close(bool immediately);
    METHODS(Component, Close)

private:
    void OnStart() override;
    void Step() override;

    Ref<Drawable> m_Screen;
    float m_Time = 0;
    bool m_Close = false;
};

/// Jamie seated in the theatre, eating popcorn handful after handful.
class TheaterJamieListener : public ReactingListener {
public:
    TheaterJamieListener();
};
