/// Which layers meet, as the content's `layers` entries say: all do, unless one of the two rules the other out.
#pragma once

#include <array>
#include <cstdint>

#include "platform/scene/layer.h"

class LayerMatrix {
public:
    LayerMatrix();

    /// The bits of the layers that `layer` collides with, and whose triggers it shares.
    std::uint64_t Meets(Layer layer) const { return m_Meets[layer.Index()]; }

private:
    void KeepApart(Layer layer, LayerMask others);

    std::array<std::uint64_t, Layer::kLimit> m_Meets;
};

inline std::uint64_t BitOf(Layer layer) {
    return std::uint64_t{1} << layer.Index();
}
