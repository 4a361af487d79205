#include "platform/audio/sound_device.h"

#include <SDL.h>

#include <future>

#include "platform/audio/audio_manager.h"
#include "platform/audio/mixer.h"
#include "platform/audio/sdl_mixer.h"
#include "platform/host/host.h"
#include "platform/scene/log.h"

namespace {

/// 32 ms of sound: about as long as SDL2_mixer holds up the device while it decodes a tune.
constexpr int kBlockSize = 1024;
/// Recordings up to this many samples (four seconds) stay in memory once heard; longer ones only while they play.
constexpr std::size_t kKeptSize = 4 * 2 * kSampleRate;

std::optional<Samples> DecodeSoundFile(const std::string& path) {
    const SdlMixer& mix = SdlMixer::Get();
    const std::unique_ptr<Mix_Chunk, decltype(&::Mix_FreeChunk)> chunk(
        mix.Mix_LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1), mix.Mix_FreeChunk);
    if (!chunk) return {};
    const auto* first = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    return Samples(first, first + chunk->alen / sizeof(*first));
}

/// SDL2_mixer opens the device and decodes the files. Its channels have neither pitch nor a shared echo, so the
/// mixing is our own. Decoding runs on other threads, so that a new tune costs the game no frame.
class SoundDevice final : public SoundOutput, public Referable {
public:
    SoundDevice() {
        SetPaused(false);
        Use<Host>().pauseChanged.Subscribe(*this, &SoundDevice::SetPaused);
    }

    ~SoundDevice() override {
        m_Mix.Mix_HookMusic(nullptr, nullptr);
        m_Loaded.clear();  // waits for the decoders
        m_Mix.Mix_CloseAudio();
        m_Mix.Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    VoiceId Start(const Recording& recording, const VoiceMix& mix) override {
        return m_Mixer.Start(Load(recording), recording, mix);
    }
    void Adjust(VoiceId id, const VoiceMix& mix) override { m_Mixer.Adjust(id, mix); }
    void Stop(VoiceId id, float fadeOut) override { m_Mixer.Stop(id, fadeOut); }

    void Update() override {
        for (auto& [path, loaded] : m_Loaded) {
            if (loaded.buffer->ready && loaded.decoded.valid() && !loaded.decoded.get()) {
                ReportFault("the sound in {} is damaged", path);
            }
        }
        std::erase_if(m_Loaded, [](const auto& entry) {
            const auto& [buffer, decoded] = entry.second;
            return !decoded.valid() && buffer.use_count() == 1 && buffer->samples.size() > kKeptSize;
        });
    }

private:
    struct Loaded {
        std::shared_ptr<SampleBuffer> buffer;
        std::future<bool> decoded;
    };

    /// No frames run while the application is paused, so the sound waits for them.
    void SetPaused(bool paused) { m_Mix.Mix_HookMusic(paused ? nullptr : Render, &m_Mixer); }

    static void Render(void* mixer, Uint8* stream, int bytes) {
        static_cast<Mixer*>(mixer)->Render({reinterpret_cast<std::int16_t*>(stream), bytes / sizeof(std::int16_t)});
    }

    std::shared_ptr<const SampleBuffer> Load(const Recording& recording) {
        Loaded& loaded = m_Loaded[recording.path];
        if (loaded.buffer) return loaded.buffer;
        loaded.buffer = std::make_shared<SampleBuffer>();
        loaded.decoded = std::async(std::launch::async, [recording, &buffer = *loaded.buffer] {
            std::optional<Samples> samples = (recording.decode ? recording.decode : DecodeSoundFile)(recording.path);
            if (samples) buffer.samples = std::move(*samples);
            buffer.ready = true;
            return samples.has_value();
        });
        return loaded.buffer;
    }

    const SdlMixer& m_Mix = SdlMixer::Get();
    Mixer m_Mixer;
    std::map<std::string, Loaded> m_Loaded;
};

}  // namespace

bool OpenSoundDevice() {
    const SdlMixer& mix = SdlMixer::Get();
    if (!mix.IsComplete()) {
        Log::Warning("SDL2_mixer is missing or incomplete, so the game is silent");
        return false;
    }
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!hasDriver || mix.Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBlockSize, nullptr, 0) != 0) {
        Log::Warning("No sound device, so the game is silent: {}", SDL_GetError());
        if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Left to itself, the Vorbis decoder would be set up by whichever threads first need it, all at once.
    mix.Mix_Init(MIX_INIT_OGG);
    Use<AudioManager>().SetOutput(std::make_unique<SoundDevice>());
    return true;
}
