#include "camera/main_camera.h"
#include "chapters/ch06/ship_ids.h"
#include "chapters/ch06/ship_steps.h"
#include "chapters/ch06/theatre.h"
#include "core/ids.h"
#include "core/scene_controller.h"
#include "heroes/follow_object.h"
#include "heroes/jamie_follow_controller.h"
#include "interaction/animation_state_listener.h"
#include "interaction/skeleton_animation.h"
#include "platform/render/camera_effects.h"

namespace Ship {
namespace {

/// Where Jamie waits at each checkpoint. She flies a little in front of the heroes.
constexpr float kJamieZ = -0.15f;
constexpr Vec2 kJamieAtStart{-504, 86}, kJamieInElectricRoom{18.8f, 27.7f}, kJamieInCinema{127.41f, 15.7f},
    kJamieBackFromMemory{103.9959f, 15.701f}, kJamieInRestaurant{214.0252f, 12.761f}, kJamieInCockpit{-67.2f, 30.271f};
constexpr float kOutsideBloom = 0.2f;
/// From the electric room on, a follower waits while the other is more than this far above or below him.
constexpr float kStoreyGap = 5;

Ref<JamieFollowController> JamieFollow() {
    const Ref<SkeletonAnimation> jamie = SceneController::Get().GetSkeletonAnimationByID(kJamie);
    return jamie ? jamie->Sibling<JamieFollowController>() : nullptr;
}

void PlaceJamieTarget(JamieFollowController& jamie, Vec2 at) {
    if (jamie.JamieTarget) jamie.JamieTarget->SetPosition({at, kJamieZ});
}

/// Jamie waits there, ready to follow.
void PlaceJamie(Vec2 at) {
    const Ref<JamieFollowController> jamie = JamieFollow();
    if (!jamie) return;
    PlaceJamieTarget(*jamie, at);
    jamie->follow = true;
    jamie->m_CurState = JamieFollowController::State::Idle;
}

/// Back to the pose it has at rest, with nothing playing.
void Still(const Ref<SkeletonAnimation>& skeleton) {
    if (!skeleton) return;
    if (const Ref<AnimationStateListener> listener = skeleton->Sibling<AnimationStateListener>()) {
        listener->StopState(0);
        listener->StopState(1);
    }
    skeleton->State().ClearTracks();
    skeleton->SetToRestPose();
}

void SetKyoStoreyGap(float gap) {
    if (const Ref<KYO_Character06> kyo = Kyo()) kyo->follow->autoForbitThreahold = gap;
}

}  // namespace

void InitStart() {
    PlaceJamie(kJamieAtStart);
    if (const Ref<Object> light = Find("Scene/StaticObject/Light/Directional light_exterior")) light->SetActive(true);
    if (const Ref<BloomEffect> bloom = OnMainCamera<BloomEffect>()) bloom->intensity = kOutsideBloom;
}

void InitElectricRoom() {
    PlaceJamie(kJamieInElectricRoom);
    SetKyoStoreyGap(kStoreyGap);
}

void InitCinema() {
    PlaceJamie(kJamieInCinema);
}

void InitBackTheater() {
    PlaceJamie(kJamieBackFromMemory);
    SceneController::Get().PlayAnimation(Cast::kMemoryMachine, "off", false, true);
    if (const Ref<Object> screen = Find("Scene/Puzzles/Puzzle-3/Environments/Movie")) {
        if (const Ref<TheaterMovie> movie = screen->Get<TheaterMovie>()) movie->Close(true);
    }
}

void InitRestaurant() {
    PlaceJamie(kJamieInRestaurant);
}

void InitShipCockpit() {
    PlaceJamie(kJamieInCockpit);
}

// Jamie takes her seat: she is pinned to her point, and her state is left as it is.
void EnterCinemaInit() {
    SceneController& scene = SceneController::Get();
    Still(scene.GetSkeletonAnimationByID(kJamie));
    if (const Ref<JamieFollowController> jamie = JamieFollow()) {
        PlaceJamieTarget(*jamie, kJamieInCinema);
        jamie->fixedTarget = true;
        jamie->follow = true;
    }
    Still(scene.GetSkeletonAnimationByID(kKyo));
    Still(scene.GetSkeletonAnimationByID(kDD));
    if (const Ref<KYO_Character06> kyo = Kyo()) kyo->ifChangeCameraY = false;
    if (const Ref<DD_Character06> dd = DD()) dd->ifChangeCameraY = false;
    SetKyoStoreyGap(-1);
}

// In through the door: both heroes stand upright and still, and Kyo's hands are empty.
void EnterElectricRoomInit() {
    if (const Ref<KYO_Character06> kyo = Kyo()) {
        kyo->Owner().SetRotation(Vec3(0));
        kyo->aniStateListener->StopState(0);
        kyo->ani->SetToRestPose();
        kyo->holdTinyObject = false;
    }
    if (const Ref<DD_Character06> dd = DD()) {
        dd->Owner().SetRotation(Vec3(0));
        dd->aniStateListener->StopState(0);
        dd->ani->SetToRestPose();
        dd->isGrounded = true;
    }
    SetKyoStoreyGap(kStoreyGap);
}

}  // namespace Ship
