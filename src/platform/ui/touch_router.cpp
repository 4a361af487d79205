#include "platform/ui/touch_router.h"

#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"

namespace {

/// In canvas units: a finger that strays further has dragged, and no longer clicks.
constexpr float kClickSlack = 40;

template <class Hook>
void Tell(Ref<ClickArea> area, const Hook& hook) {
    if (area) area->Owner().Notify(hook);
}

}  // namespace

TouchRouter::TouchRouter() {
    Use<Input>().touched.Subscribe(*this, &TouchRouter::Press);
    Use<Input>().moved.Subscribe(*this, &TouchRouter::Drag);
    Use<Input>().lifted.Subscribe(*this, &TouchRouter::Lift);
}

void TouchRouter::Press(const Touch& touch) {
    const Grip& grip = m_Grips[touch.finger] = {ClickArea::At(touch.position), touch.position, touch.position};
    Tell(grip.area, [](Component& component) { component.OnPress(true); });
}

void TouchRouter::Drag(const Touch& touch) {
    Grip& grip = m_Grips[touch.finger];
    const Vec2 pixels = touch.position - std::exchange(grip.last, touch.position);
    grip.dragged = true;
    grip.strayed |= glm::distance(grip.start, grip.last) * Canvas::UnitsPerPixel() > kClickSlack;
    Tell(grip.area, [&](Component& component) { component.OnDrag(pixels); });
    if (const Ref<ScrollView> view = grip.area ? grip.area->Owner().GetInParents<ScrollView>() : nullptr) {
        view->ScrollBy(pixels.y * Canvas::UnitsPerPixel());
    }
}

void TouchRouter::Lift(const Touch& touch) {
    const Grip grip = std::exchange(m_Grips[touch.finger], {});
    m_Grips.erase(touch.finger);
    if (grip.dragged) Tell(grip.area, [](Component& component) { component.OnDragEnd(); });
    Tell(grip.area, [](Component& component) { component.OnPress(false); });
    if (grip.strayed || !grip.area || !grip.area->IsShown()) return;
    // A prompt may drift from under a resting finger and still be clicked, but not what a card has opened over.
    if (grip.area->Covers(touch.position) && ClickArea::At(touch.position) != grip.area) return;
    Tell(grip.area, [](Component& component) { component.OnClick(); });
}
