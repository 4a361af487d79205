/*
 * Builds straight-line slopes for a curve and evaluates the cubic between two neighbouring keys.
 */
#include "platform/scene/curve.h"

#include <algorithm>

Curve Curve::Linear(std::vector<Key> keys) {
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const float span = keys[i].time - keys[i - 1].time;
        // Two keys at one time get slope 0 instead of a division by zero.
        keys[i - 1].outSlope = keys[i].inSlope = span > 0 ? (keys[i].value - keys[i - 1].value) / span : 0;
    }
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
    // The first key strictly later than `time`, so `span` below is above zero even where keys
    // share a time.
    const auto next = std::ranges::upper_bound(m_Keys, time, {}, &Key::time);
    if (next == m_Keys.end()) return LastKey().value;
    if (next == m_Keys.begin()) return next->value;

    const Key& from = next[-1];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // With `Linear()` at 0.25 this is 0.15625 of easing plus 0.09375 from the slopes: 0.25.
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outSlope * rest - next->inSlope * t);
}
