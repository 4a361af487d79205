#include "platform/ui/click_area.h"

#include <algorithm>
#include <map>

#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input.h"
#include "platform/ui/scroll_view.h"

namespace {

constexpr float kFaintest = 0.01f;
/// In canvas units: a finger that strays further has dragged, and no longer clicks.
constexpr float kClickSlack = 40;

/// Hands each touch to the area on which it began.
class TouchRouter : public Service {
public:
    std::vector<Ref<ClickArea>> areas;

    TouchRouter() {
        Use<Input>().touched.Subscribe(*this, &TouchRouter::Press);
        Use<Input>().moved.Subscribe(*this, &TouchRouter::Drag);
        Use<Input>().lifted.Subscribe(*this, &TouchRouter::Lift);
    }

private:
    struct Grip {
        Ref<ClickArea> area;
        Vec2 start, last;
        bool dragged = false, strayed = false;
    };

    template <class Hook>
    static void Tell(const Grip& grip, const Hook& hook) {
        if (grip.area) grip.area->Owner().Notify(hook);
    }

    void Press(const Touch& touch) {
        const Grip& grip = m_Grips[touch.finger] = {ClickArea::At(touch.position), touch.position, touch.position};
        Tell(grip, [](Component& component) { component.OnPress(true); });
    }

    void Drag(const Touch& touch) {
        Grip& grip = m_Grips[touch.finger];
        const Vec2 pixels = touch.position - std::exchange(grip.last, touch.position);
        grip.dragged = true;
        grip.strayed |= glm::distance(grip.start, grip.last) * Canvas::UnitsPerPixel() > kClickSlack;
        Tell(grip, [&](Component& component) { component.OnDrag(pixels); });
        if (const Ref<ScrollView> view = grip.area ? grip.area->Owner().GetInParents<ScrollView>() : nullptr) {
            view->ScrollBy(pixels.y * Canvas::UnitsPerPixel());
        }
    }

    void Lift(const Touch& touch) {
        const Grip grip = std::exchange(m_Grips[touch.finger], {});
        m_Grips.erase(touch.finger);
        if (grip.dragged) Tell(grip, [](Component& component) { component.OnDragEnd(); });
        Tell(grip, [](Component& component) { component.OnPress(false); });
        if (grip.strayed || !grip.area || !grip.area->IsShown()) return;
        // A prompt may drift from under a resting finger and still be clicked, but not what a card has opened over.
        if (grip.area->Covers(touch.position) && ClickArea::At(touch.position) != grip.area) return;
        Tell(grip, [](Component& component) { component.OnClick(); });
    }

    std::map<int, Grip> m_Grips;
};

bool Contains(const Widget& widget, float margin, Vec2 screenPoint) {
    const Ref<Camera> camera = Camera::ForLayer(widget.Owner().layer);
    if (!camera || widget.Owner().Scale().x * widget.Owner().Scale().y == 0) return false;
    const Vec3 point = camera->ScreenToPlane(screenPoint, widget.Position().z);
    return widget.Bounds().Grown(margin).Contains(widget.Owner().WorldToLocal(point));
}

}  // namespace

Ref<ClickArea> ClickArea::At(Vec2 screenPoint) {
    Ref<ClickArea> topmost;
    for (const Ref<ClickArea>& area : All()) {
        if (!area->IsShown() || !area->Covers(screenPoint)) continue;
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
