#pragma once
/// Platforms that can be jumped up through and then stood on: they are solid only while someone is above them.

#include <optional>
#include <vector>

#include "platform/physics/shape.h"

class Character;

class OneWayPlatform : public Component {
public:
    std::vector<Ref<BoxShape>> colliders;
    float criticalPointY = 0;
    /// For a platform that moves: its height takes the place of `criticalPointY`.
    Ref<Object> criticalPos;
    /// Once solid, it stays so.
    bool stayOnColliders = false;
    SETTINGS(Component, colliders, criticalPointY, criticalPos, stayOnColliders)

    void SetColliders(bool enable, bool isStay);
    METHODS(Component, SetColliders)

protected:
    /// Whether it should be solid; nothing while there is nobody to watch.
    virtual std::optional<bool> IsAbove() = 0;

private:
    void Step() override;
};

/// One that watches a hero, and lets him through for as long as he is rising.
class HeroPlatform : public OneWayPlatform {
public:
    /// Otherwise it watches DD.
    bool isKyo = true;
    SETTINGS(OneWayPlatform, isKyo)

protected:
    virtual bool IsOver(Vec3 position) const = 0;

private:
    std::optional<bool> IsAbove() final;

    Ref<Character> cha;
};

class AdjustJumpPos : public HeroPlatform {
public:
    /// With both set, the hero must also be between them.
    Ref<Object> criticalLeft, criticalRight;
    SETTINGS(HeroPlatform, criticalLeft, criticalRight)

private:
    bool IsOver(Vec3 position) const override;
};

/// The whale ship's, for which being level with the critical height is enough.
class AdjustJumpPos06 : public HeroPlatform {
private:
    bool IsOver(Vec3 position) const override { return position.y >= criticalPointY; }
};

/// One that watches any object, however it is moving.
class AdjustJumpPosByObj : public OneWayPlatform {
public:
    Ref<Object> tf;
    SETTINGS(OneWayPlatform, tf)

private:
    std::optional<bool> IsAbove() override;
};
