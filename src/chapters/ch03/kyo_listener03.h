#pragma once

#include "chapters/common/carried_items.h"
#include "chapters/common/kyo_listener.h"
#include "platform/scene/routine.h"

/// Kyo's animations in the lab and beyond: what he picks up and reads, the buttons he presses, the scan that lets
/// the heroes on, the lab's end and the climb out of the tube, the bear, and the turtle he rides away on.
class KYO_AnimationStateListener03 : public KyoListener {
public:
    KYO_AnimationStateListener03();

    /// Hides the card's close button once the card has been put away.
    Routine CloseCardUI();
    /// Rolls the reading panel at `path` back to its top, and hides it, once it has folded away.
    Routine CloseLecture(std::string path);

    /// What Kyo can pick up in chapter 03, and where each thing goes when he puts it down.
    static const CarriedItems& Items();

private:
    void PutDown();
    void LandingSound();
    void PressButtons();
    void ChooseLiftRide();
    void AfterPickUp();
    void GiveBearToDD();
    void TakeHeadFromDD();
    void DropJamiesParts();
    void StartRollingOffTheTube();
    void SitOnTurtle();
    void LightTheLabsEnd();
};
