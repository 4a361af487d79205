/*
 * Moves Kyo, the remembered DD and Jamie through the slope, the factory and the ruins, and keeps
 * the camera in step with them. The steps share their state through the scene itself: the
 * components, parents and camera settings that one step puts in place are what a later one takes
 * away. So SlideIntoRuins needs RestAtTheFootOfTheSlope after it, and FallIntoRuins needs
 * FallIsOver to be asked until it answers true. RideToFactory stores the factory checkpoint, and
 * ResumeInFactory builds by hand what a resumed game needs there.
 */
#include "camera/camera_controller.h"
#include "chapters/ch09_10/finale/finale_ids.h"
#include "chapters/ch09_10/finale/finale_steps.h"
#include "chapters/ch09_10/finale/heroes10.h"
#include "chapters/ch09_10/finale/jamie10.h"
#include "chapters/ch09_10/finale/laboratory_props.h"
#include "chapters/ch09_10/finale/memory_city_people.h"
#include "chapters/ch09_10/finale/props10.h"
#include "chapters/ch09_10/finale/ruins_props.h"
#include "chapters/common/progress.h"
#include "chapters/common/staging.h"
#include "core/scene_controller.h"
#include "interface/ui_controller.h"
#include "interface/ui_throw_controller.h"
#include "platform/content/template.h"
#include "platform/physics/capsule_mover.h"
#include "platform/physics/rigid_body.h"
#include "platform/skeleton/skeleton.h"

namespace Finale {
namespace {

/// The slope down into the ruins, which Kyo rides on his sleigh with the fallen DD.
constexpr Vec3 kSlope{0, 0, -51.8934f};
constexpr Vec3 kDownTheSlope{6, 0, 0};
constexpr float kSlideDrag = 0.2f;
/// The camera keeps ahead of them, and keeps up at once.
constexpr float kLeadAhead = 7;

constexpr Vec3 kFactoryPost{162, -71.5f, -0.15f};
/// How the helmet sits on Kyo's head.
constexpr Vec3 kHelmetOnHead{0.1575f, -0.143f, 0.008f};
constexpr Vec3 kHelmetTilt{0, 0, -89};
constexpr const char* kFallPoint = "Scene/Puzzles/Puzzle-5/Animations/FallToRuins/CharacterPoint";
constexpr const char* kFallCamera = "Scene/Puzzles/Puzzle-5/Animations/FallToRuins/CamPoint";
constexpr const char* kRuinsProps = "Scene/Puzzles/Puzzle-5/Interactions";
/// DD as the memory shows him, who falls into the ruins with Kyo and is left among them.
constexpr const char* kRuinsDDAtRest = "Scene/Puzzles/Puzzle-5/Interactions/RuinsDD";
// The same DD once FallIntoRuins has hung him under kFallPoint. A path follows the parent, so he
// answers to this one until FallIsOver puts him back under kRuinsProps.
constexpr const char* kRuinsDDFalling = "Scene/Puzzles/Puzzle-5/Animations/FallToRuins/CharacterPoint/RuinsDD";

// The push is relative to the rider, so the turn to kSlope also aims it along the slope. The
// frozen axes leave the body free to move in x and y and to turn about z.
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
    // His controller goes off before he is given a rigid body, and comes on again only after that
    // body has been told to go, so the two do not both move him.
    kyo.controller->SetEnabled(false);
    SlideDown(kyo.Owner());
    SlideDown(Actor<RuinsDD>(Cast::kRuinsDD).Owner());
}

void RestAtTheFootOfTheSlope() {
    const auto rest = [](Object& rider) {
        // Both components are looked up first, so a rider without them is simply set upright.
        if (const Ref<SteadyForce> push = rider.Get<SteadyForce>()) push->Destroy();
        if (const Ref<RigidBody> body = rider.Get<RigidBody>()) body->Destroy();
        rider.SetRotation(Vec3(0));
    };
    KYO_Character10& kyo = Kyo();
    rest(kyo.Owner());
    kyo.Owner().Child("Sleigh")->SetActive(false);
    kyo.controller->SetEnabled(true);
    rest(Actor<RuinsDD>(Cast::kRuinsDD).Owner());

    CameraController& camera = Camera();
    camera.offsetX = 0;
    camera.damping = 0.8f;
}

void RideToFactory() {
    KYO_Character10& kyo = Kyo();
    UI_ThrowController& throwButton = *UIController::Instance->throwCtrl;
    kyo.holdTinyObject = false;
    throwButton.KYOPickUp = false;
    // The throw button is removed only if something is in his hand, but both flags above are
    // cleared either way.
    if (!kyo.tinyObject->Children().empty()) {
        throwButton.Remove();
        kyo.tinyObject->Children().front()->Destroy();
    }
    StoreCheckpoint(Checkpoint::kFactory);
    Actor<ShuttleListener>(Cast::kShuttleBus).MoveToFactory();
    kyo.ani->State().ClearTracks();
    kyo.Owner().SetActive(false);
}

void ResumeInFactory() {
    LightsOut();
    PlaceJamieTarget(kFactoryPost, true);
    SceneController::Get().PlayAnimation(kJamie, "jamie_flystay", true);
    RefreshSwitchButton(true);
    // In play, Kyo's listener moves the field's helmet onto this bone. A resume skips that clip,
    // so a new helmet is made and marked as worn.
    Object& helmet = Template::Load("Prefabs/Scene_10/Helmet").Instantiate(Kyo().Owner().Child("BoneHelmet"));
    helmet.SetLocalPosition(kHelmetOnHead);
    helmet.SetLocalRotation(kHelmetTilt);
    helmet.Get<KYOHelmet>()->isOnHead = true;
    Find("Scene/Puzzles/Puzzle-5/Obstacles")->Child("Left")->SetActive(true);
    ForgetJamiesForm();
}

void FallIntoRuins() {
    KYO_Character10& kyo = Kyo();
    const Ref<Object> riders = Find(kFallPoint);
    // The point is placed before anyone is hung under it; moving it afterwards would drag the
    // riders along.
    riders->SetPosition({0, kyo.Position().y, 0});
    kyo.Owner().SetParent(riders);
    kyo.fallToRuins = true;
    Find(kRuinsDDAtRest)->SetParent(riders);
    Jamie_Character10& jamie = Jamie();
    jamie.Owner().SetParent(riders);
    jamie.specialState = true;

    CameraController& camera = Camera();
    const Ref<Object> eye = Find(kFallCamera);
    // The eye starts where the camera already is, so with damping at 0 the change of target makes
    // no jump.
    eye->SetPosition(camera.Position());
    camera.SetTarget(eye);
    camera.damping = 0;
    camera.followY = true;
    camera.followEnable = true;
    AniFallToRuins::Get()->PlayAnimation("CameraFallToRuins");
}

// The first true answer also does the letting go, so this is more than a question: the DD is found
// by his falling path, which he has only until then.
bool FallIsOver() {
    if (!AniFallToRuins::Get()->CheckComplete()) return false;
    Kyo().Owner().SetParent(Find("Instances"));
    Find(kRuinsDDFalling)->SetParent(Find(kRuinsProps));
    CameraController& camera = Camera();
    camera.SetTarget(nullptr);
    camera.damping = 0.8f;
    camera.followY = false;
    return true;
}

}  // namespace Finale
