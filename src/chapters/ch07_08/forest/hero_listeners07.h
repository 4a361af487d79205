#pragma once
/// What Kyo's and DD's animations lead to outdoors: the chapter's sounds, the cliff, the reach for Jamie, and
/// taking the seed, the faucet tube, the pipe, the leaf and the river's tiles into their hands and letting go of
/// them. Both heroes can also be made to jump by the story while the lifter rises.

#include "chapters/common/dd_listener.h"
#include "chapters/common/gravity_jump.h"
#include "chapters/common/kyo_listener.h"

class DD_Character07;
class KYO_Character07;

class KYO_AnimationStateListener07 : public KyoListener, public GravityJumper {
public:
    KYO_AnimationStateListener07();

    /// Straight up, at his jumping speed; nothing is shown for it.
    void Jump(Vec3 velocity) override;
    void Jump();

private:
    void Step() override;
    void ArriveOnHead() override;

    KYO_Character07& Kyo() const;
    void SoundLanding();
    void TurnFromBorder();
    /// The end of a long animation that has carried his bones away: his object goes to where they are.
    void SnapToBone();
    void OnPickUp();
    void OnPutDown();
    void OnThrow();
    /// The pipe in his hand goes into the machine's link that the story has chosen.
    void PlugInPipe(Object& pipe);
};

class DD_AnimationStateListener07 : public DDListener, public GravityJumper {
public:
    DD_AnimationStateListener07();

    /// Straight up, at his jumping speed, flown only while the lifter has the story's gravity on.
    void Jump(Vec3 velocity) override;
    /// The jump that the story asks of him here.
    void Jump() override;

private:
    void Step() override;

    DD_Character07& DD() const;
    void OnPickUp();
    void OnPutDown();
};

/// DD jumps on the lifter as it rises, and the tree waits until he has landed.
class CharacterJump07 : public CharacterJump {
protected:
    int Jumper() const override;
    void Launch(GravityJumper& jumper) override;
};
