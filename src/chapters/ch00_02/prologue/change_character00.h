#pragma once

#include "chapters/common/change_character.h"
#include "chapters/common/dd_character.h"
#include "chapters/common/hero.h"

/// In the prologue there is nothing to throw, the camera keeps its height, DD is always in one piece, and a switch lets
/// a scripted walk run on.
class ChangeCharacter00 : public ChangeCharacter {
    void AimCamera(const Hero& hero) override { PointCameraAt(hero); }
    void TakeOver(Hero& hero) override { MakeCurrent(hero); }
    using ChangeCharacter::Greet;
    void Greet(DDCharacter& dd) override { AwaitAnimation(dd, "DD_switchcharacter"); }
};
