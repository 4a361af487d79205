#pragma once

#include <vector>

#include "platform/scene/ref.h"

class ClickArea;

/// Watches for what must never happen, whatever the player does: a position that is not finite, a hero below the
/// world, or two minutes in which nothing can be done. Each is a `PlayFailure`.
class Inspector {
public:
    /// To be called after every frame.
    void Watch();

private:
    void CountHelplessness();

    int m_HelplessFrames = 0;
    /// What was there to touch while the hero was free.
    std::vector<Ref<ClickArea>> m_Furniture;
};
