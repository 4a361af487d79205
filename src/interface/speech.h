#pragma once
/// What bubbles, subtitles and hint icons share: where a speaker's words come from, and how long they take to read.

#include <optional>
#include <string_view>

#include "platform/scene/maths.h"

/// The bone that speaks for an object. Kyo always uses his own, and DD his unless another is `asked` for.
std::string_view SpeakingBone(int objectID, std::string_view asked = {});

/// That bone in the world, or the skeleton's own place if it has no such bone; nothing if there is no skeleton.
std::optional<Vec3> SpeakingPoint(int objectID, std::string_view asked = {});

/// In seconds. `secondsPerLetter` is for alphabets; Chinese, Japanese and Korean have a slower rate of their own.
float ReadingTime(std::string_view text, float secondsPerLetter);
