#pragma once

#include <optional>

#include "platform/render/drawable.h"
#include "platform/render/rect.h"

class Panel;

/// A corner, the middle of an edge, or the centre of a rectangle.
enum class Pivot { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// Where it lies, from (0, 0) at the bottom left to (1, 1).
inline Vec2 Fractions(Pivot pivot) {
    return Vec2(static_cast<int>(pivot) % 3, static_cast<int>(pivot) / 3) / 2.f;
}

/// A rectangle of the interface. Its colour is its `tint`, whose alpha also fades the widgets below its object.
/// A plain one draws nothing: it is a group to fade, or a place to click.
class Widget : public Drawable {
public:
    /// In canvas units, far beyond any screen.
    static constexpr float kLargestSize = 100000;

    Vec2 size{0};
    /// The point of it that lies on its object. Unless set, the centre; for a sprite, the art's own pivot.
    std::optional<Pivot> pivot;
    /// Deeper widgets lie on top.
    int depth = 0;
    SETTINGS(Component, Within(size, 0, kLargestSize), pivot, depth, tint)

    float Alpha() const { return tint.a; }
    void SetAlpha(float alpha) { tint.a = alpha; }
    /// Its own alpha times that of every widget above it.
    float ShownAlpha() const { return Alpha() * InheritedAlpha(); }

    /// As it is shown, which for a sprite or a label may follow from its content.
    virtual Vec2 Size() const { return size; }
    /// In its object's coordinates.
    Rect Bounds() const;
    /// The nearest panel above it that clips, if any.
    Ref<Panel> ClippingPanel() const;

    void Draw(DrawList& list) final;
    /// Its depth, plus that of every panel above it.
    std::int64_t DrawOrder() const final;

private:
    virtual Vec2 NaturalPivot() const { return Vec2(0.5f); }
    /// `color` carries the inherited alpha.
    virtual void DrawContent(DrawList&, Color /*color*/) {}

    float InheritedAlpha() const;
};

/// A group of widgets that lies over or under others as a whole, and can hide whatever reaches outside it.
class Panel : public Widget {
public:
    bool clip = false;
    SETTINGS(Widget, clip)
};
