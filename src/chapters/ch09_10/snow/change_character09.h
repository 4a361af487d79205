#pragma once

#include "chapters/common/change_character.h"

/// The snow's hero switch is the usual one: nothing in the chapter holds a hero in place across a switch.
class ChangeCharacter09 : public ChangeCharacter {};
