#include "camera/camera_controller.h"
#include "chapters/ch09_10/finale/finale_ids.h"
#include "chapters/ch09_10/finale/finale_steps.h"
#include "chapters/ch09_10/finale/heroes10.h"
#include "chapters/ch09_10/finale/memory_city_people.h"
#include "chapters/common/staging.h"
#include "platform/physics/capsule_mover.h"
#include "platform/physics/rigid_body.h"

namespace Finale {
namespace {

/// The slope down into the ruins, which Kyo rides on his sleigh with the fallen DD.
constexpr Vec3 kSlope{0, 0, -51.8934f};
constexpr Vec3 kDownTheSlope{6, 0, 0};
constexpr float kSlideDrag = 0.2f;
/// The camera keeps ahead of them, and keeps up at once.
constexpr float kLeadAhead = 7;

void SlideDown(Object& rider) {
    rider.SetRotation(kSlope);
    rider.Add<SteadyForce>().relativeForce = kDownTheSlope;
    RigidBody& body = *rider.GetOrAdd<RigidBody>();
    body.drag = kSlideDrag;
    body.frozen = {RigidBody::Axis::Z, RigidBody::Axis::TurnX, RigidBody::Axis::TurnY};
}

}  // namespace

void SlideIntoRuins() {
    CameraController& camera = Camera();
    camera.topPos = Find("Scene/Puzzles/Puzzle-4/Points/RuinsCameraTop");
    camera.bottomPos = Find("Scene/Puzzles/Puzzle-4/Points/RuinsCameraBottom");
    camera.limitVerticalPos = true;
    camera.followY = true;
    camera.offsetX = kLeadAhead;
    camera.damping = 0;

    KYO_Character10& kyo = Kyo();
    kyo.Owner().Child("Sleigh")->SetActive(true);
    kyo.controller->SetEnabled(false);
    SlideDown(kyo.Owner());
    SlideDown(Actor<RuinsDD>(Cast::kRuinsDD).Owner());
}

}  // namespace Finale
