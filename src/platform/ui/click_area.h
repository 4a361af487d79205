#pragma once

#include "platform/content/call.h"
#include "platform/scene/signal.h"
#include "platform/ui/widget.h"

/// Makes its object's widget take touches, while it is enabled and not faded out. A touch belongs to the topmost area
/// under the finger as it goes down, and reaches every component of that area's object: `OnPress`, `OnDrag`,
/// `OnDragEnd`, and `OnClick` if the finger lifts near where it landed. `Input::CurrentTouch` tells them where.
class ClickArea : public Component {
public:
    Calls onClick;
    /// How far it reaches beyond the widget.
    float margin = 0;
    SETTINGS(Component, onClick, Within(margin, 0, Widget::kLargestSize))

    Signal<> clicked;

    /// The area that a touch at this screen point would reach, if any.
    static Ref<ClickArea> At(Vec2 screenPoint);
    /// Every running area, faded or not.
    static std::vector<Ref<ClickArea>> All();

    /// Whether it takes touches at all; it may still be covered.
    bool IsShown() const;
    bool Covers(Vec2 screenPoint) const;
    /// The screen point of its middle.
    Vec2 ScreenCentre() const;

    void Lint() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClick() override;

    Ref<Widget> m_Widget;
};
