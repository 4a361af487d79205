#pragma once

#include "chapters/common/hero_listener.h"
#include "heroes/scripted_jumper.h"

/// What DD's animations lead to in every chapter: idles, jumps, lifting Kyo, and his footfalls. It also flies him
/// through the leaps that the story asks for.
class DDListener : public HeroListener, public ScriptedJumper {
public:
    DDListener();

    /// Leaps to the right, and comes down at `m_LeapFloor`.
    void Jump() override;
    /// Leaps to a point on the right. One that is too high is reported, and he gets there anyway.
    void JumpToTarget(Vec3 target, const std::string& seesawChangeState) override;
    bool CompleteJump() const override { return m_CompleteJump; }

protected:
    /// Of a leap without a target: how fast he goes, and the height at which it ends.
    float m_LeapSpeed = 8;
    float m_LeapFloor = 0;

    void Step() override;

    /// He cannot walk while he takes off, unless it is for a leap.
    Reaction Crouch();
    virtual void OnLeapLanded() {}

private:
    void LiftOff();
    void StartLeap(float speedX, Vec2 target);
    float LeapGravity() const;

    Vec2 m_Velocity{0};
    Vec2 m_Target{0};
    /// A leap has been asked for; he is in the air; he has landed.
    bool m_CantControlJump = false;
    bool m_StartJump = false;
    bool m_CompleteJump = false;
};
