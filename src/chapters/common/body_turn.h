#pragma once
/// A hero turned by the story over a moment, such as upright out of a lean on a slope. From the start of the turn he
/// no longer leans with the ground, until whoever turned him clears `lockRotation`.

#include "heroes/character.h"

class BodyTurn {
public:
    void Start(Character& hero, Vec3 to, float seconds);
    /// One frame of the turn, if one is under way. The hero calls it each frame after his own step.
    void Step(Character& hero);

private:
    bool m_Turning = false;
    float m_Elapsed = 0;
    float m_Duration = 0;
    Vec3 m_From{0}, m_To{0};
};
