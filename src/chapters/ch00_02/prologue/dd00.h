#pragma once
/// DD in the prologue: meeting him teaches the hero switch, and he clears the way and opens the door.

#include "chapters/common/dd_character.h"
#include "chapters/common/dd_listener.h"

class DD_Character00 : public DDCharacter {
    Mode CurrentMode() const override { return startFollow ? Mode::Free : DDCharacter::CurrentMode(); }
    void ShowStanding() override;

    void TeachSwitching();
};

class DD_AnimationStateListener00 : public DDListener {
public:
    DD_AnimationStateListener00();

private:
    static void FadeOut();
    static void ChangeScene();
};
