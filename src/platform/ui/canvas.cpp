/*
 * Fits the canvas area into the window, whatever its shape. `UnitsPerPixel` sets the scale and
 * `Visible` derives the screen's rectangle from it. The camera refits to that rectangle on each
 * resize, while anchors read it again at every step.
 */
#include "platform/ui/canvas.h"

#include "platform/render/camera.h"
#include "platform/render/screen.h"

namespace {

// The canvas height of 1080 units spans 2 world units.
constexpr float kWorldUnitsPerUnit = 2 / Canvas::kSize.y;
constexpr int kCameraDepth = 100;

}  // namespace

float Canvas::UnitsPerPixel() {
    const Vec2 needed = kSize / Vec2(Screen::Size());
    // The larger ratio keeps the whole area in view: a 960 × 1080 window gives max(2, 1) = 2, and
    // so shows 1920 × 2160 units.
    return glm::max(needed.x, needed.y);
}

Rect Canvas::Visible() {
    return Rect::Centered({0, 0}, Vec2(Screen::Size()) * UnitsPerPixel());
}

void Canvas::OnCreate() {
    Owner().SetLocalScale(Vec3(kWorldUnitsPerUnit));
    m_Camera = Owner().GetOrAdd<Camera>();
    m_Camera->orthographic = true;
    m_Camera->layers = {"UI"};
    m_Camera->depth = kCameraDepth;
    FitCamera();
    Use<Screen>().resized.Subscribe(*this, &Canvas::FitCamera);
}

void Canvas::FitCamera() {
    m_Camera->orthographicSize = Visible().max.y * kWorldUnitsPerUnit;
}

void ScreenAnchor::Step() {
    const Rect screen = Canvas::Visible();
    const Vec2 place = screen.PointAt(Fractions(side)) + offset;
    Owner().SetPosition(Owner().GetInParents<Canvas>()->Owner().LocalToWorld({place, 0}));
    if (stretch == Stretch::None) return;
    Vec2& size = Sibling<Widget>()->size;
    if (stretch != Stretch::Height) size.x = screen.Size().x;
    if (stretch != Stretch::Width) size.y = screen.Size().y;
}
