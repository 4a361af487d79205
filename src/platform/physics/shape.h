/// What an object takes up in the world: something solid, or a trigger that notices who is inside it.
#pragma once

#include "platform/scene/component.h"

struct Volume;

struct Bounds {
    Vec3 center{0};
    Vec3 size{0};
};

/// A shape follows its object's pose and layer, and its own settings, whenever they change. It is switched by its
/// enabled flag; one that is switched off leaves its triggers without a word, and enters them anew when it is back.
class Shape : public Component {
public:
    bool trigger = false;
    Vec3 center{0};
    /// How well it holds a rigid body: 0 is ice.
    float friction = 0.6f;
    SETTINGS(Component, trigger, center, friction)

    /// The axis-aligned box around it, in the world.
    Bounds WorldBounds() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual Volume WorldVolume() const = 0;
    /// The settings that size it, so that a change can be noticed.
    virtual Vec3 Measures() const = 0;

private:
    friend class Physics;
    std::size_t m_Slot = 0;
};

class BoxShape : public Shape {
public:
    /// Deep by default, so that content need only think of width and height.
    Vec3 size{1, 1, 12};
    SETTINGS(Shape, size)

protected:
    Volume WorldVolume() const override;
    Vec3 Measures() const override { return size; }
};

class SphereShape : public Shape {
public:
    float radius = 0.5f;
    SETTINGS(Shape, radius)

protected:
    Volume WorldVolume() const override;
    Vec3 Measures() const override { return {radius, 0, 0}; }
};

/// Lies along its object's y axis.
class CapsuleShape : public Shape {
public:
    float radius = 0.5f;
    /// From tip to tip.
    float height = 2;
    SETTINGS(Shape, radius, height)

protected:
    Volume WorldVolume() const override;
    Vec3 Measures() const override { return {radius, height, 0}; }
};
