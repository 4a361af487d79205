/*
 * Drives the theatre's film look from per-frame clocks and curves: the vignette's clock runs round
 * and round, while the screen's runs only during a fade that `Close` has begun. Jamie's popcorn
 * animations chain by themselves, the second and third taking turns after the first.
 */
#include "chapters/ch06/theatre.h"

#include "platform/render/camera_effects.h"
#include "platform/render/drawable.h"

void TheaterCameraVignette::OnStart() {
    m_Vca = Owner().GetOrAdd<VignetteEffect>();
    m_Vca->SetEnabled(true);
    m_Vca->intensity = vignettingCurve.Evaluate(0);
    m_Vca->blur = blur;
    m_Vca->blurDistance = blurDistance;
    m_Vca->chromaticAberration = chromaticAberration;
    m_CycleTime = vignettingCurve.Duration();
}

void TheaterCameraVignette::Step() {
    if (!m_Vca) return;
    m_CumulativeTime += Time::Delta();
    // Starts again from 0 and drops the overshoot.
    if (m_CumulativeTime > m_CycleTime) m_CumulativeTime = 0;
    m_Vca->intensity = vignettingCurve.Evaluate(m_CumulativeTime);
}

void TheaterCameraVignette::Stop() {
    if (m_Vca) m_Vca->SetEnabled(false);
}

void TheaterMovie::OnStart() {
    m_Screen = Owner().Get<Drawable>();
}

void TheaterMovie::Close(bool immediately) {
    if (immediately) {
        m_Screen->tint = {0, 0, 0, 1};
    } else {
        m_Close = true;
    }
}

void TheaterMovie::Step() {
    if (!m_Close) return;
    m_Time += Time::Delta();
    // The curve gives darkness, not brightness: 0.25 tints the screen 0.75 grey. The last tint
    // stays once the fade is over.
    const float dark = curve.Evaluate(m_Time / fadeTime);
    m_Screen->tint = {1 - dark, 1 - dark, 1 - dark, 1};
    if (m_Time > fadeTime) {
        m_Time = 0;
        m_Close = false;
    }
}

TheaterJamieListener::TheaterJamieListener() {
    OnAnimationComplete({
        {"jamie_sit_popcorn", Then("jamie_sit_popcorn2")},
        {"jamie_sit_popcorn2", Then("jamie_sit_popcorn3")},
        {"jamie_sit_popcorn3", Then("jamie_sit_popcorn2")},
    });
}
