#pragma once
/// The boundary between the game's sounds and whatever makes them audible. Nothing comes back across it, so the game
/// runs the same whether or not anyone can hear.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// Samples a second, of the mixer and of the game's own files.
inline constexpr int kSampleRate = 32000;

/// Decoded sound at `kSampleRate`: left, right, left, right, ...
using Samples = std::vector<std::int16_t>;

/// Something to play.
struct Recording {
    std::string path;
    bool loop = false;
    /// Where to begin, in seconds.
    double from = 0;
    /// For sound that is not in a plain sound file. Runs on another thread; gives nothing if the file is damaged.
    std::optional<Samples> (*decode)(const std::string& path) = nullptr;
};

struct VoiceMix {
    float gain = 1;
    /// From −1, left, to 1, right.
    float pan = 0;
    float pitch = 1;
    /// How much of it goes to the room's echo.
    float echo = 0;
    /// In hertz; 0 lets everything through.
    float highPass = 0;
};

using VoiceId = std::uint64_t;

/// This base is the silent output, which every run starts with.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    virtual VoiceId Start(const Recording&, const VoiceMix&) { return 0; }
    virtual void Adjust(VoiceId, const VoiceMix&) {}
    virtual void Stop(VoiceId, float /*fadeOut*/) {}
    /// Called once a frame.
    virtual void Update() {}
};

/// One recording being played on the running world's output. It falls silent when its handle goes.
class Voice {
public:
    Voice() = default;
    ~Voice() { Stop(); }
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void Start(const Recording& recording, const VoiceMix& mix);
    void Adjust(const VoiceMix& mix);
    void Stop();
    /// Lets it play on to its end unattended.
    void Detach() { m_Id = 0; }

private:
    VoiceId m_Id = 0;
};
