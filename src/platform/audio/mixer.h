#pragma once
/// Adds the playing voices into one stereo stream. The game's thread starts and adjusts them, and the device's thread
/// pulls the result.

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <span>

#include "platform/audio/sound_output.h"
#include "platform/scene/maths.h"

/// A decoded recording. A voice whose samples are not ready yet waits for them.
struct SampleBuffer {
    Samples samples;
    std::atomic<bool> ready = false;
};

/// The echo of a smallish hard room: parallel delay lines that feed back on themselves, losing treble as they go.
class Reverb {
public:
    Reverb();
    Vec2 Process(float input);

private:
    struct DelayLine {
        std::vector<float> memory;
        std::size_t at = 0;
        float dulled = 0;
    };
    std::array<DelayLine, 8> m_Lines;
};

class Mixer {
public:
    VoiceId Start(std::shared_ptr<const SampleBuffer> buffer, const Recording& recording, const VoiceMix& mix);
    void Adjust(VoiceId id, const VoiceMix& mix);
    void Stop(VoiceId id, float fadeOut);

    /// Fills `out` with the next samples: left, right, left, right, ...
    void Render(std::span<std::int16_t> out);

private:
    struct Track {
        std::shared_ptr<const SampleBuffer> buffer;
        bool loop = false;
        double position = 0;
        VoiceMix mix;
        /// The gain in each ear, which glides after the mix so that changes do not crackle.
        Vec2 gain{0};
        Vec2 lows{0};
        float fade = 1;
        float fadeStep = 0;
    };

    /// Returns whether there is more of the track to come.
    bool Add(Track& track);

    std::mutex m_Mutex;
    std::map<VoiceId, Track> m_Tracks;
    VoiceId m_LastId = 0;
    std::vector<Vec2> m_Dry;
    std::vector<float> m_ToEcho;
    Reverb m_Reverb;
};
