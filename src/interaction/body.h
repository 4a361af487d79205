#pragma once
/// Telling who has touched a volume. A robot is known by its body volume: a shape on an object named "Collider",
/// on or below its skeleton. Its capsule, and whatever it carries, count as mere objects.

#include "platform/scene/ref.h"

class Character;
class Shape;
class SkeletonAnimation;

/// Whose body volume a shape is. It is false for any other shape.
struct Body {
    Ref<SkeletonAnimation> skeleton;
    /// Empty for a robot that is not a hero.
    Ref<Character> hero;
    /// The skeleton's object id.
    int id = 0;

    explicit operator bool() const { return bool(skeleton); }
    bool IsHero(int heroID) const { return hero && id == heroID; }
};

Body BodyOf(const Shape& shape);

/// The id of the scene trigger on the shape's own object, such as `kKyoBodyTrigger`; 0 if it has none.
int TriggerIDOf(const Shape& shape);

/// Whether the shape is the body volume of Kyo or of DD, the two robots whom passers-by and props react to.
bool IsKyoOrDDBody(const Shape& shape);
