/*
 * Moves the robot to his target and picks his animations by whether he has the mop, and lets the
 * mop fall from the tree. Events inside his animations hide the mop's scene object on pickup and
 * bring it back when he lets go. The mop is found by its trigger ID each time, so the robot and
 * the catch share it without holding references.
 */
#include "chapters/ch07_08/street/mopping_bot.h"

#include <cmath>

#include "chapters/ch07_08/city/city_ids.h"
#include "chapters/common/carrying.h"
#include "core/scene_controller.h"
#include "platform/audio/audio.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/shape.h"
#include "platform/skeleton/skeleton.h"

using namespace City;

namespace {

constexpr int kBlockSection = 7;
constexpr float kThrowMop = 130;
constexpr float kArrived = 0.05f;

}  // namespace

MoppingBotAnimationStateListener::MoppingBotAnimationStateListener() {
    OnAnimationStart({
        {{"talk", "talk_without"}, InTheBlock("CleaningBotTalkWithoutObj")},
        {"return_object", InTheBlock("CleaningBotTakeMop")},
        {"walk_hit", InTheBlock("CleaningBotHit")},
    });
    // hasMop turns true when "return_object" ends, not when it starts, so until then he still
    // idles and talks as one without a mop.
    OnAnimationComplete({
        {{"stay", "stay2", "stay_without", "talk", "talk_without"}, [this] { RandomState(); }},
        {"return_object", [this] { hasMop = true; }},
        {"pushbutton2", Plays(Block::kRoom2, "open")},
    });
    OnEvent({
        {"A_Cleaningbot_disappear", [this] { LetGoOfMop(); }},
        {"A_Cleaningbot_pickup", [] { ItemOfTrigger(Block::kMop)->SetActive(false); }},
        {"S_Cleaningbot_walk", InTheBlock("CleaningBotWalk")},
    });
}

void MoppingBotAnimationStateListener::OnStart() {
    WeightedIdleListener::OnStart();
    m_Animation->flipX = true;
}

std::string MoppingBotAnimationStateListener::GetIdleState() const {
    return hasMop ? RandomIdleState() : "stay_without";
}

void MoppingBotAnimationStateListener::RandomState() {
    ChangeToState(GetIdleState(), 0, true);
}

// The section is compared when the animation plays, not when the reaction is built. The name is
// kept as a bare pointer, so pass a string literal.
Reaction MoppingBotAnimationStateListener::InTheBlock(const char* sound) {
    return [=, this] {
        if (SceneController::Get().soundSection == kBlockSection) Audio::Play(sound, Position());
    };
}

// Puts the mop at the hand's place in the world and throws it the way he faces. The body must stop
// being kinematic before the push, as a kinematic body ignores forces.
void MoppingBotAnimationStateListener::LetGoOfMop() {
    const Vec3 hand = m_Animation->BoneInWorld("bone21");
    Object& mop = *ItemOfTrigger(Block::kMop);
    mop.SetActive(true);
    mop.SetPosition({hand.x, hand.y, -0.1f});
    RigidBody& body = *mop.Get<RigidBody>();
    body.kinematic = false;
    body.AddForce({m_Animation->flipX ? kThrowMop : -kThrowMop, 0, 0});
}

void MoppingBotAnimationStateListener::Step() {
    if (!CheckMoving() || !targetPos) return;
    const float dx = targetPos->Position().x - Position().x;
    m_Animation->flipX = dx > 0;
    std::string next;
    // At x = 10 with the target at 10.03 the gap is below 0.05, so he stops; from 9 he would take
    // another step to the right.
    if (std::abs(dx) < kArrived) {
        StopMove();
        next = GetIdleState();
    } else {
        Owner().Translate({(dx > 0 ? 1 : -1) * walkSpeed * Time::Delta(), 0, 0});
        next = "walk";
    }
    ChangeToState(next, 0, true);
}

// Reacts to an object named "Ball", and just while the mop is active in the scene. Switching its
// own object off at the end makes the drop happen once, and both ball fields close with it.
void MopDrop::OnCollision(const Collision& collision) {
    if (collision.other.Owner().Name() != "Ball") return;
    const Ref<Object> mop = ItemOfTrigger(Block::kMop);
    if (!mop || !mop->IsActiveInScene()) return;
    RigidBody& body = *mop->Get<RigidBody>();
    body.kinematic = false;
    body.AddTorque(Vec3(0, 0, 1) * speed);
    SceneController::Get().SetInteractiveFieldByID(Block::kBall, false);
    SceneController::Get().SetInteractiveFieldByID(Block::kCastBall, false);
    Owner().SetActive(false);
}
