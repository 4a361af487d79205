/// What the player looks at: a window, or with no display just a size. Screen points are pixels from its bottom left.
#pragma once

#include "platform/render/image.h"
#include "platform/scene/maths.h"
#include "platform/scene/service.h"
#include "platform/scene/signal.h"

class Painter;

class Screen : public Service {
public:
    /// Who draws the coming frame; nobody in a run without a display, or for a frame that the window skips.
    Painter* display = nullptr;
    Signal<> resized;

    static glm::ivec2 Size() { return Use<Screen>().m_Size; }
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }
    static void Resize(glm::ivec2 size);

    /// What every camera sees now, drawn in memory.
    static Image Capture();
    /// Draws every camera.
    static void Paint(Painter& painter);

    void Run(Phase phase) override;

private:
    glm::ivec2 m_Size{1920, 1080};
};
