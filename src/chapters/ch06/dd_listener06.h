#pragma once
/// What DD's animations lead to aboard the ship: his sounds, the door bar he tears off, the kitchen things he
/// carries, and the steel bridge, whose taking wakes the magnet bot.

#include "chapters/common/dd_listener.h"

class DD_Character06;

class DD_AnimationStateListener06 : public DDListener {
public:
    DD_AnimationStateListener06();

private:
    DD_Character06& DD() const;
    void PickUp();
    void PutDown();
    void ThrowDoorBar();
    void TearOffDoorBar();
    void TakeCactus();
    void WalkSound();
    /// The bridge's ends and the gap it spans, as whether it lies across it says.
    void ShowBridge(bool laid);
    void LayAcrossTheGap(Object& bridge);
};
