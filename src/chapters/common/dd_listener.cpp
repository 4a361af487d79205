/*
 * Ties DD's animations to what they set off, and flies the leaps of the story. Jumps and leaps
 * share the crouch, and `m_CantControlJump` tells `LiftOff` which one it is ending: a jump is
 * handed to the character, a leap to `Step`. `Step` then moves the capsule itself each frame until
 * he has landed, and only then does `CompleteJump` turn true.
 */
#include "chapters/common/dd_listener.h"

#include <cmath>

#include "chapters/common/dd_character.h"
#include "core/ids.h"

namespace {

/// A leap is heavier than a jump.
constexpr float kExtraLeapGravity = 30;
/// The x of a leap's target when it has none.
constexpr float kNoTarget = 1000;
/// A capsule comes to rest up to this far above the ground, and so never quite gets down to it.
constexpr float kRestingGap = 0.005f;

}  // namespace

DDListener::DDListener() {
    OnAnimationStart({
        {{"DD_jump1_1", "DD_jump1_1_body"}, Crouch(), SoundHere("DD_jump1_1")},
        {{"DD_jump1_3", "DD_jump1_3_body"}, SoundHere("DD_jump1_3"), KickUpDust()},
        {"DD_interactwithkyo", SoundHere("DD_handup")},
        {"DD_talk_body", [this] { m_Cha->lockBody = true; }},
    });
    OnAnimationComplete({
        {"DD_stay", NextIdle()},
        {"DD_jump1_1", [this] { LiftOff(); }, [this] { ChangeToState(m_Cha->jumpState2, Track()); }},
        {"DD_jump1_1_body", [this] { LiftOff(); }, Then("DD_jump1_2_body"),
         [this] { ChangeToState("DD_jump1_2_feet", 1); }},
        {"DD_switchcharacter", TakeControl()},
        {{"DD_interactwithkyo", "DD_interactwithkyo2"}, ResumeChoosing()},
        {"DD_talk_body", [this] { m_Cha->lockBody = false; }},
    });
    OnAnimationEnd({
        {"DD_jump1_3", FinishJump(), ThenRandomIdle()},
        {"DD_jump1_3_body", FinishJump(), Then("DD_stay_body")},
    });
    OnEvent({
        {"A_DD_interact", Plays(kKyo, "KYO_interactwithdd")},
        {"S_DD_walk", SoundHere("DD_move")},
    });
}

Reaction DDListener::Crouch() {
    return [this] {
        if (!m_CantControlJump) m_Cha->canMoveWhenPrepareJump = false;
    };
}

void DDListener::LiftOff() {
    if (m_CantControlJump) {
        m_StartJump = true;
    } else {
        m_Cha->jump = true;
        // `StartJump` zeroed his speed for the crouch, so it is restored here from what was
        // stored.
        m_Cha->velocity.x = Sibling<DDCharacter>()->GetPrepareJumpSpeed();
    }
    // Needed for both kinds: until the take-off counts as finished, `Hero::ChooseAnimation` treats
    // any other animation as an interruption.
    m_Cha->SetFinishJumpState1(true);
}

float DDListener::LeapGravity() const {
    // `JumpToTarget` plans with this value and `Step` flies with it, so both must go on using the
    // same one.
    return m_Cha->gravity + kExtraLeapGravity;
}

void DDListener::Jump() {
    // With this x the sideways test in `Step` stays out of play while he is left of it, so the
    // height alone ends the leap.
    StartLeap(m_LeapSpeed, {kNoTarget, m_LeapFloor});
}

void DDListener::JumpToTarget(Vec3 target, const std::string& /*seesawChangeState*/) {
    const Vec3 distance = target - Position();
    const float up = m_Cha->jumpSpeed;
    // The square of his vertical speed at the target's height. With a jump speed of 10, a leap
    // gravity of 50 and a target 0.75 up, it is 100 - 75 = 25. A negative value means that the top
    // of the leap is below the target.
    const float landingSpeedSquared = up * up - 2 * LeapGravity() * distance.y;
    if (landingSpeedSquared < 0) ReportFault("DD cannot leap {} up", distance.y);

    // Adding the root picks the later crossing, on the way down: (10 + 5) / 50 = 0.3 seconds, so a
    // target 3 to the right needs a speed of 10. For a target out of reach the root is 0, which
    // leaves the time to the top.
    const float flightTime = (up + std::sqrt(glm::max(landingSpeedSquared, 0.0f))) / LeapGravity();
    StartLeap(distance.x / flightTime, target);
}

void DDListener::StartLeap(float speedX, Vec2 target) {
    m_Velocity = {speedX, m_Cha->jumpSpeed};
    m_Target = target;
    m_CompleteJump = false;
    // Set before the animation changes, because `Crouch` reads it when that animation starts.
    m_CantControlJump = true;
    ChangeToState("DD_jump1_1");
}

void DDListener::Step() {
    if (!m_StartJump) return;
    m_Velocity.y -= LeapGravity() * Time::Delta();
    m_Cha->controller->Move(Vec3(m_Velocity * Time::Delta(), 0));
    // On the way up he may well be below where he is to land.
    const bool down = m_Velocity.y <= 0 && Position().y <= m_Target.y + kRestingGap;
    // Reaching the target's x ends the leap as surely as coming down does, so a target to his left
    // would end it on the first frame.
    if (Position().x < m_Target.x && !down) return;

    // Puts right what the last frame's step missed or overshot. Without a target he stays where he
    // came down.
    if (m_Target.x != kNoTarget) Owner().SetPosition({m_Target, Position().z});
    // The hook runs before the flags are settled, so a leap started inside it would be marked
    // complete at once.
    OnLeapLanded();
    m_CompleteJump = true;
    m_StartJump = m_CantControlJump = false;
}
