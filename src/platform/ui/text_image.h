#pragma once
/// Turns a laid-out text into pixels.

#include "platform/render/font.h"
#include "platform/render/image.h"
#include "platform/scene/maths.h"
#include "platform/ui/text_layout.h"

struct TextInk {
    Typeface typeface;
    float pixelsPerUnit = 1;
    /// Characters from this index on are left out.
    int limit = 0;
    float outline = 0;
    Color outlineColor{0};

    /// The clear pixels around the text, for its outline and for strokes that overhang.
    int Margin() const;
};

/// White letters, to be tinted when they are drawn.
Image RasterizeText(const TextLayout& layout, const TextInk& ink);
