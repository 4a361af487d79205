#pragma once
/// Time and chance. Both belong to the world, so the same seed and touches give the same run.

#include <cstdint>

namespace Time {

/// Every frame, and every physics step, is this long whatever the display does.
inline constexpr float kFrame = 1.0f / 60;

/// Game time is a sum of floats. Allowing this much keeps a wait of whole frames from gaining one by rounding.
inline constexpr double kSlack = 1e-5;

/// The game time that this frame lasts: `kFrame` at the time scale the frame began with.
float Delta();
/// Seconds of game time since launch.
double Now();
/// Seconds since launch, counted in frames and ignoring the time scale.
double RealNow();
std::int64_t FrameCount();

float Scale();
/// 0 pauses the game. Takes effect with the next frame.
void SetScale(float scale);

}  // namespace Time

namespace Random {

/// In [0, 1).
float Value();
/// Between `min` and `max`.
float Range(float min, float max);
/// In [min, limit); `min` when that is empty.
int Int(int min, int limit);

}  // namespace Random
