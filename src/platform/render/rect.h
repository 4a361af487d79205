/// An upright rectangle, y up.
#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>

class Data;
class Object;

struct Rect {
    glm::vec2 min{0};
    glm::vec2 max{0};

    static Rect Centered(glm::vec2 centre, glm::vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }
    /// From (0, 0) to (1, 1): all of a picture, or of the screen.
    static Rect Unit() { return {{0, 0}, {1, 1}}; }

    glm::vec2 Size() const { return max - min; }
    glm::vec2 Centre() const { return (min + max) / 2.f; }
    bool Empty() const { return !(min.x < max.x && min.y < max.y); }
    bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }

    /// The point at fractions of the width and the height, and the reverse.
    glm::vec2 PointAt(glm::vec2 fraction) const { return min + fraction * Size(); }
    glm::vec2 FractionAt(glm::vec2 point) const { return (point - min) / Size(); }

    Rect Moved(glm::vec2 offset) const { return {min + offset, max + offset}; }
    Rect Scaled(glm::vec2 factor) const { return {min * factor, max * factor}; }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).Empty(); }

    bool operator==(const Rect&) const = default;
};

/// `[left, bottom, width, height]`.
void Read(const Data& data, Rect& rect, Object* scope = nullptr);
