/// The base of everything that is seen. A running drawable is drawn by each camera whose mask has its object's layer:
/// by sorting order, then from far to near, then in the order of the hierarchy.
#pragma once

#include <cstdint>

#include "platform/render/material.h"
#include "platform/scene/component.h"

class DrawList;

class Drawable : public Component {
public:
    Color tint{1, 1, 1, 1};
    int sortingOrder = 0;
    Material material;
    SETTINGS(Component, tint, sortingOrder, material)

    /// Adds its quads, from back to front, in its object's coordinates. A run without a display never calls this, so
    /// it must change nothing that logic can see.
    virtual void Draw(DrawList& list) = 0;
    /// What it is sorted by first.
    virtual std::int64_t DrawOrder() const { return sortingOrder; }
    /// Whether it covers its camera's whole view with no gap, so that what comes before it in a lower sorting order
    /// need not be drawn at all.
    virtual bool HidesWhatIsBehind() const { return false; }
};
