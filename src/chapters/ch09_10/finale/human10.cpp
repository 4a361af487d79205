/*
 * Moves human Jamie along the ground, lets her trail a target and hop at marked places, and ties
 * her animations to sounds and follow-ups. Orders arrive through MoveToPoint, which only sets a
 * horizontal velocity; her step applies it, adds gravity and decides when she has arrived. A hop
 * sets m_Jumping, which shuts out move orders until the landing animation completes and the
 * listener calls Landing. HumanFollow and the nodes at the end work through these same entry
 * points.
 */
#include "chapters/ch09_10/finale/human10.h"

#include <cmath>

#include "core/scene_controller.h"
#include "interaction/body.h"
#include "platform/physics/capsule_mover.h"
#include "platform/scene/clock.h"

namespace {

/// A move order this close in x is a stop.
constexpr float kStopOrder = 0.05f;
/// She has arrived this close to where she was sent.
constexpr float kArrived = 0.1f;
constexpr const char* kStand = "stay_tired";
constexpr const char* kLandingJump = "jump_tired_start3";

}  // namespace

Ref<Human_Character10> Human_Character10::Get() {
    return SceneController::Get().GetCharacterByID(kHumanJamie).As<Human_Character10>();
}

void Human_Character10::OnCreate() {
    Character::OnCreate();
    mask = {"Floor", "Platform3", "Head"};
}

// From x 10, an order to x 7 gives a distance of -3, so she walks left and is flipped; an order to
// x 10.03 stops her. Orders during a hop are dropped, not kept for later.
void Human_Character10::MoveToPoint(Vec3 pos) {
    if (m_Jumping) return;
    m_Target = pos;
    m_Distance = pos.x - Position().x;
    if (std::abs(m_Distance) < kStopOrder) {
        velocity.x = 0;
        return;
    }
    velocity.x = walkSpeed * (m_Distance < 0 ? -1.0f : 1.0f);
    ani->flipX = velocity.x < 0;
}

void Human_Character10::Jump(Vec3 speed) {
    m_Jumping = true;
    velocity = speed;
    ani->flipX = speed.x < 0;
    Show(jumpState1, false);
}

// The velocity set earlier is applied first, and the rest of the step prepares the next frame.
void Human_Character10::Step() {
    const float dt = Time::Delta();
    controller->Move(Vec3(velocity.x, velocity.y, 0) * dt);
    if (m_Jumping) return FlyJump();

    // On the ground the fall speed restarts at one frame's worth of gravity, so it does not build
    // up while she walks, yet still presses her down.
    velocity.y = isGrounded ? -gravity * dt : velocity.y - gravity * dt;
    m_Distance = m_Target.x - Position().x;
    // She stands without an order, on arrival, or when the controller reports no sideways
    // movement, as against a wall. Clearing velocity.x ends the order, so walking on takes a new
    // MoveToPoint.
    const bool stands = velocity.x == 0 || std::abs(m_Distance) < kArrived || controller->Velocity().x == 0;
    if (stands) velocity.x = 0;
    if (!dontChangeState) Show(stands ? kStand : walkState);
}

void Human_Character10::FlyJump() {
    // Down already: her landing plays out, and her listener lets her walk again once it has.
    if (aniStateListener->curState == kLandingJump) return;
    velocity.y -= gravity * Time::Delta();
    // On take-off she may still touch the ground, so only a falling Jamie can land. Landing also
    // drops her sideways speed, so she does not slide through the animation.
    if (velocity.y >= 0 || !CheckIsGround(false)) return;
    velocity = {0, -gravity * Time::Delta(), 0};
    Show(kLandingJump, false);
}

void Human_Character10::Show(std::string_view animation, bool loop) {
    aniStateListener->ChangeToState(animation, 0, loop);
}

// The stopping distance is drawn anew for each walk and, with the default settings, lies below the
// distance that started it: a follow distance of 3 gives 1 to 1.5.
void HumanFollow::StartFollow() {
    m_StartFollow = true;
    m_StopDistance = Random::Range(stopDistanceMin, std::min(m_FollowDistance, stopDistanceMax));
}

// The next start is drawn no nearer than the last stop, so she does not set off again at once:
// after stopping at 1.3 the range is 2 to 3. Ordering her to her own position makes the distance
// zero, which clears her walking speed.
void HumanFollow::StopFollow() {
    m_StartFollow = false;
    m_FollowDistance = Random::Range(std::max(followDistanceMin, std::abs(m_StopDistance)), followDistanceMax);
    human->MoveToPoint(human->Position());
}

void HumanFollow::Step() {
    if (!canFollow || !m_Target || m_Target == &Owner() || human->canControl) return;
    const float distance = std::abs(m_Target->Position().x - Position().x);
    // StartFollow has to come before the comparison below, since it draws m_StopDistance. Between
    // the two distances she keeps doing what she did.
    if (distance >= m_FollowDistance && !m_StartFollow) StartFollow();
    if (!m_StartFollow) return;
    if (distance <= m_StopDistance) return StopFollow();
    // The order is renewed every frame, so she tracks a target that moves.
    human->MoveToPoint(m_Target->Position());
}

// If the scene has not named her, she is taken from the first body of hers that touches the
// volume, and kept.
bool HumanJumpTrigger::IsHers(const Shape& other) {
    const Body body = BodyOf(other);
    if (!human && body) human = body.hero.As<Human_Character10>();
    return human && body.IsHero(kHumanJamie);
}

void HumanJumpTrigger::OnTriggerEnter(Shape& other) {
    if (!IsHers(other)) return;
    const float walking = human->velocity.x;
    // Direction is judged by her velocity on entry, so with Left or Right set, a Jamie who stands
    // still does not hop.
    const bool goes = condition == Condition::None || (condition == Condition::Left && walking < 0) ||
                      (condition == Condition::Right && walking > 0);
    if (goes) human->Jump(speed);
}

void HumanJumpTrigger::OnTriggerExit(Shape& other) {
    IsHers(other);
}

// A hop ends here: completing the landing animation clears m_Jumping, and without that entry she
// would take no more move orders.
HumanListener10::HumanListener10() {
    OnAnimationStart({
        {"stay_movethestone", SoundAttached("JamieHumanMoveBox1")},
        {"stay_movethebox2", SoundAttached("JamieHumanMoveBox2")},
        {"LabExterior_fixDD", [this] { Owner().SetZ(0.03f); }},
        {"LabExterior_talk6", [this] { Owner().SetZ(0); }, SoundAttached("HumanJamieTalk")},
        {{"talk02", "talk03", "talk_no", "talk_yes", "LabExterior_talk1", "LabExterior_talk2", "LabExterior_talk3",
          "LabExterior_talk8", "LabExterior_talk9", "LabExterior_talk10", "LabExterior_hi"},
         SoundAttached("HumanJamieTalk")},
    });
    OnAnimationComplete({
        {{"LabExterior_talk6", "LabExterior_talk8", "LabExterior_talk9", "LabExterior_talk10"},
         ThenLoop("LabExterior_talk7")},
        {"jump_tired_start", ThenLoop("jump_tired_start2")},
        {kLandingJump, [this] { m_Cha->Landing(); }},
        {{"talk02", "talk03", "talk_no", "talk_yes", "stay_strange2", "LabExterior_fixDD"}, ThenLoop(kStand)},
    });
    OnEvent({
        {"S_JamieHuman_walk", SoundAttached("HumanJamieWalk")},
    });
}

void HumanListener10::OnStart() {
    ReactingListener::OnStart();
    m_Cha = Sibling<Human_Character10>();
    // She lies where she fell, frozen, until the story wakes her.
    m_Animation->State().timeScale = 0;
    m_Animation->flipX = true;
    // SoundAttached returns an action, as the tables above need; the second pair of brackets runs
    // it at once.
    SoundAttached("JamieHumanFallDown")();
}

JamieHuman10Listener::JamieHuman10Listener() {
    OnAnimationStart({
        {{"talk_no", "talk", "talk02", "talk03", "talk04", "talk05", "talk06", "talk07", "talk_yes"},
         SoundAttached("HumanJamieTalk")},
    });
    OnAnimationComplete({
        {{"talk_no", "talk02", "talk03", "talk04", "talk07", "talk", "stay", "stay2", "stay_eyeblink"}, ThenIdle()},
    });
}

// Fails while she is not in the scene; once found she is remembered.
Status HumanCanFollow::Tick() {
    if (!m_Human) m_Human = Human_Character10::Get();
    if (!m_Human) return Status::Failure;
    m_Human->Sibling<HumanFollow>()->canFollow = canFollow;
    return Status::Success;
}

Ref<Character> JamieHumanMoveTo::Walker() {
    if (!m_Human) m_Human = Human_Character10::Get();
    return m_Human;
}
