#pragma once
/// From objects as they were authored to plain ones, with no `use`, `include`, `each` or `override` left.
/// `depth` is how far inside other objects they lie.

#include "platform/content/data.h"

Data ResolveObject(const Data& authored, int depth = 0);
/// A faulty item is reported and left out.
Data ResolveList(const Data& authored, int depth = 0);
