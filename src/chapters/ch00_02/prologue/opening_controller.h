#pragma once

#include "platform/scene/component.h"

/// The opening, in which the two slide out into the sand. The camera's clip gives the cues.
class OpeningController : public Component {
public:
    void MovePerson() { m_StartMoveKyo = m_StartMoveDD = true; }
    void StopMoveKyo();
    void StopMovedd();
    /// Fades out, and goes on to the town.
    void Splash();
    METHODS(Component, MovePerson, StopMoveKyo, StopMovedd, Splash)

private:
    void OnStart() override;
    void Step() override;
    static void JumpToScene_02();

    bool m_StartMoveKyo = false;
    bool m_StartMoveDD = false;
};
