/*
 * Mixes stereo tracks into 16-bit output, with one echo that all tracks share. `Start`, `Adjust`
 * and `Stop` only change the track table under the mutex; `Render` holds it while `Add` sums each
 * track into the dry and echo buffers, then runs the reverb and the limiter without it. Those
 * buffers and the reverb belong to `Render` alone, so it must not run on two threads at once.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kFullScale = 32767;
// The most a gain may move per sample: a change of 1 takes 10 ms, one of 0.5 takes 5.
constexpr float kGainGlide = 1 / (0.01f * kSampleRate);

// Primes, so that the lines' echoes never fall together. Even lines go to the left ear and odd ones to the right.
constexpr std::array kDelays{809, 863, 929, 983, 1031, 1087, 1129, 1181};
// Must stay below 1, or an echo would never die; ten rounds at 0.8 leave about a tenth.
constexpr float kFeedback = 0.8f;
constexpr float kTrebleKept = 0.55f;

Vec2 EarGains(const VoiceMix& mix) {
    // Centred sound has full gain in both ears. At `pan` 0.5 the left gets 0.5 and the right,
    // capped, 1.
    return std::max(mix.gain, 0.0f) * glm::min(Vec2(1 - mix.pan, 1 + mix.pan), 1.0f);
}

/// Leaves ordinary levels alone, and rounds off what would clip.
std::int16_t Limit(float sample) {
    constexpr float kKnee = 0.7f;
    const float over = std::abs(sample) - kKnee;
    // A sample of 1 becomes 0.7 + 0.3 * tanh(1), about 0.93. The curve levels off at 1, so loud
    // sums still fit in 16 bits.
    if (over > 0) sample = Sign(sample) * (kKnee + (1 - kKnee) * std::tanh(over / (1 - kKnee)));
    return std::lround(sample * kFullScale);
}

}  // namespace

Reverb::Reverb() {
    for (std::size_t i = 0; i < m_Lines.size(); ++i) m_Lines[i].memory.resize(kDelays[i]);
}

Vec2 Reverb::Process(float input) {
    // An inaudible offset keeps a dying echo out of the denormal numbers, which are very slow.
    input += 1e-12f;
    Vec2 out{0};
    for (std::size_t i = 0; i < m_Lines.size(); ++i) {
        DelayLine& line = m_Lines[i];
        float& cell = line.memory[line.at];
        out[i % 2] += cell;
        line.dulled += (cell - line.dulled) * kTrebleKept;
        cell = input + line.dulled * kFeedback;
        if (++line.at == line.memory.size()) line.at = 0;
    }
    return out / (m_Lines.size() / 2.0f);
}

VoiceId Mixer::Start(std::shared_ptr<const SampleBuffer> buffer, const Recording& recording, const VoiceMix& mix) {
    const std::scoped_lock lock(m_Mutex);
    m_Tracks[++m_LastId] = {std::move(buffer), recording.loop, recording.from * kSampleRate, mix, EarGains(mix)};
    return m_LastId;
}

void Mixer::Adjust(VoiceId id, const VoiceMix& mix) {
    const std::scoped_lock lock(m_Mutex);
    if (const auto track = m_Tracks.find(id); track != m_Tracks.end()) track->second.mix = mix;
}

void Mixer::Stop(VoiceId id, float fadeOut) {
    const std::scoped_lock lock(m_Mutex);
    if (const auto track = m_Tracks.find(id); track != m_Tracks.end()) {
        // The fade lasts at least one sample, so a `fadeOut` of 0 gives a step of 1 and ends the
        // track at its next sample.
        track->second.fadeStep = 1 / std::max(fadeOut * kSampleRate, 1.0f);
    }
}

void Mixer::Render(std::span<std::int16_t> out) {
    m_Dry.assign(out.size() / 2, Vec2(0));
    m_ToEcho.assign(m_Dry.size(), 0);
    {
        const std::scoped_lock lock(m_Mutex);
        for (auto track = m_Tracks.begin(); track != m_Tracks.end();) {
            track = Add(track->second) ? std::next(track) : m_Tracks.erase(track);
        }
    }
    for (std::size_t i = 0; i < m_Dry.size(); ++i) {
        // The reverb runs on silent input too, so an echo rings on after its track is erased.
        const Vec2 sum = m_Dry[i] + m_Reverb.Process(m_ToEcho[i]);
        out[2 * i] = Limit(sum.x);
        out[2 * i + 1] = Limit(sum.y);
    }
}

bool Mixer::Add(Track& track) {
    // The samples may be read only once `ready` is set. Until then the track keeps its place,
    // unless it was stopped, when it is dropped.
    if (!track.buffer->ready) return track.fadeStep == 0;
    const Samples& samples = track.buffer->samples;
    const std::size_t length = samples.size() / 2;
    if (length == 0) return false;

    const auto sampleAt = [&](std::size_t index) { return Vec2(samples[2 * index], samples[2 * index + 1]); };
    const Vec2 wantedGain = EarGains(track.mix);
    const float lowsGlide = 1 - std::exp(-2 * kPi * track.mix.highPass / kSampleRate);
    const float pitch = track.mix.pitch > 0 ? track.mix.pitch : 0;
    // With no filter `lows` would stay frozen, and shift each sample by a constant.
    if (lowsGlide == 0) track.lows = Vec2(0);

    for (std::size_t i = 0; i < m_Dry.size(); ++i, track.position += pitch) {
        if (track.position >= length) {
            if (!track.loop) return false;
            // Keeps the fraction, so the loop does not jolt: 1000.5 in a length of 1000 goes on at
            // 0.5.
            track.position = std::fmod(track.position, length);
        }
        track.fade -= track.fadeStep;
        if (track.fade <= 0) return false;

        const auto index = static_cast<std::size_t>(track.position);
        const Vec2 next = sampleAt(index + 1 < length ? index + 1 : 0);
        const Vec2 sample = glm::mix(sampleAt(index), next, float(track.position - index)) / kFullScale;
        track.lows += (sample - track.lows) * lowsGlide;
        track.gain += glm::clamp(wantedGain - track.gain, -kGainGlide, kGainGlide);

        const Vec2 heard = (sample - track.lows) * track.gain * track.fade;
        m_Dry[i] += heard;
        m_ToEcho[i] += (heard.x + heard.y) / 2 * track.mix.echo;
    }
    return true;
}
