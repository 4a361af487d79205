#pragma once
/// What Kyo's and DD's animations lead to in the finale: the things Kyo carries and throws, the helmet, the shaking
/// storage room, his farewell at DD's part, and the jumps that the story makes either of them take.

#include "chapters/common/dd_listener.h"
#include "chapters/common/gravity_jump.h"
#include "chapters/common/kyo_listener.h"

class KYO_AnimationStateListener10 : public KyoListener, public GravityJumper {
public:
    KYO_AnimationStateListener10();

    void Jump(Vec3 velocity) override;

private:
    void Step() override;

    void PickUp();
    void ThrowAway();
    void PutDown();
    /// The things he lets go of for good: the key into the strong box or onto the button, DD's part into DD. The
    /// story may have taken it from his hand already.
    void UseUpWhatHeHolds(bool putAwayThrowButton);
    void TakeKeyFromBlackboard();
    void PutOnHelmet();
    void Land();
    void StartWheels();
};

class DD_AnimationStateListener10 : public DDListener, public GravityJumper {
public:
    DD_AnimationStateListener10();

    void Jump(Vec3 velocity) override;

private:
    void Step() override;
    /// The impulse of his own jump, at the speed he had before he crouched.
    void TakeOff();
};
