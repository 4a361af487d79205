/*
 * Works out which area lies under a screen point. Areas join the `TouchRouter`'s list when enabled
 * and leave it when disabled. `At` goes through that list, passes over those that are hidden or
 * elsewhere, and keeps the one drawn topmost.
 */
#include "platform/ui/click_area.h"

#include "platform/render/camera.h"
#include "platform/ui/touch_router.h"

namespace {

constexpr float kFaintest = 0.01f;

bool Contains(const Widget& widget, float margin, Vec2 screenPoint) {
    const Ref<Camera> camera = Camera::ForLayer(widget.Owner().layer);
    // With a scale of zero on either axis, the point could not be brought back into the widget's
    // coordinates.
    if (!camera || widget.Owner().Scale().x * widget.Owner().Scale().y == 0) return false;
    const Vec3 point = camera->ScreenToPlane(screenPoint, widget.Position().z);
    return widget.Bounds().Grown(margin).Contains(widget.Owner().WorldToLocal(point));
}

}  // namespace

Ref<ClickArea> ClickArea::At(Vec2 screenPoint) {
    Ref<ClickArea> topmost;
    for (const Ref<ClickArea>& area : All()) {
        // The order matters: `IsShown` makes sure of `m_Widget`, which `Covers` uses without a
        // check.
        if (!area->IsShown() || !area->Covers(screenPoint)) continue;
        // At equal draw order the area later in the list wins.
        if (!topmost || area->m_Widget->DrawOrder() >= topmost->m_Widget->DrawOrder()) topmost = area;
    }
    return topmost;
}

std::vector<Ref<ClickArea>> ClickArea::All() {
    return Use<TouchRouter>().areas;
}

bool ClickArea::IsShown() const {
    return IsRunning() && m_Widget && m_Widget->ShownAlpha() >= kFaintest;
}

bool ClickArea::Covers(Vec2 screenPoint) const {
    const Ref<Panel> panel = m_Widget->ClippingPanel();
    // The margin widens the widget but not the panel that clips it, so a part outside the panel
    // takes no touch.
    return Contains(*m_Widget, margin, screenPoint) && (!panel || Contains(*panel, 0, screenPoint));
}

Vec2 ClickArea::ScreenCentre() const {
    const Vec3 centre = Owner().LocalToWorld({Sibling<Widget>()->Bounds().Centre(), 0});
    return Camera::ForLayer(Owner().layer)->WorldToScreen(centre);
}

void ClickArea::Lint() {
    onClick.Lint();
    if (!Sibling<Widget>()) ReportFault("a click area needs a widget on its object");
}

void ClickArea::OnEnable() {
    m_Widget = Sibling<Widget>();
    Use<TouchRouter>().areas.push_back(this);
}

void ClickArea::OnDisable() {
    std::erase(Use<TouchRouter>().areas, this);
}

void ClickArea::OnClick() {
    clicked.Emit();
    onClick();
}
