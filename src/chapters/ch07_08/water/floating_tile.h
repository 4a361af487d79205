#pragma once
/// A tile that floats: its own weight and the weight of the heroes on it pull it down, and below the water line the
/// water pushes it up in proportion to its depth, so it settles where the two balance and bobs when someone steps on.
/// The river's tiles and the sky bridge's floating tiles are both of this kind.

#include "platform/scene/component.h"

class FloatingTile : public Component {
public:
    /// How hard the water pushes per unit of depth below the water line.
    float floatCoefficient = 10;
    /// The share of its speed that it loses each frame below the water line.
    float lossCoefficient = 0.01f;
    /// The water line.
    Ref<Object> criticalPoint;
    /// Its own downward pull.
    float gravity = 80;
    SETTINGS(Component, floatCoefficient, lossCoefficient, criticalPoint, gravity)

    Vec3 velocity{0};
    /// The heroes standing on it add their weight.
    float kyoGravity = 0;
    float ddGravity = 0;

    /// Upwards below the water line, as a negative pull; nothing above it.
    Vec3 GetBuoyancyForce() const;
    /// Its weight and its riders', pointing down in the positive sense.
    Vec3 ResultantGravity() const;
    Vec3 ResultantForce() const;
    void AddVelocity(Vec3 force) { velocity += force; }
    bool IsUnderWater() const;
    /// Nobody stands on it.
    bool IsUnloaded() const { return kyoGravity + ddGravity == 0; }

protected:
    /// One frame of the pull and the push on its vertical speed.
    void Sink(float dt);
    /// Water is thick: once per frame, whatever the frame's length.
    void LoseSpeedUnderWater();
};
