/*
 * Turns four numbers into the two corners of a rectangle: [10, 20, 30, 40] gives min (10, 20) and
 * max (40, 60).
 */
#include "platform/render/rect.h"

#include "platform/content/data.h"

void Read(const Data& data, Rect& rect, Object*) {
    const std::span<const Data> numbers = data.Items();
    if (numbers.size() != 4) data.Fail("expected [left, bottom, width, height]");
    rect.min = {numbers[0].Float(), numbers[1].Float()};
    rect.max = rect.min + glm::vec2(numbers[2].Float(), numbers[3].Float());
}
