#pragma once
/// The plane that the interface lies on, and the anchors that tie things to the screen's edges.

#include "platform/ui/widget.h"

class Camera;

/// The root of an interface. Below it one unit is one pixel of a 1920 × 1080 screen, with the origin in the middle.
/// It brings its own camera, which shows all of that area in any window, and more on one axis if the shape differs.
class Canvas : public Component {
public:
    static constexpr Vec2 kSize{1920, 1080};

    /// How many canvas units one screen pixel spans.
    static float UnitsPerPixel();
    /// The whole screen, in canvas units.
    static Rect Visible();

private:
    void OnCreate() override;
    void FitCamera();

    Ref<Camera> m_Camera;
};

/// Keeps its object at a corner, an edge or the middle of the screen, and can stretch its widget across it.
class ScreenAnchor : public Component {
public:
    enum class Stretch { None, Width, Height, Both };

    Pivot side = Pivot::Center;
    /// In canvas units.
    Vec2 offset{0};
    Stretch stretch = Stretch::None;
    SETTINGS(Component, side, offset, stretch)

private:
    void OnStart() override { Step(); }
    void Step() override;
    Phase StepPhase() const override { return Phase::Layout; }
};
