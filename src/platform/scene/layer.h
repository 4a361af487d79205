#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

/// A named group of objects, for deciding what collides, what a ray hits and what a camera draws.
/// Content declares its layers in `layers.yaml`; "Default" and "UI" always exist.
class Layer {
public:
    static constexpr int kLimit = 64;

    Layer() = default;
    explicit Layer(std::string_view name);

    int Index() const { return m_Index; }
    std::string_view Name() const;
    bool operator==(const Layer&) const = default;

private:
    std::uint8_t m_Index = 0;
};

/// A set of layers: `LayerMask{"Floor", "Platform"}`.
class LayerMask {
public:
    LayerMask() = default;
    LayerMask(std::initializer_list<std::string_view> names) {
        for (std::string_view name : names) Add(Layer(name));
    }
    static LayerMask All() { return ~LayerMask(); }

    void Add(Layer layer) { m_Bits |= std::uint64_t{1} << layer.Index(); }
    bool Contains(Layer layer) const { return m_Bits >> layer.Index() & 1; }
    std::uint64_t Bits() const { return m_Bits; }

    LayerMask operator~() const {
        LayerMask others;
        others.m_Bits = ~m_Bits;
        return others;
    }
    bool operator==(const LayerMask&) const = default;

private:
    std::uint64_t m_Bits = 0;
};
