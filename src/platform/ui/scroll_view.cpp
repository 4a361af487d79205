#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <utility>

#include "platform/ui/widget.h"

namespace {

/// Grows `extent`, in the coordinates of `frame`, around every active widget at or below `object`.
void Enclose(const Object& object, const Object& frame, Rect& extent) {
    if (!object.IsActive()) return;
    if (const Ref<Widget> widget = object.Get<Widget>()) {
        for (const Vec2 corner : {widget->Bounds().min, widget->Bounds().max}) {
            const Vec2 point = frame.WorldToLocal(object.LocalToWorld({corner, 0}));
            extent = {glm::min(extent.min, point), glm::max(extent.max, point)};
        }
    }
    for (const Object* child : object.Children()) Enclose(*child, frame, extent);
}

}  // namespace

void ScrollView::ScrollBy(float distance) {
    const Rect view = Sibling<Panel>()->Bounds();
    Rect extent = view;
    Enclose(*content, Owner(), extent);
    // The way back to the authored place is always open, even if that leaves a gap.
    const float furthestDown = std::min(m_Offset + view.max.y - extent.max.y, 0.f);
    const float furthestUp = std::max(m_Offset + view.min.y - extent.min.y, 0.f);
    ScrollTo(std::clamp(m_Offset + distance, furthestDown, furthestUp));
}

void ScrollView::ScrollTo(float offset) {
    content->SetLocalY(content->LocalPosition().y + offset - std::exchange(m_Offset, offset));
}
