#pragma once

#include <algorithm>

#include "heroes/character.h"
#include "heroes/jump_controller.h"
#include "platform/content/types.h"
#include "platform/physics/capsule_mover.h"
#include "platform/scene/clock.h"

/// Goes straight for the last point she was sent to and settles a little short of it, as Jamie does in either form;
/// she never looks at the joypad. A test adds the class with `Use<Types>().Add<SentFlyer>()`.
struct SentFlyer : Character {
    Vec3 order{0};
    void MoveToPoint(Vec3 pos) override { order = pos; }
    void Step() override {
        const Vec3 way = order - Position();
        if (length(way) > 0.08f) controller->Move(Normalized(way) * std::min(3 * Time::Delta(), length(way)));
    }
};
