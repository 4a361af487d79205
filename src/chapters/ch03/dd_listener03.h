#pragma once

#include "chapters/common/carried_items.h"
#include "chapters/common/dd_listener.h"
#include "platform/scene/routine.h"

/// DD's animations in the lab and beyond: what he carries in his arms, the card he reads, the scan, the lift's call
/// button, the conveyor plate's handle, the lab's end, and the coat, the hat and the turtle in the villa.
class DD_AnimationStateListener03 : public DDListener {
public:
    DD_AnimationStateListener03();

    /// Hides the card's close button once the card has been put away.
    Routine CloseCardUI();

    /// What DD can pick up in chapter 03, held in his arms.
    static const CarriedItems& Items();

private:
    void PickUpCard();
    void PutDownCard();
    void PutDown();
    void RideTurtle();
    void JumpOntoTurtle();
};
