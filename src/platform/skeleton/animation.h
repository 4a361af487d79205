#pragma once
/// One animation of a rig, with the motions that it is `like` folded in.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/keys.h"

class Rig;

/// Animations write into one flat list of numbers: `kFieldCount` for each bone, then as many for each slot.
enum BoneField { kBoneX, kBoneY, kBoneAngle, kBoneScaleX, kBoneScaleY, kFieldCount };
enum SlotField { kSlotShown, kSlotRed, kSlotGreen, kSlotBlue, kSlotAlpha };

struct Animation {
    static constexpr float kUsualFade = 0.12f;

    struct Event {
        float time = 0;
        std::string name;
    };

    /// How a layer's own time runs within the animation that reuses it.
    struct Timing {
        float from = 0;
        float to = 1;
        float repeat = 1;
        float layerLength = 1;

        float LayerTime(float time) const;
    };

    /// The keys of one field.
    struct Channel {
        enum Blend { Add, Multiply, Replace };

        int field = 0;
        Blend blend = Add;
        Keys keys;
        float gain = 1;
        /// The outermost first.
        std::vector<Timing> timings;
    };

    std::string name;
    float length = 1;
    float fade = kUsualFade;
    std::vector<Event> events;
    std::vector<Channel> channels;

    /// Overwrites the fields that it keys, and leaves the rest.
    void Apply(float time, std::span<float> fields) const;
};

/// Throws a content fault for whatever is malformed.
Animation ReadAnimation(const Rig& rig, std::string_view name, const Data& data);
