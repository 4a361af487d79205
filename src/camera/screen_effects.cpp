/*
 * Drives effects on the whole picture from timers and screen size. The quake and the blur count
 * time in `Step` while a flag is on, the static changes on a repeating timer, and the viewport is
 * worked out at the start and after a resize. The blur needs `SetParam` before `Process`, which
 * lets its clock run.
 */
#include "camera/screen_effects.h"

#include "camera/camera_controller.h"
#include "camera/effect_mgr.h"
#include "camera/main_camera.h"
#include "platform/audio/audio.h"
#include "platform/render/camera_effects.h"
#include "platform/render/screen.h"
#include "platform/ui/sprite_widget.h"

void ShakeCamera::StartShake() {
    Shake();
    m_StartShake = true;
}

void ShakeCamera::StopShake() {
    // Ends the repetition; a quake already handed to the camera controller is not called back.
    m_StartShake = false;
    m_AccumulativeTime = 0;
}

void ShakeCamera::Shake() {
    constexpr int kFallingDebris = 40010;
    // A quake asked for by hand also restarts the wait for the next one.
    m_AccumulativeTime = 0;
    CameraController::Get()->StartShake(1, 1);
    for (const Ref<Object>& point : effectPos) EffectMgr::Get()->AddEffect(kFallingDebris, point->Position());
    for (const Ref<Object>& point : audiotPos) Audio::Play("cave_rock_debris", point->Position());
}

void ShakeCamera::Step() {
    if (!m_StartShake) return;
    m_AccumulativeTime += Time::Delta();
    if (m_AccumulativeTime > period) Shake();
}

Ref<CameraBlur> CameraBlur::Get() {
    return OnMainCamera<CameraBlur>();
}

void CameraBlur::SetParam(float duraton, int iterations, float spread) {
    m_Time = 0;
    m_Duration = duraton;
    m_MaxIterations = iterations;
    m_Blur->spread = spread;
    m_Blur->iterations = iterations;
    m_Blur->SetEnabled(true);
}

void CameraBlur::OnCreate() {
    m_Blur = Sibling<BlurEffect>();
}

void CameraBlur::Step() {
    if (!m_Processing) return;
    m_Time += Time::Delta();
    // The cast rounds down. With 4 iterations and a linear curve, halfway leaves 2, and past three
    // quarters none, though the effect stays enabled until the time is up.
    m_Blur->iterations = static_cast<int>((1 - curve.Evaluate(Progress(m_Time, m_Duration))) * m_MaxIterations);
    if (m_Time <= m_Duration) return;
    m_Processing = false;
    m_Blur->SetEnabled(false);
}

void NoiseEffect::OnStart() {
    constexpr float kPeriod = 0.067f;
    m_Sprite = Sibling<SpriteWidget>();
    m_Index = 0;
    Every(0, kPeriod, [this] { ShowNext(); });
}

void NoiseEffect::ShowNext() {
    m_Sprite->art = m_Index < 4 ? "001" : "002";
    // Indices 0 to 3 show the first picture at 0, 90, 180 and 270 degrees, and 4 to 7 the second
    // likewise. A full round takes 8 times 0.067, about 0.54 seconds.
    Owner().SetLocalRotation({0, 0, m_Index % 4 * 90});
    m_Index = (m_Index + 1) % 8;
}

void AdjustCameraRect::UpdateCamera() {
    screenWidth = Screen::Width();
    screenHeight = Screen::Height();
    // A screen of 1024 by 768 gives 576 / 768 = 0.75, leaving an eighth of the height above and
    // below. A wider screen than 16:9 is capped at 1 and used in full.
    const float height = glm::min(screenWidth * 9 / 16 / screenHeight, 1.f);
    Sibling<Camera>()->viewport = Rect::Centered({0.5f, 0.5f}, {1, height});
}

void AdjustCameraRect::OnStart() {
    // Sets the viewport without waiting for a first resize.
    UpdateCamera();
    Use<Screen>().resized.Subscribe(*this, &AdjustCameraRect::UpdateCamera);
}
