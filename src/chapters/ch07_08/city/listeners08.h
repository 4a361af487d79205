#pragma once
/// What Kyo's and DD's animations lead to in the city: carrying the street's small things, the kitchen card, riding
/// up the block on DD's head, and the jumps that the story makes them take.

#include "chapters/common/carried_items.h"
#include "chapters/common/dd_listener.h"
#include "chapters/common/gravity_jump.h"
#include "chapters/common/kyo_listener.h"

class DD_Character08;
class KYO_Character08;

/// What Kyo picks up in the city, and how he holds it.
const CarriedItems& KyoItems08();

class KYO_AnimationStateListener08 : public KyoListener, public GravityJumper {
public:
    KYO_AnimationStateListener08();

    void Jump(Vec3 velocity) override;

private:
    void Step() override;

    KYO_Character08& Kyo() const;
    /// Whether he carries one of these, named by their triggers.
    bool Carries(std::initializer_list<int> items) const;
    void TakeIceCream();
    /// Up and along, with whatever lift the air blower gives it.
    void ThrowBall();
    /// Lets go of the kitchen card that he steered from the console, so that DD may use it.
    void GiveBackKitchenCard();
    void StartWheels();
    void Land();
};

class DD_AnimationStateListener08 : public DDListener, public GravityJumper {
public:
    DD_AnimationStateListener08();

    void Jump(Vec3 velocity) override;

private:
    void Step() override;

    DD_Character08& DD() const;
    /// The take-off gives him the speed he had before he crouched, unless the story throws him.
    void LiftOff();
    void GiveBackKitchenCard();
    /// Moves him to where his bone "DD" is at the end of a stage's leap, and lets him stand there.
    Reaction LandOnStage(const char* stay);
};
