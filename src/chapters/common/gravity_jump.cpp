#include "chapters/common/gravity_jump.h"

#include "core/ids.h"
#include "core/scene_controller.h"
#include "heroes/character.h"
#include "heroes/follow_object.h"

void GravityJumper::Throw(Vec3 velocity) {
    m_jumpVelocity = velocity;
    m_JumpCantControl = true;
    m_JumpComplete = false;
}

void GravityJumper::Throw(Character& hero, Vec3 velocity) {
    if (hero.follow && hero.follow->GetTarget()) hero.specialState = true;
    Throw(velocity);
}

bool GravityJumper::Fly(Character& hero) {
    const float dt = Time::Delta();
    hero.controller->Move(Vec3(m_jumpVelocity.x, m_jumpVelocity.y, 0) * dt);
    m_jumpVelocity.y -= hero.gravity * dt;
    // He lands only on the way down, or the frames of the take-off would end the jump.
    return m_jumpVelocity.y < 0;
}

void GravityJumper::FlyWhileGravityOn(Character& hero, Landing landing) {
    if (!useGravity || !Fly(hero)) return;
    const bool landed = landing == Landing::ByCapsule ? hero.controller->IsGrounded() : hero.CheckIsGround(false);
    if (!landed) return;
    // Just enough of a fall to keep him pressed to the ground while the gravity stays on.
    m_jumpVelocity.y = -hero.gravity * Time::Delta();
    m_JumpCantControl = false;
    m_JumpComplete = true;
}

void GravityJumper::FlyUntilLanded(Character& hero) {
    // Flown for as long as the jump is under way, so that one thrown at no speed, or that hangs still at its top,
    // still comes down.
    if (!m_JumpCantControl) return;
    const bool falling = Fly(hero);
    // Nobody else looks for ground under a hero who follows, or whom the story holds.
    const bool grounded = hero.CheckIsGround(true);
    if (!falling || !grounded) return;
    m_jumpVelocity = Vec3(0);
    m_JumpCantControl = false;
    m_JumpComplete = true;
    hero.specialState = false;
}

int CharacterJump::Jumper() const {
    return isDD ? kDD : kKyo;
}

Status CharacterJump::Tick() {
    const Ref<Character> hero = SceneController::Get().GetCharacterByID(Jumper());
    auto* jumper = hero ? dynamic_cast<GravityJumper*>(hero->aniStateListener.Get()) : nullptr;
    if (!jumper) return Status::Failure;

    if (!m_Execute) {
        Launch(*jumper);
        m_Execute = true;
    }
    if (!jumper->JumpComplete()) return Status::Running;
    m_Execute = false;
    return Status::Success;
}
