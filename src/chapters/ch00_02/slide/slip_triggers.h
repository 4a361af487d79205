#pragma once
/// The slope is a script: each hero carries a volume, and acts on the scene triggers that it passes through.

#include "platform/scene/component.h"

class SlidingHero;

/// The slope's triggers, in the order they are met.
namespace Slope {
inline constexpr int kKyoHops = 3, kDDHops = 4;
inline constexpr int kShowUp = 1, kJudgeUp = 2, kKyoLeaps = 11, kKyoTrips = 12, kDDLeaps = 21, kDDTrips = 22;
inline constexpr int kShowDown = 5, kJudgeDown = 6, kDDHurries = 9, kDDDucks = 25, kKyoSnagged = 15, kDDGetsUp = 26;
inline constexpr int kShowLeft = 7, kJudgeLeft = 8, kKyoTumbles = 14, kKyoFlips = 13, kDDTumbles = 24, kDDFlips = 23;
inline constexpr int kKyoRolls = 16, kDDDives = 27, kCameraStops = 10, kClosingShot = 28;
}  // namespace Slope

class SlipTrigger : public Component {
protected:
    /// Returns whether that trigger is spent.
    virtual bool Pass(int triggerID) = 0;

    Ref<SlidingHero> m_Cha;

private:
    void OnStart() override;
    void OnTriggerEnter(Shape& other) override;
};

class KYO_Slip_Trigger : public SlipTrigger {
private:
    bool Pass(int triggerID) override;
    /// For the triggers that are never spent.
    void Cue(int triggerID);
    void CurlUp();
};

class DD_Slip_Trigger : public SlipTrigger {
private:
    bool Pass(int triggerID) override;
    void CutToClosingShot();
    Routine DDAnimation();
};
