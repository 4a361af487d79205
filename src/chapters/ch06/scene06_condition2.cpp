/*
 * Runs one small story step per tick, chosen by the node's `condition`. Each step looks up its
 * object or component afresh, acts on it at once and reports whether it was there, so nothing is
 * kept between ticks. A step that finds nothing changes nothing and fails, which leaves it to be
 * tried on a later tick.
 */
#include "chapters/ch06/scene06_condition2.h"

#include "camera/main_camera.h"
#include "camera/screen_effects.h"
#include "chapters/ch06/kyo06.h"
#include "chapters/ch06/ship_ids.h"
#include "chapters/common/zones.h"
#include "core/menus/trip_select_scene.h"
#include "core/scene_controller.h"
#include "heroes/jamie_follow_controller.h"
#include "interaction/skeleton_animation.h"
#include "platform/render/camera_effects.h"
#include "platform/video/video_player.h"

namespace {

// The same strength that `InitStart` in setup_steps.cpp gives the bloom through its own constant,
// so changing one leaves the other as it was.
constexpr float kLaunchBloom = 0.2f;

/// Fails if the scene has no such object, or the object no such component.
template <class T>
Status CallOn(std::string_view path, void (T::*method)()) {
    const Ref<Object> object = Find(path);
    const Ref<T> component = object ? object->Get<T>() : nullptr;
    if (component) (*component.*method)();
    return Check(bool(component));
}

/// The component beside the skeleton with that id, if both are there.
template <class T>
Ref<T> Beside(int objectID) {
    const Ref<SkeletonAnimation> skeleton = SceneController::Get().GetSkeletonAnimationByID(objectID);
    return skeleton ? skeleton->Sibling<T>() : nullptr;
}

// Touches only the pin. `EnterCinemaInit` sets the same flag when Jamie takes her seat, and
// passing false here releases her from it.
Status PinJamie(bool pinned) {
    const Ref<JamieFollowController> jamie = Beside<JamieFollowController>(kJamie);
    if (jamie) jamie->fixedTarget = pinned;
    return Check(bool(jamie));
}

Status SetLaunchBloom() {
    const Ref<BloomEffect> bloom = OnMainCamera<BloomEffect>();
    if (bloom) bloom->intensity = kLaunchBloom;
    return Check(bool(bloom));
}

// The shaker sits beside the ship's own skeleton, not on the main camera. Success means that the
// shake was started, not that it is over.
Status ShakeShip() {
    const Ref<ShakeCamera> shake = Beside<ShakeCamera>(Ship::Cast::kShip);
    if (shake) shake->StartShake();
    return Check(bool(shake));
}

/// Kyo was set on the ground by the story, so his next frame is no landing.
Status KeepKyoGrounded() {
    const Ref<KYO_Character06> kyo = KYO_Character06::Get();
    if (kyo) kyo->SetLastGround(true);
    return Check(bool(kyo));
}

Status UpdateKyoAnimation() {
    const Ref<KYO_Character06> kyo = KYO_Character06::Get();
    if (kyo) kyo->UpdateAniState();
    return Check(bool(kyo));
}

}  // namespace

Status Scene06Condition2::Tick() {
    switch (condition) {
        using enum Condition;
        case TriggerDialogElevator: return Check(FiresOnce(Ship::Zone::kElevator));
        case ActionJamieFixed: return PinJamie(true);
        case ActionJamieNOFixed: return PinJamie(false);
        case ActionLunchShipInit: return SetLaunchBloom();
        case ActionShipShake: return ShakeShip();
        case ActionKyoLastGround: return KeepKyoGrounded();
        // Succeeds as soon as the player has been told to play, without waiting for the video to
        // end.
        case TripSelectPlayVideo: return CallOn("TripSelect", &VideoPlayer::Play);
        case TripSelectComplete: return CallOn("UI Root", &TripSelectScene::EnterNextScene);
        case ActionUpdateKYOAniState: return UpdateKyoAnimation();
    }
    // Reached when `condition` holds a number that the enum does not name: 6 and 7 are left out
    // there, so a node set to 6 fails on every tick.
    return Status::Failure;
}
