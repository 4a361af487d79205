/*
 * Each late step projects two opposite corners through the main camera and stores them as screen
 * fractions in `camera`'s viewport.
 */
#include "platform/render/monitor.h"

#include "platform/render/camera.h"
#include "platform/render/screen.h"

void Monitor::LateStep() {
    if (!camera->IsRunning()) return;
    const auto corner = [&](Vec2 offset) {
        return Vec2(Camera::Main()->WorldToScreen(Position() + Vec3(offset, 0))) / Vec2(Screen::Size());
    };
    camera->viewport = {corner(-size / 2.f), corner(size / 2.f)};
}
