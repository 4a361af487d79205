/*
 * Reads keys, events, eases and lengths from content and evaluates curves through the keys.
 * ReadKeyframes brings the authored forms, a map of times, a list or a lone value, to one list in
 * order of time that is never empty. Keys::ChooseSlopes and Keys::At depend on both of these.
 */
#include "platform/animation/keys.h"

#include <algorithm>

namespace {

void SortByTime(std::vector<Keyframe>& keyframes) {
    // Stable, so that events at one time run as written, and the later of two keys at one time
    // wins.
    std::ranges::stable_sort(keyframes, {}, &Keyframe::time);
}

float ReadTime(const Data& key, float length) {
    const float time = key.Float();
    // Written as a negation so that NaN fails too. A time within the slack past the end is
    // accepted, then cut to the length.
    if (!(time >= 0 && time <= length + kTimeSlack)) key.Fail("{} s is outside a length of {} s", time, length);
    return std::min(time, length);
}

float Gradient(const Keys::Key& from, const Keys::Key& to) {
    // Two keys at one time would otherwise divide by zero.
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

/// The harmonic mean is never steep enough to overshoot, and a turning point is flat.
float SlopeBetween(float before, float after) {
    // Gradients of 1 and 3 give 1.5, while 2 and -1 give 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

std::vector<Keyframe> ReadKeyframes(const Data& data, float length, bool valuesAreLists) {
    std::vector<Keyframe> keyframes;
    if (data.IsMap()) {
        for (const auto& [time, value] : data.Entries()) keyframes.push_back({ReadTime(time, length), value});
        SortByTime(keyframes);
    } else if (data.IsList() && (!valuesAreLists || data.Items().empty() || data.Items().front().IsList())) {
        // Spreads the items evenly over the length: three items over 2 s fall at 0, 1 and 2. A
        // single item still counts one gap, which avoids dividing by zero, and falls at 0.
        const float gaps = std::max<float>(data.Items().size(), 2) - 1;
        for (const Data& value : data.Items()) keyframes.push_back({length * keyframes.size() / gaps, value});
    } else {
        keyframes.push_back({0, data});
    }
    if (keyframes.empty()) data.Fail("expected at least one key");
    return keyframes;
}

std::vector<Keyframe> ReadEvents(const Data& data, float length) {
    std::vector<Keyframe> events;
    for (const auto& [time, value] : data.Entries()) {
        for (const Data& event : value.ItemsOrLone()) {
            events.push_back({ReadTime(time, length), event});
        }
    }
    SortByTime(events);
    return events;
}

Ease ReadEase(const Data& map, Ease inherited) {
    const Data& ease = map["ease"];
    if (!ease) return inherited;
    if (ease.Text() == "smooth") return Ease::Smooth;
    if (ease.Text() == "linear") return Ease::Linear;
    if (ease.Text() == "step") return Ease::Step;
    ease.Fail("expected smooth, linear or step, not \"{}\"", ease.Text());
}

float ReadLength(const Data& map, float otherwise) {
    const Data& length = map["length"];
    if (!length) return otherwise;
    if (!(length.Float() >= kShortestLength)) length.Fail("a length is at least {} s", kShortestLength);
    return length.Float();
}

void Keys::ChooseSlopes() {
    // With no keys this would wrap round to a huge index.
    const std::size_t last = m_Keys.size() - 1;
    for (std::size_t i = 1; i < last; ++i) {
        m_Keys[i].slope = SlopeBetween(Gradient(m_Keys[i - 1], m_Keys[i]), Gradient(m_Keys[i], m_Keys[i + 1]));
    }
    // A cycle runs through its seam without slowing.
    if (last > 1 && m_Keys[0].value == m_Keys[last].value) {
        m_Keys[0].slope = m_Keys[last].slope =
            SlopeBetween(Gradient(m_Keys[last - 1], m_Keys[last]), Gradient(m_Keys[0], m_Keys[1]));
    }
}

float Keys::At(float time) const {
    const auto next = std::ranges::upper_bound(m_Keys, time + (m_Ease == Ease::Step ? kTimeSlack : 0), {}, &Key::time);
    // The first value holds before the first key, and the last one after the last key.
    if (next == m_Keys.begin()) return next->value;
    const Key& from = next[-1];
    if (next == m_Keys.end() || m_Ease == Ease::Step) return from.value;

    // Never 0, because `from` is at or before the time and `next` is after it.
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rise = next->value - from.value;
    if (m_Ease == Ease::Linear) return from.value + rise * t;
    // A cubic through both keys. With flat slopes, a rise from 0 to 10 stands at 1.5625 after a
    // quarter of the span and at 5 halfway. The slope term is 0 at both ends, so the keys are met
    // exactly; the factor `span` turns a slope per second into one per span.
    return from.value + rise * t * t * (3 - 2 * t) + span * t * (1 - t) * (from.slope * (1 - t) - next->slope * t);
}
