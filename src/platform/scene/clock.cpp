/*
 * Reads and sets the game's time through the Clock service, and draws random numbers from one
 * seeded generator. Each draw advances the shared state, so equal seeds repeat the same numbers
 * only if the draws come in the same order.
 */
#include "platform/scene/clock.h"

#include <algorithm>

#include "platform/scene/timers.h"
#include "platform/scene/world.h"

namespace {

/// SplitMix64: unlike the standard distributions, it gives the same numbers with every compiler.
class Dice : public Service {
public:
    std::uint64_t Next() {
        std::uint64_t bits = m_State += 0x9e3779b97f4a7c15;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        return bits ^ bits >> 31;
    }

private:
    std::uint64_t m_State = World::Get().Options().seed;
};

}  // namespace

float Time::Delta() {
    return Use<Clock>().delta;
}

double Time::Now() {
    return Use<Clock>().now;
}

double Time::RealNow() {
    // Comes from the frame count alone, not from the scale: frame 90 gives 1.5.
    return static_cast<double>(FrameCount()) / 60;
}

std::int64_t Time::FrameCount() {
    return Use<Clock>().frame;
}

float Time::Scale() {
    return Use<Clock>().scale;
}

void Time::SetScale(float scale) {
    Use<Clock>().scale = std::max(scale, 0.0f);
}

float Random::Value() {
    // The top 24 bits fit a float exactly, so the result is at least 0 and stays below 1.
    return static_cast<float>(Use<Dice>().Next() >> 40) * 0x1p-24f;
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Int(int min, int limit) {
    if (limit <= min) return min;
    // The limit itself is left out: from 1 to 4 there are 3 values. Widening first keeps a span
    // such as -2000000000 to 2000000000 from overflowing an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{limit} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Use<Dice>().Next() % count));
}
