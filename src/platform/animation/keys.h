#pragma once
/// Keyframes, as skeletons' animations and clips both write them.

#include <vector>

#include "platform/content/data.h"

enum class Ease { Smooth, Linear, Step };

/// Sums of frame times fall a hair short of the round numbers that keys and events are authored at.
inline constexpr float kTimeSlack = 1e-4f;
/// Anything shorter would loop many times over in each frame.
inline constexpr float kShortestLength = 0.01f;

/// One authored key, before anyone has asked what kind of value it holds.
struct Keyframe {
    float time = 0;
    Data value;
};

/// Reads `value`, `[evenly, spread]` or `{time: value}`, in time order and never empty. Where a value is itself a list,
/// a plain list is one value.
std::vector<Keyframe> ReadKeyframes(const Data& data, float length, bool valuesAreLists = false);

/// Reads `{time: event}` and `{time: [events]}`, in time order and otherwise as written.
std::vector<Keyframe> ReadEvents(const Data& data, float length);

/// The `ease` of a map, or `inherited` if it has none.
Ease ReadEase(const Data& map, Ease inherited = Ease::Smooth);

/// The `length` of a map, or `otherwise` if it has none.
float ReadLength(const Data& map, float otherwise = 1);

/// A number over time. It holds its first and last values outside its keys, and never overshoots one.
class Keys {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float slope = 0;
    };

    /// `toNumber` turns each keyframe's value into a float.
    template <class ToNumber>
    Keys(const std::vector<Keyframe>& keyframes, Ease ease, ToNumber toNumber) : m_Ease(ease) {
        for (const Keyframe& keyframe : keyframes) m_Keys.push_back({keyframe.time, toNumber(keyframe.value)});
        ChooseSlopes();
    }

    float At(float time) const;

private:
    void ChooseSlopes();

    std::vector<Key> m_Keys;
    Ease m_Ease;
};
