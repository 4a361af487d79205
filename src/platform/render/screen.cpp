/*
 * Keeps the screen's size and draws the cameras, either into a painter in memory or, in the Draw
 * phase, onto the current display.
 */
#include "platform/render/screen.h"

#include "platform/render/camera.h"
#include "platform/render/painter.h"

void Screen::Resize(glm::ivec2 size) {
    Screen& screen = Use<Screen>();
    size = glm::max(size, 1);
    // The exchange returns the old size, so the signal goes out only on a change, with the new
    // size already stored.
    if (std::exchange(screen.m_Size, size) != size) screen.resized.Emit();
}

Image Screen::Capture() {
    Painter painter(Size());
    Paint(painter);
    return painter.Read();
}

void Screen::Paint(Painter& painter) {
    painter.BeginFrame();
    for (const Ref<Camera>& camera : Camera::All()) camera->Paint(painter, camera->PixelRect());
}

void Screen::Run(Phase phase) {
    if (phase != Phase::Draw || !display || SceneIsOver()) return;
    Paint(*display);
    display->EndFrame();
}
