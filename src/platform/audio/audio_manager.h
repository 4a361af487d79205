#pragma once
/// What lies behind audio.h: the library, the sounds now playing, the listener and the output.

#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/sound_library.h"
#include "platform/audio/sound_source.h"
#include "platform/scene/service.h"

class AudioManager : public Service {
public:
    SoundLibrary library;
    Ref<SoundSource> music;
    Ref<SoundSource> ambience;
    Ref<AudioListener> listener;
    std::function<bool()> inRoom = [] { return false; };

    /// Empty if nothing could be played.
    Ref<SoundSource> Play(std::string_view id, const SoundPlace& place, float volume, float fadeIn);
    /// The sounds that were started by `Play` and can still be heard, the oldest first.
    const std::vector<Ref<SoundSource>>& Sounds();

    /// The pitch of one playing, and its echo if it starts now.
    float PickPitch(const SoundItem& item);
    float EchoFor(const SoundItem& item) const { return inRoom() ? item.group->roomEcho : 0; }
    Vec3 ListenerPosition() const;

    SoundOutput& Output() { return *m_Output; }
    void SetOutput(std::unique_ptr<SoundOutput> output) { m_Output = std::move(output); }

    void Run(Phase phase) override;
    void OnSceneEnded() override { library.ResetSceneVolumes(); }

private:
    Ref<SoundSource> OldestAtLimit(const SoundItem& item);
    SoundSource& Spawn(const SoundItem& item, Ref<Object> parent, const SoundFile& file);

    std::unique_ptr<SoundOutput> m_Output = std::make_unique<SoundOutput>();
    std::vector<Ref<SoundSource>> m_Sounds;
    /// Not the game's dice, so that adding a sound never changes how a run unfolds.
    std::minstd_rand m_Dice;
};
