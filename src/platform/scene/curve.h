#pragma once

#include <vector>

/// An authored value over time: a cubic through its keys, clamped outside them.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    /// With no keys a curve is 0 everywhere.
    Curve() = default;
    /// The keys must be in time order. Keys without slopes ease in and out.
    explicit Curve(std::vector<Key> keys) : m_Keys(std::move(keys)) {}
    /// Straight lines between the keys.
    static Curve Linear(std::vector<Key> keys);
    /// From 0 to 1 over [0, 1].
    static Curve Linear() { return Linear({{0, 0}, {1, 1}}); }

    float Evaluate(float time) const;
    bool Empty() const { return m_Keys.empty(); }
    Key FirstKey() const { return Empty() ? Key{} : m_Keys.front(); }
    Key LastKey() const { return Empty() ? Key{} : m_Keys.back(); }
    float Duration() const { return LastKey().time; }

private:
    std::vector<Key> m_Keys;
};
