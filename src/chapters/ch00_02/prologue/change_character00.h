#pragma once

#include "chapters/common/change_character.h"
#include "chapters/common/hero.h"

/// In the prologue there is nothing to throw, and a switch lets a scripted walk run on.
class ChangeCharacter00 : public ChangeCharacter {
    void TakeOver(Hero& hero) override { MakeCurrent(hero); }
};
