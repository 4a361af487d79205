#pragma once
/// The parts of a scene that make sound and hear it.

#include <string>

#include "platform/audio/sound_output.h"
#include "platform/scene/component.h"

struct SoundFile;
struct SoundItem;

/// Plays one sound from its object. It keeps time by counting frames, also while the game is paused, so it ends on the
/// same frame with or without a sound device. Being disabled stops it.
class SoundSource : public Component {
public:
    /// A sound id.
    std::string sound;
    /// These two multiply the item's own, and may be changed while it plays.
    float volume = 1;
    float pitch = 1;
    bool playOnEnable = false;
    /// Heard alike wherever the listener is.
    bool everywhere = false;
    SETTINGS(Component, sound, Within(volume, 0, 1), Within(pitch, 0.05, 20), playOnEnable, everywhere)
    METHODS(Component, Play, Stop)

    /// From the beginning.
    void Play();
    void Stop() { FadeOut(0); }
    void FadeOut(float seconds);
    bool IsPlaying() const { return m_Item && m_FadeRate >= 0; }

    /// How it sounds at the listener just now.
    VoiceMix Mix() const;

    void OnEnable() override;
    void OnDisable() override;
    void Lint() override;

private:
    friend class AudioManager;

    void Step() override;
    Phase StepPhase() const override { return Phase::Media; }
    void Start(const SoundItem& item, const SoundFile& file, float fadeIn);
    void Finish();

    const SoundItem* m_Item = nullptr;
    Voice m_Voice;
    float m_SecondsLeft = 0;
    float m_ItemPitch = 1;
    float m_Echo = 0;
    float m_Fade = 1;
    float m_FadeRate = 0;
    /// Whether its object was made for this one playing, and goes with it.
    bool m_Disposable = false;
};

/// Makes the sound source beside it thin, like an old gramophone.
class HighPassFilter : public Component {
public:
    /// In hertz.
    float cutoff = 800;
    SETTINGS(Component, Within(cutoff, 10, 20000))
};

/// The scene's ears. Without one, sounds are heard from the point of the stage that the main camera faces.
class AudioListener : public Component {
public:
    void OnEnable() override;
};
