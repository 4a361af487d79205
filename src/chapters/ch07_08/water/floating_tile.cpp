/*
 * Works out a floating tile's vertical forces with down as positive, which is why Sink subtracts
 * the resultant from the velocity.
 */
#include "chapters/ch07_08/water/floating_tile.h"

Vec3 FloatingTile::GetBuoyancyForce() const {
    // Depth is negative under water. With a coefficient of 10 and a weight of 80, the forces
    // cancel at 8 units down.
    const float depth = Position().y - criticalPoint->Position().y;
    return depth <= 0 ? Vec3(0, floatCoefficient * depth, 0) : Vec3(0);
}

Vec3 FloatingTile::ResultantGravity() const {
    return {0, gravity + kyoGravity + ddGravity, 0};
}

Vec3 FloatingTile::ResultantForce() const {
    return ResultantGravity() + GetBuoyancyForce();
}

bool FloatingTile::IsUnderWater() const {
    return Position().y < criticalPoint->Position().y;
}

void FloatingTile::Sink(float dt) {
    velocity.y -= ResultantForce().y * dt;
}

void FloatingTile::LoseSpeedUnderWater() {
    if (IsUnderWater()) velocity *= 1 - lossCoefficient;
}
