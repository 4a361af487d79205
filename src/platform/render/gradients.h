/// The soft shapes that glows, particles and camera effects are made of. They are white, and made once for a run.
#pragma once

#include <memory>

#include "platform/scene/service.h"

class Image;

struct Gradients : Service {
    /// Solid in the middle, and clear at the rim.
    std::shared_ptr<const Image> spot;
    /// Clear in the middle, and solid in the corners.
    std::shared_ptr<const Image> corners;

    Gradients();
};
