#pragma once
/// What Kyo's animations lead to in the snow: his footfalls on snow and metal, picking up Jamie and the things that
/// burn, throwing them into the fire, hiding on the sleigh, and his fright when DD collapses.

#include "chapters/common/kyo_listener.h"

class KYO_Character09;

class KYO_AnimationStateListener09 : public KyoListener {
public:
    KYO_AnimationStateListener09();

private:
    void OnCreate() override;

    /// What his wheels are heard to roll on.
    Reaction Footsteps();
    Reaction ThenSnowIdle();

    void PickUp();
    void Throw();
    /// Jamie, asleep with cold, in his right hand.
    void HoldJamie();

    Ref<KYO_Character09> m_Kyo;
};
