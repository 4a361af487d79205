#pragma once
/// Keeping a piece of the interface over a point of the world, as prompts, bubbles and hints do.

#include "platform/scene/maths.h"

class Object;

/// Puts the widget's object where the main camera shows `worldPoint`, at local depth 0 and then `offset` further on
/// the canvas. Without a camera it stays.
void HoverOver(Object& widget, Vec3 worldPoint, Vec2 offset = Vec2(0));
