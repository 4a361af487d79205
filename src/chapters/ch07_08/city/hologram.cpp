/*
 * Drives a hologram's material between two looks and through a dissolve. A timer chain picks the
 * next look at random and each pick sets the following timer, while the step advances one blend
 * clock and writes the mixed values. Nothing is written until the first flicker has been started,
 * and that holds for the dissolve too.
 */
#include "chapters/ch07_08/city/hologram.h"

#include <algorithm>

#include "platform/audio/audio.h"
#include "platform/render/drawable.h"
#include "platform/scene/clock.h"

namespace {

constexpr const char* kHum = "Holographic";

}  // namespace

void HologramLook::WriteTo(Material& look) const {
    look.SetVector("_Color", color);
    look.SetVector("_HologramGliterData1", gliterData1);
    look.SetVector("_HologramGliterData2", gliterData2);
    look.SetFloat("_HologramLine1Speed", line1Speed);
    look.SetFloat("_HologramLine1Frequency", line1Frequency);
    look.SetFloat("_HologramLine1Alpha", line1Alpha);
    look.SetVector("_HologramGrainData", grainData);
    look.SetFloat("_HologramGrainSpeed", grainSpeed);
    look.SetFloat("_HologramGrainAffect", grainAffect);
}

void HologramControl::OnStart() {
    m_Renderer = Sibling<Drawable>();
    m_Duration = curve.LastKey().time;
}

void HologramControl::Lint() {
    Component::Lint();
    // The step divides by this time, so it must be above 0.
    if (curve.LastKey().time <= 0) ReportFault("a hologram's change of look must take some time");
}

void HologramControl::StartHologram() {
    // Every start sets one more timer, which is why a call from outside begins a further chain
    // beside any already running.
    Later(Random::Range(hologramDuration.x, hologramDuration.y));
    m_Hologram = m_Gradually = true;
    if (!Audio::IsPlaying(kHum)) Audio::Play(kHum, Owner());
}

void HologramControl::StartMelt(bool appear) {
    m_MeltTime = 0;
    m_MeltFlag = appear ? 1 : -1;
}

void HologramControl::Later(float seconds) {
    // A timed call, not a routine: a figure put away for a while goes on changing its look when it is back.
    After(seconds, [this] { RandomRate(); });
}

void HologramControl::Mirror() {
    // With a curve rising straight from 0 to 1 over one second, a change at 0.3 moves the clock to
    // 0.7, and the look stays 30 per cent flickering. The clock runs on past the end of a finished
    // blend, so the result is held at 0 and the new blend starts afresh.
    m_Time = std::max(0.0f, m_Duration - m_Time);
}

void HologramControl::RandomRate() {
    // Rates of 50 and 40 give a draw with bounds 0 and 89, and a draw under 50 picks the flicker.
    if (Random::Int(0, hologramRate + normalRate - 1) < hologramRate) {
        // Must come before StartHologram, which sets the flag tested here. Drawing the same look
        // again only renews the timer and leaves the blend alone.
        if (!m_Hologram) Mirror();
        StartHologram();
        return;
    }
    if (m_Hologram) Mirror();
    Later(Random::Range(normalDuration.x, normalDuration.y));
    m_Hologram = false;
    Audio::Stop(kHum);
}

void HologramControl::Step() {
    if (!m_Gradually) return;
    m_Time += Time::Delta();
    m_Speed = curve.Evaluate(m_Time / m_Duration);
    WriteLook(m_Speed);
    if (m_MeltFlag == 0) return;

    m_MeltTime += Time::Delta();
    // Dissolving away reads the curve backwards: with a last key at 2, half a second in reads it
    // at 1.5.
    const float threshold = meltCurve.Evaluate(m_MeltFlag > 0 ? m_MeltTime : meltCurve.LastKey().time - m_MeltTime);
    m_Renderer->material.SetFloat("_Threshold", threshold);
    if (meltDestroy && threshold <= 0) Owner().Destroy();
}

void HologramControl::WriteLook(float w) {
    // From the look it had to the one it is turning into.
    const auto blend = [&](auto plain, auto flicker) {
        // With plain 2, flicker 6 and w 0.25, the value is 3 on the way into the flicker and 5 on
        // the way back.
        return m_Hologram ? plain + (flicker - plain) * w : flicker + (plain - flicker) * w;
    };
    const HologramLook now{
        .color = blend(color, colorTo),
        .gliterData1 = blend(gliterData1, gliterData1To),
        .gliterData2 = blend(gliterData2, gliterData2To),
        .line1Speed = blend(line1Speed, line1SpeedTo),
        .line1Frequency = blend(line1Frequency, line1FrequencyTo),
        .line1Alpha = blend(line1Alpha, line1AlphaTo),
        .grainData = blend(grainData, grainDataTo),
        .grainSpeed = blend(grainSpeed, grainSpeedTo),
        .grainAffect = blend(grainAffect, grainAffectTo),
    };
    now.WriteTo(m_Renderer->material);
}
