#include "platform/audio/sound_source.h"

#include <algorithm>

#include "platform/audio/audio_manager.h"

namespace {

/// Within this share of its range a sound is at full volume.
constexpr float kNear = 0.2f;
/// A sound this far to one side is panned as far as any, which is never wholly into one ear.
constexpr float kPanDistance = 14;
constexpr float kWidestPan = 0.7f;

float Attenuation(float distance, float range) {
    const float nearness = std::clamp((1 - distance / range) / (1 - kNear), 0.0f, 1.0f);
    return nearness * nearness;
}

}  // namespace

void SoundSource::Play() {
    SoundItem* item = Use<AudioManager>().library.Item(sound);
    if (item && IsRunning()) Start(*item, item->NextFile(), 0);
}

void SoundSource::Start(const SoundItem& item, const SoundFile& file, float fadeIn) {
    AudioManager& manager = Use<AudioManager>();
    m_Item = &item;
    m_SecondsLeft = file.seconds;
    m_ItemPitch = manager.PickPitch(item);
    m_Echo = manager.EchoFor(item);
    m_Fade = fadeIn > 0 ? 0 : 1;
    m_FadeRate = fadeIn > 0 ? 1 / fadeIn : 0;
    m_Voice.Start({file.path, item.loop}, Mix());
}

void SoundSource::FadeOut(float seconds) {
    if (seconds > 0) {
        m_FadeRate = std::min(m_FadeRate, -1 / seconds);
    } else {
        Finish();
    }
}

void SoundSource::Finish() {
    if (!std::exchange(m_Item, nullptr)) return;
    m_Voice.Stop();
    if (m_Disposable) Owner().Destroy();
}

VoiceMix SoundSource::Mix() const {
    if (!m_Item) return {.gain = 0};
    VoiceMix mix{.gain = volume * m_Fade * m_Item->Gain(), .pitch = pitch * m_ItemPitch, .echo = m_Echo};
    if (const Ref<HighPassFilter> filter = Sibling<HighPassFilter>(); filter && filter->IsEnabled()) {
        mix.highPass = filter->cutoff;
    }
    if (!everywhere) {
        const Vec3 offset = Position() - Use<AudioManager>().ListenerPosition();
        mix.gain *= Attenuation(glm::length(offset), m_Item->range);
        mix.pan = kWidestPan * std::clamp(offset.x / kPanDistance, -1.0f, 1.0f);
        // Wheels that are frozen in mid-turn should not go on rolling behind the pause menu.
        if (m_Item->loop && Time::Scale() == 0) mix.gain = 0;
    }
    return mix;
}

void SoundSource::Step() {
    if (!m_Item) return;
    m_Fade = std::min(m_Fade + m_FadeRate * Time::kFrame, 1.0f);
    if (!m_Item->loop) m_SecondsLeft -= pitch * m_ItemPitch * Time::kFrame;
    if (m_SecondsLeft <= 0) {
        // The device runs a little behind the game; it finishes the sound by itself.
        m_Voice.Detach();
        Finish();
    } else if (m_Fade <= 0) {
        Finish();
    } else {
        m_Voice.Adjust(Mix());
    }
}

void SoundSource::OnEnable() {
    if (playOnEnable) Play();
}

void SoundSource::OnDisable() {
    Finish();
}

void SoundSource::Lint() {
    Audio::Lint(sound);
}

void AudioListener::OnEnable() {
    Use<AudioManager>().listener = this;
}
