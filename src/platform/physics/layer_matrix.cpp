/*
 * Builds a symmetric table of layer masks. Each row starts with every layer allowed, and each
 * content entry then clears bits in both directions, so a later entry cannot bring a pair back.
 */
#include "platform/physics/layer_matrix.h"

#include "platform/content/content.h"
#include "platform/content/read.h"

LayerMatrix::LayerMatrix() {
    m_Meets.fill(LayerMask::All().Bits());
    for (const Data::Entry& entry : Content::All("layers")) {
        ReportingFaults([&] {
            const auto& [name, rules] = entry;
            rules.AllowOnly({"only", "ignores"});
            const Layer layer(name.Text());
            // Without "only" the default is all layers, whose complement rules out none.
            KeepApart(layer, ~ReadOr(rules["only"], LayerMask::All()));
            KeepApart(layer, ReadOr<LayerMask>(rules["ignores"]));
        });
    }
}

void LayerMatrix::KeepApart(Layer layer, LayerMask others) {
    m_Meets[layer.Index()] &= ~others.Bits();
    for (int other = 0; other < Layer::kLimit; ++other) {
        if (others.Bits() >> other & 1) m_Meets[other] &= ~BitOf(layer);
    }
}
