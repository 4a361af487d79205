/*
 * Carries a world point through the main camera to the screen, and from there onto the plane of
 * the widget's own camera.
 */
#include "interaction/hover.h"

#include "platform/render/camera.h"

void HoverOver(Object& widget, Vec3 worldPoint, Vec2 offset) {
    const Ref<Camera> world = Camera::Main();
    const Ref<Camera> ui = Camera::ForLayer(widget.layer);
    if (!world || !ui) return;
    widget.SetPosition(ui->ScreenToPlane(world->WorldToScreen(worldPoint), 0));
    widget.SetLocalPosition({Vec2(widget.LocalPosition()) + offset, 0});
}
