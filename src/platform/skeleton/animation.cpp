/*
 * Turns an animation's authored data into a flat list of channels, and plays those into a rig's
 * fields. ReadAnimation starts from the animation itself; the reader goes down through whatever it
 * is "like", handing each layer the gains, timings and renames gathered above it, and adds
 * channels for the fields that are keyed. Apply later runs a time through each channel's timings
 * and blends the sampled value in. Channels are applied in the order they were read, so the order
 * of reading matters.
 */
#include "platform/skeleton/animation.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/content/content.h"
#include "platform/content/read.h"
#include "platform/skeleton/rig.h"

namespace {

using Channel = Animation::Channel;

// Below refuses to go under a layer deeper than this, the top being 0. That is also what stops a
// motion that leads back to itself, which would otherwise recurse without end.
constexpr int kDeepestLayering = 16;

/// One motion or animation, and how the animation being read reuses it.
struct Reuse {
    std::string_view name;
    Data data;
    /// A motion may name bones and slots that the rig lacks; the rig's own animations may not.
    bool belongsToRig = true;
    int depth = 0;
    float gain = 1;
    std::vector<Animation::Timing> timings;
    /// The `on` maps, the innermost first.
    std::vector<Data> renames;

    // Each map works on what the one before it gave. If the inner map turns "arm" into "hand" and
    // the outer one "hand" into "paw", "arm" ends as "paw". A name that no map holds stays as it
    // is.
    std::string_view Renamed(std::string_view part) const {
        for (const Data& rename : renames) {
            if (rename[part]) part = rename[part].Text();
        }
        return part;
    }
};

/// Flattens an animation's layers into channels.
class ChannelReader {
public:
    explicit ChannelReader(const Rig& rig) : m_Rig(rig) {}

    std::vector<Channel> channels;

    // An authored length wins. Without one, the first reused layer decides: if that lasts 0.5 s
    // and has a repeat of 3, the result is 1.5 s.
    float LengthOf(const Reuse& layer) const {
        const auto below = layer.data["like"].ItemsOrLone();
        if (layer.data["length"] || below.empty()) return ReadLength(layer.data);
        const Data& first = below.front();
        return LengthOf(Below(layer, first)) * (first.IsMap() ? ReadOr(first["repeat"], 1.0f) : 1);
    }

    void Read(const Reuse& layer) {
        layer.data.AllowOnly({"like", "length", "fade", "ease", "bones", "slots", "events"});
        const float length = LengthOf(layer);
        // Reused layers go first, so that this layer's own "show" keys, which replace rather than
        // blend, are applied last and win.
        for (const Data& use : layer.data["like"].ItemsOrLone()) Read(Timed(Below(layer, use), use, length));

        for (const auto& [name, keys] : layer.data["bones"].Entries()) {
            const int bone = m_Rig.FindBone(layer.Renamed(name.Text()));
            if (bone >= 0) ReadBone(layer, length, bone, keys);
            if (bone < 0 && layer.belongsToRig) name.Fail("unknown bone \"{}\"", name.Text());
        }
        for (const auto& [name, keys] : layer.data["slots"].Entries()) {
            const int slot = m_Rig.FindSlot(layer.Renamed(name.Text()));
            if (slot >= 0) ReadSlot(layer, length, slot, keys);
            if (slot < 0 && layer.belongsToRig) name.Fail("unknown slot \"{}\"", name.Text());
        }
    }

private:
    /// What one item of `like` names. An animation that is like its own name means the motion.
    Reuse Below(const Reuse& above, const Data& use) const {
        const Data& name = use.IsMap() ? use.Require("motion") : use;
        if (above.depth > kDeepestLayering) name.Fail("\"{}\" is like itself", name.Text());

        // The copy carries the gain, timings and renames gathered so far, to which Timed then adds
        // this layer's own.
        Reuse layer = above;
        layer.name = name.Text();
        ++layer.depth;
        const Data& ofRig = m_Rig.AuthoredAnimations()[layer.name];
        // Once a motion has been entered this stays false, so whatever a motion is like is looked
        // up among the motions alone.
        layer.belongsToRig = above.belongsToRig && ofRig && layer.name != above.name;
        layer.data = layer.belongsToRig ? ofRig : Content::Find("motions", layer.name);
        if (!layer.data) name.Fail("unknown motion \"{}\"", layer.name);
        return layer;
    }

    Reuse Timed(Reuse layer, const Data& use, float lengthAbove) const {
        Animation::Timing timing{.to = lengthAbove, .layerLength = LengthOf(layer)};
        if (use.IsMap()) {
            use.AllowOnly({"motion", "from", "to", "repeat", "gain", "on"});
            timing.from = ReadOr(use["from"], timing.from);
            timing.to = ReadOr(use["to"], timing.to);
            timing.repeat = ReadOr(use["repeat"], timing.repeat);
            // Besides a dead layer, this keeps LayerTime from dividing by a zero span. Written as
            // a negation, it refuses NaN too.
            if (!(timing.to > timing.from && timing.repeat > 0)) use.Fail("this layer would never play");
            layer.gain *= ReadOr(use["gain"], 1.0f);
            // Goes in at the front, because Renamed needs the innermost map first.
            layer.renames.insert(layer.renames.begin(), use["on"]);
        }
        layer.timings.push_back(timing);
        return layer;
    }

    void ReadBone(const Reuse& layer, float length, int bone, const Data& data) {
        data.AllowOnly({"x", "y", "angle", "scale", "scaleX", "scaleY", "ease"});
        const Ease ease = ReadEase(data, ReadEase(layer.data));
        const auto read = [&](const char* key, BoneField field, Channel::Blend blend) {
            if (!data[key]) return;
            Add(layer, bone * kFieldCount + field, blend,
                {ReadKeyframes(data[key], length), ease, std::mem_fn(&Data::Float)});
        };
        read("x", kBoneX, Channel::Add);
        read("y", kBoneY, Channel::Add);
        read("angle", kBoneAngle, Channel::Add);
        // Feeds the same fields as the separate axes, and multiplies with them: at full gain, a
        // "scale" of 2 with a "scaleX" of 1.5 makes 3 across and 2 up.
        read("scale", kBoneScaleX, Channel::Multiply);
        read("scale", kBoneScaleY, Channel::Multiply);
        read("scaleX", kBoneScaleX, Channel::Multiply);
        read("scaleY", kBoneScaleY, Channel::Multiply);
    }

    void ReadSlot(const Reuse& layer, float length, int index, const Data& data) {
        data.AllowOnly({"show", "alpha", "tint", "ease"});
        const Ease ease = ReadEase(data, ReadEase(layer.data));
        const Rig::Slot& slot = m_Rig.slots[index];
        // Slots follow all the bones. With 10 bones, slot 2 starts at (10 + 2) * 5 = 60.
        const int first = (int(m_Rig.bones.size()) + index) * kFieldCount;

        if (data["show"]) {
            const auto attachment = [&](const Data& name) -> float {
                const int found = slot.FindAttachment(name.Text());
                // For "none" the negative result is itself the value, and means that nothing is
                // shown.
                if (found >= 0 || name.Text() == "none") return found;
                if (layer.belongsToRig) name.Fail("slot \"{}\" has no attachment \"{}\"", slot.name, name.Text());
                // A motion naming an attachment that this slot lacks falls back to what the rig
                // itself shows there.
                return slot.shown;
            };
            // Stepped whatever ease was authored: the values are indices, and halfway between 1
            // and 3 lies an unrelated attachment.
            Add(layer, first + kSlotShown, Channel::Replace,
                {ReadKeyframes(data["show"], length), Ease::Step, attachment});
        }
        if (data["alpha"]) {
            Add(layer, first + kSlotAlpha, Channel::Multiply,
                {ReadKeyframes(data["alpha"], length), ease, std::mem_fn(&Data::Float)});
        }
        // One channel for each of red, green and blue, which relies on their fields standing next
        // to one another in that order.
        for (int part = 0; data["tint"] && part < 3; ++part) {
            const auto ofColor = [part](const Data& color) { return ReadOr<Color>(color)[part]; };
            Add(layer, first + kSlotRed + part, Channel::Multiply,
                {ReadKeyframes(data["tint"], length), ease, ofColor});
        }
    }

    void Add(const Reuse& layer, int field, Channel::Blend blend, Keys keys) {
        channels.push_back({field, blend, std::move(keys), layer.gain, layer.timings});
    }

    const Rig& m_Rig;
};

}  // namespace

// With from 1, to 3, repeat 2 and a layer of 0.5 s, time 1.5 is half a cycle and gives 0.25; time
// 2 is one full cycle and gives 0.5, the layer's end; time 2.5 gives 0.25 again. Times outside the
// span hold the first or last moment.
float Animation::Timing::LayerTime(float time) const {
    const float cycles = std::clamp((time - from) / (to - from), 0.0f, 1.0f) * repeat;
    // A cycle's last moment belongs to it, not to the next.
    return (cycles - std::max(0.0f, std::ceil(cycles) - 1)) * layerLength;
}

void Animation::Apply(float time, std::span<float> fields) const {
    // Every keyed field is first set to what leaves its blend unchanged, in a pass of its own, so
    // that several channels can then build on one field.
    for (const Channel& channel : channels) fields[channel.field] = channel.blend == Channel::Multiply ? 1 : 0;
    for (const Channel& channel : channels) {
        float layerTime = time;
        for (const Timing& timing : channel.timings) layerTime = timing.LayerTime(layerTime);
        const float value = channel.keys.At(layerTime);
        float& field = fields[channel.field];
        switch (channel.blend) {
            case Channel::Add: field += value * channel.gain; break;
            // The gain scales the distance from 1, not the factor itself: a value of 2 at a gain
            // of 0.5 multiplies by 1.5.
            case Channel::Multiply: field *= 1 + (value - 1) * channel.gain; break;
            case Channel::Replace: field = value; break;
        }
    }
}

Animation ReadAnimation(const Rig& rig, std::string_view name, const Data& data) {
    const Reuse top{.name = name, .data = data};
    ChannelReader reader(rig);
    reader.Read(top);

    Animation animation{.length = reader.LengthOf(top),
                        .fade = ReadOr(data["fade"], Animation::kUsualFade),
                        .channels = std::move(reader.channels)};
    if (!(animation.length >= kShortestLength)) data.Fail("a length is at least {} s", kShortestLength);
    // Only the animation's own events are kept; those of the layers it reuses are not gathered.
    for (const Keyframe& event : ReadEvents(data["events"], animation.length)) {
        animation.events.push_back({event.time, event.value.Text()});
    }
    return animation;
}
