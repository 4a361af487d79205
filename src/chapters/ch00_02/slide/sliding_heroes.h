#pragma once
/// Kyo and DD on the slope. They run by themselves, and their listeners choose every animation.

#include "chapters/common/body_turn.h"
#include "heroes/character.h"
#include "heroes/jump_controller.h"
#include "platform/scene/curve.h"

class SlidingHero : public Character {
public:
    /// The speed that a spurt adds, over seconds. The spurt ends with the curve.
    Curve velocityCurve;
    SETTINGS(Character, velocityCurve)

    void SpeedUp(bool start);
    /// Turns him over some seconds. He no longer leans with the slope, until `lockRotation` is cleared.
    void RotateBody(Vec3 to, float time) { m_Turn.Start(*this, to, time); }

protected:
    explicit SlidingHero(const char* ownPlatforms) : m_OwnPlatforms(ownPlatforms) {}

private:
    void OnCreate() override;
    void Step() override;
    void Spurt();

    const char* m_OwnPlatforms;

    bool m_SpeedUp = false;
    float m_CurSpeedUpTime = 0;
    float m_SpeedUpDuration = 0;

    BodyTurn m_Turn;
};

class KYO_Character02_01 : public SlidingHero {
public:
    KYO_Character02_01() : SlidingHero("Platform") {}
};

class DD_Character02_01 : public SlidingHero {
public:
    DD_Character02_01() : SlidingHero("Platform2") {}
};
