/*
 * Runs the truck as a small per-frame state machine: he follows Kyo while Kyo carries something,
 * goes for the garbage after a throw, and otherwise stands. The step only moves him and starts the
 * swallowing animation; that animation's events then call back into the controller to take the
 * garbage in and drop it again. Two flags on Kyo link this to the hands code: `throwGarbage`
 * starts the approach, and `canPickupGarbage` keeps Kyo from picking up the screw while it is
 * being swallowed.
 */
#include "chapters/ch00_02/town/garbage_truck.h"

#include <cmath>

#include "chapters/ch00_02/town/kyo02.h"
#include "chapters/ch00_02/town/town_ids.h"
#include "core/scene_controller.h"
#include "interaction/scene_trigger.h"
#include "interface/ui_setting_controller.h"
#include "platform/audio/audio.h"
#include "platform/physics/capsule_mover.h"
#include "platform/physics/raycast.h"
#include "platform/physics/rigid_body.h"

using namespace Town;

namespace {

/// How far behind Kyo he stays, and how near the garbage he must be to swallow it.
constexpr float kTrailingDistance = 2;
// `x` is compared with the distance along the street, `y` with the difference in height.
constexpr Vec2 kReach{0.5f, 2};

/// As he faces right; the spout is on his back.
constexpr Vec3 kSpout{-0.6f, 1.35f, -0.15f};
// For a truck facing right. SpitOut multiplies it by the mirror, so the sideways part turns with
// him and the upward 50 stays.
constexpr Vec3 kSpitForce{-100, 50, 0};
constexpr Vec3 kSpitTorque{0, 0, 100};

constexpr int kYawnPercent = 20;
constexpr std::string_view kDrain = "Trigger62";

}  // namespace

void GarbageTruckController::OnCreate() {
    m_Ani = Sibling<SkeletonAnimation>();
    m_AnimationListencer = Sibling<GarbageTruck_AnimationStateListener>();
    m_Controller = Sibling<CapsuleMover>();
    m_Ani->flipX = true;
}

void GarbageTruckController::Step() {
    // Returns before Fall, so off his round he gets neither gravity nor movement.
    if (pickUpKey || !startUp) return Park();
    LeanWithGround();
    velocity.x = 0;
    if (!m_Cha) m_Cha = KYO_Character02::Get();
    if (!garbage) garbage = ItemOfTrigger(Zone::kScrew);

    // Driving off with his mouth full would lose the screw for good.
    if (m_AnimationListencer->IsEating()) return Fall();
    // Any small object in Kyo's hand counts, and carrying comes first: a throw still pending waits
    // until his hands are empty.
    if (m_Cha->holdTinyObject) {
        TrailKyo();
    } else if (m_Cha->throwGarbage) {
        FetchGarbage();
    } else {
        Park();
    }
    Fall();
}

void GarbageTruckController::TrailKyo() {
    Face(m_Cha->Owner()) > kTrailingDistance ? Drive() : Park();
}

// Runs each frame until he is within reach, then clears the flag, so one throw gives one attempt.
// With garbage 0.3 away but 2.5 higher, the flag is cleared and the prompt restored, yet he parks
// without opening.
void GarbageTruckController::FetchGarbage() {
    if (Face(*garbage) >= kReach.x) return Drive();
    m_Cha->throwGarbage = false;
    SceneController::Get().SetInteractiveFieldByID(Field::kTruck, true);
    if (std::abs(garbage->Position().y - Position().y) >= kReach.y) return Park();
    m_AnimationListencer->ChangeToState("lajiche_open");
    m_Cha->canPickupGarbage = false;
}

float GarbageTruckController::Face(Object& target) {
    m_Target = target;
    // Drive takes its direction from this flip, so a target must be faced before he sets off.
    m_Ani->flipX = Position().x > target.Position().x;
    return std::abs(target.Position().x - Position().x);
}

void GarbageTruckController::Drive() {
    velocity.x = m_Ani->Mirror().x * speed;
    m_AnimationListencer->ChangeToState(walk, 0, true);
}

void GarbageTruckController::Park() {
    // Only the walk is replaced, so a mouthful or a yawn plays to its end.
    if (m_AnimationListencer->curState == walk) m_AnimationListencer->ChangeToState("litterbin_stay");
}

void GarbageTruckController::Fall() {
    velocity.y -= gravity * Time::Delta();
    m_Controller->Move(Vec3(velocity.x, velocity.y, 0) * Time::Delta());
    // On the ground the fall speed restarts at one frame's worth instead of piling up. With
    // gravity 10 and a frame of 0.02 it becomes -0.2, and the next frame moves him 0.4 * 0.02 =
    // 0.008 down, which keeps him pressed to the floor.
    if (Character::RayCast(*m_Controller, {"Floor"})) velocity.y = -gravity * Time::Delta();
}

void GarbageTruckController::LeanWithGround() {
    if (const std::optional<Vec3> lean = Character::LeanOnGround(*m_Controller, {"Floor"})) Owner().SetRotation(*lean);
}

// Without the drain under the screw, the screw is merely hidden until SpitOut. On the drain it is
// destroyed and `garbage` points to the key instead, which must happen before the shared lines
// below use it.
void GarbageTruckController::SuckIn() {
    SceneController& scene = SceneController::Get();
    const Ref<SceneTrigger> screw = scene.GetTriggerByID(Zone::kScrew);
    if (screw && screw->GetConnetObjectByName(kDrain)) {
        pickUpKey = true;
        scene.RemoveTriggerByID(Zone::kScrew);
        garbage->Destroy();
        garbage = ItemOfTrigger(Zone::kKey);
        scene.SetInteractiveFieldByID(Field::kKeyOutOfReach, false);
        scene.SetInteractiveFieldByID(Field::kKey, true);
        UI_SettingController::Get()->CompleteHint(MenuHint::kFeedTruck);
        Audio::Play("lajiche_poweroff", Position());
    }
    garbage->SetActive(false);
    Audio::Play("junkcar_open", Position());
}

void GarbageTruckController::SpitOut() {
    const Vec3 mirror{m_Ani->Mirror().x, 1, 1};
    // Placed before it is shown, so it never appears where it was swallowed. A mirror of -1 turns
    // the spout's -0.6 into 0.6.
    garbage->SetPosition(Position() + kSpout * mirror);
    garbage->SetActive(true);
    m_Cha->canPickupGarbage = true;
    RigidBody& body = *garbage->Get<RigidBody>();
    // A kinematic body ignores forces, so this comes before the push.
    body.kinematic = false;
    body.AddForce(kSpitForce * mirror);
    body.AddTorque(kSpitTorque);
}

GarbageTruck_AnimationStateListener::GarbageTruck_AnimationStateListener() {
    OnAnimationStart({
        {"litterbin_walk", KeepSounding("junkcar_walk")},
        {"lajiche_interact", SoundAttached("junkcar_talk")},
    });
    OnAnimationEnd({{"litterbin_walk", Silence("junkcar_walk")}});
    // Leaving "lajiche_open" is what ends IsEating and lets Step drive him again.
    OnAnimationComplete({
        {{"lajiche_open", "lajiche_openrandom", "lajiche_interact"}, Then("litterbin_stay")},
        {"litterbin_stay", [this] { Idle(); }},
    });
    OnEvent({
        {"A_rubbishcarsuckin", [this] { m_Cha->SuckIn(); }},
        {"A_rubbishcarleak", [this] { m_Cha->SpitOut(); }},
    });
}

void GarbageTruck_AnimationStateListener::OnCreate() {
    m_Cha = Sibling<GarbageTruckController>();
}

bool GarbageTruck_AnimationStateListener::IsEating() const {
    return curState == "lajiche_open";
}

void GarbageTruck_AnimationStateListener::Idle() {
    // Drawn anew after each stay: a roll of 19 yawns, a roll of 20 stays again.
    ForceChangeToState(Random::Int(0, 100) < kYawnPercent ? "lajiche_openrandom" : "litterbin_stay");
}
