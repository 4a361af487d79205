#pragma once
/// The stride of the engineer and of the laboratory's robot arm when the story walks them to a point.

#include "platform/scene/object.h"

/// One frame of the walk: a step along x at `speed`, and another as far straight toward the target. A step that would
/// pass the target in x stops on it, so that a fast walker does not stride to and fro about it for ever. Returns
/// whether the walker was already there, within 0.02 in x.
bool StepTowards(Object& walker, Vec3 target, float speed);
