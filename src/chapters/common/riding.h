#pragma once
/// Heroes riding a moving prop: a tile that slides or falls, a lift, a jet. While they ride they are its children, so
/// whatever moves it carries them along, and they keep still in it.

#include "chapters/common/conditions.h"

class Object;

/// Who rides: one hero, or both with `Either`. Riders held still stop moving by themselves until they alight; on a
/// lift they may walk about on it.
struct Ride {
    Who who = Who::Either;
    bool holdsStill = true;
};

/// Puts the riders on the prop where they stand now.
void Board(Object& prop, Ride ride = {});
/// Lets them off where they are, back under "Instances".
void Alight(Ride ride = {});
