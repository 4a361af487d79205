/// What happens to the whole picture: quakes, blur, static, and the bars of a screen that is too tall.
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/curve.h"

class BlurEffect;
class SpriteWidget;

/// A quake that comes again and again, shaking debris from the roof.
class ShakeCamera : public Component {
public:
    float period = 10;
    /// Where debris falls, and where it is heard.
    std::vector<Ref<Object>> effectPos, audiotPos;
    SETTINGS(Component, period, effectPos, audiotPos)

    /// Quakes now, and then once a period.
    void StartShake();
    void StopShake();
    void Shake();
    METHODS(Component, StartShake, StopShake, Shake)

private:
    void Step() override;

    float m_AccumulativeTime = 0;
    bool m_StartShake = false;
};

/// Blurs the main camera's picture, and lets it clear.
class CameraBlur : public Component {
public:
    /// From 0, blurred, to 1, clear.
    Curve curve = Curve::Linear();
    SETTINGS(Component, curve)

    /// The main camera's.
    static Ref<CameraBlur> Get();

    /// Blurs at once. Once `Process` is called, the blur clears over `duraton` seconds.
    void SetParam(float duraton, int iterations, float spread);
    void Process() { m_Processing = true; }
    METHODS(Component, SetParam, Process)

private:
    void OnCreate() override;
    void Step() override;

    Ref<BlurEffect> m_Blur;
    float m_Duration = 0;
    float m_Time = 0;
    int m_MaxIterations = 0;
    bool m_Processing = false;
};

/// Makes static of an interface sprite, by showing two pictures each turned four ways.
class NoiseEffect : public Component {
private:
    void OnStart() override;
    void ShowNext();

    int m_Index = 0;
    Ref<SpriteWidget> m_Sprite;
};

/// Keeps a camera's view at least as wide as 16:9, with bars above and below.
class AdjustCameraRect : public Component {
public:
    float screenWidth = 0, screenHeight = 0;

    void UpdateCamera();

private:
    void OnStart() override;
};
