/*
 * Works out what a widget takes from those above it, and sets up clipping before its content is
 * drawn. Alpha multiplies and depth adds up by recursion through the parents, with nothing cached.
 */
#include "platform/ui/widget.h"

#include "platform/render/draw_list.h"

namespace {

/// The nearest `T` strictly above the widget's object.
template <class T>
Ref<T> Above(const Widget& widget) {
    // Starting at the parent keeps these recursions from meeting the same widget again.
    const Ref<Object> parent = widget.Owner().Parent();
    return parent ? parent->GetInParents<T>() : Ref<T>();
}

}  // namespace

Rect Widget::Bounds() const {
    // The pivot is a fraction, so the shift precedes the scaling: centred, 200 by 100 spans -100
    // to 100 and -50 to 50.
    return Rect::Unit().Moved(-(pivot ? Fractions(*pivot) : NaturalPivot())).Scaled(Size());
}

Ref<Panel> Widget::ClippingPanel() const {
    const Ref<Panel> panel = Above<Panel>(*this);
    return !panel || panel->clip ? panel : panel->ClippingPanel();
}

float Widget::InheritedAlpha() const {
    const Ref<Widget> above = Above<Widget>(*this);
    return above ? above->ShownAlpha() : 1;
}

std::int64_t Widget::DrawOrder() const {
    const Ref<Panel> panel = Above<Panel>(*this);
    return depth + (panel ? panel->DrawOrder() : 0);
}

void Widget::Draw(DrawList& list) {
    const float inherited = InheritedAlpha();
    if (inherited * Alpha() <= 0) return;
    if (const Ref<Panel> panel = ClippingPanel()) {
        // The clip is given in the panel's coordinates, so its transform must be set first and the
        // widget's own restored after.
        list.SetTransform(ToMatrix(panel->Owner().WorldPose()));
        list.SetClip(panel->Bounds());
        list.SetTransform(ToMatrix(Owner().WorldPose()));
    }
    DrawContent(list, {1, 1, 1, inherited});
}
