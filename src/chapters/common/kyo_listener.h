#pragma once

#include "chapters/common/hero_listener.h"
#include "heroes/ladder_climber.h"

/// What Kyo's animations lead to in every chapter: idles, jumps, ladders, climbing onto DD, and the sound of his
/// wheels.
class KyoListener : public HeroListener, public LadderClimber {
public:
    KyoListener();
    SETTINGS(HeroListener, climbUpCurve, climbDownCurve)

protected:
    /// The scene has metal ground, on the layer "Sound2", and his wheels are heard to roll on and off it.
    bool m_HasMetalGround = false;
    /// How far forward and up his object moves once he has climbed onto DD's head: as far as the chapter draws DD tall.
    Vec2 m_ClimbOntoHead{0.90495f, 3.089925f};

    void Step() override;

    /// How Kyo talks in the chapters where he chats: a voice for each talking animation, and back to his first idle
    /// after the plain ones. A chapter calls this before listing its own rows, which may replace these.
    void TalksAloud();

    /// The take-off is over, and he leaves the ground.
    Reaction LiftOff();
    /// His landing, heard as what he lands on: a box (the layer "Sound1"), metal ("Sound2"), or else sand.
    Reaction LandingSound();
    /// His climbing animation has brought him up there; now his object follows.
    virtual void ArriveOnHead();
    /// He has climbed or slid down a ladder, and got off.
    virtual void OnLadderFoot() {}

private:
    void StartWheels();
    void MatchWheelsToGround();
    void FinishStepDown();

    float m_RaycastTime = 0;
};
