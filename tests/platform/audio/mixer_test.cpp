/*
 * Renders voices from constant-level buffers in steps of a tenth of a second, so the expected
 * output can be worked out by hand. Output is interleaved stereo, and each render carries on where
 * the one before it ended.
 */
#include "platform/audio/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int kTenth = kSampleRate / 10;

/// A tenth of a second at one level.
std::shared_ptr<SampleBuffer> Steady(std::int16_t level) {
    auto buffer = std::make_shared<SampleBuffer>();
    buffer->samples.assign(2 * kTenth, level);
    buffer->ready = true;
    return buffer;
}

Samples Hear(Mixer& mixer, int length) {
    Samples out(2 * length);
    mixer.Render(out);
    return out;
}

TEST(Mixer, GainPanAndPitchShapeAVoice) {
    Mixer mixer;
    mixer.Start(Steady(8000), {}, {.gain = 0.5f, .pan = 0.5f, .pitch = 2});
    const Samples out = Hear(mixer, kTenth);
    // Pan 0.5 halves the left side: 8000 * 0.5 * 0.5 = 2000, while the right keeps 8000 * 0.5.
    // Pitch 2 uses the buffer up in half its time, so 4000 occurs kTenth / 2 times.
    EXPECT_EQ(out[0], 2000);
    EXPECT_EQ(out[1], 4000);
    EXPECT_EQ(std::ranges::count(out, 4000), kTenth / 2);
}

TEST(Mixer, ALoopWaitsForItsSamplesAndThenRunsUntilItHasFaded) {
    Mixer mixer;
    const auto buffer = Steady(8000);
    buffer->ready = false;
    const VoiceId voice = mixer.Start(buffer, {.loop = true}, {.pitch = 1.37f});
    EXPECT_EQ(Hear(mixer, kTenth).back(), 0);
    buffer->ready = true;
    // At pitch 1.37 this passes the loop point several times, and a gap there would show as a
    // value below 8000.
    EXPECT_EQ(std::ranges::min(Hear(mixer, 3 * kTenth)), 8000);

    mixer.Stop(voice, 0.2f);
    EXPECT_NEAR(Hear(mixer, kTenth).back(), 4000, 10);
    EXPECT_EQ(Hear(mixer, 2 * kTenth).back(), 0);
    EXPECT_EQ(buffer.use_count(), 1);
}

TEST(Mixer, ACrowdOfLoudVoicesDoesNotWrapAround) {
    Mixer mixer;
    for (int i = 0; i < 10; ++i) mixer.Start(Steady(30000), {}, {});
    // Ten voices add up to 300000, which cut to 16 bits would come out as -27680.
    EXPECT_GT(std::ranges::min(Hear(mixer, kTenth)), 30000);
}

TEST(Mixer, TheRoomRingsOnAndDiesAway) {
    Mixer mixer;
    mixer.Start(Steady(8000), {}, {.echo = 0.4f});
    Hear(mixer, kTenth);
    // The dry sound ended with the previous render, so only the echo is left.
    EXPECT_GT(Hear(mixer, kTenth).back(), 1000);
    EXPECT_EQ(Hear(mixer, 20 * kTenth).back(), 0);
}

}  // namespace
