#pragma once
/// Heroes riding a moving prop: a tile that slides or falls, a lift, a jet. While they ride they are its children, so
/// whatever moves it carries them along, and they keep still in it.

#include "chapters/common/conditions.h"

class Object;

/// Puts the hero, or both with `Either`, on the prop where they stand now, and stops their own moving.
void Board(Object& prop, Who who = Who::Either);
/// Lets them off where they are, back under "Instances", moving by themselves again.
void Alight(Who who = Who::Either);
