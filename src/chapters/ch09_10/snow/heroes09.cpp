/*
 * Chooses Kyo's walk, idle and landing from what he holds and whether the bonfire burns, and lets
 * DD pull the camera along while cameraFollowed is set. Ignition sets isFire, and from then on the
 * walk and idle choices change for good.
 */
#include "chapters/ch09_10/snow/heroes09.h"

#include <algorithm>

#include "camera/camera_controller.h"
#include "chapters/ch09_10/snow/campfire.h"
#include "chapters/ch09_10/snow/snow_ids.h"
#include "core/scene_controller.h"

namespace {

/// From the moment he is in the room, he walks upright again with Jamie in his arms.
constexpr int kInTheRoomTask = 2;

}  // namespace

bool KYO_Character09::CarriesJamie() const {
    return pickUpItemTriggerID == Snow::Zone::kJamie;
}

// The tests go in order: a lit fire wins over anything he carries, then empty hands give the plain
// walk. Among things held, only Jamie, once the room's task is complete, lets him walk upright.
std::string KYO_Character09::GetWalkState() const {
    if (isFire) return walkState;
    if (!holdTinyObject) return "KYO_walk4";
    const bool warm = CarriesJamie() && SceneController::Get().GetTaskComplete(kInTheRoomTask);
    return warm ? "KYO_walk4" : "KYO_snowstorm_walk";
}

std::string KYO_Character09::RandomIdleState() const {
    if (!isFire) return holdTinyObject ? "KYO_snowstorm_stay2" : "KYO_stay10";
    return worryDD ? "KYO_stay_scared" : Character::RandomIdleState();
}

void KYO_Character09::Ignition() {
    isFire = true;
    Find(Snow::kBonFirePath)->Get<BonFire>()->Fire();
}

void KYO_Character09::ShowScriptedWalk() {
    ShowLoop(GetWalkState());
}

void KYO_Character09::ShowLanding() {
    IsShowing("KYO_climboffcliff_mid") ? Show("KYO_climboffcliff_end") : KyoCharacter::ShowLanding();
}

void KYO_Character09::ShowWalking() {
    // Whatever he carries bends him over, on split wheels and against a wall too.
    if (holdTinyObject) return ShowRolling(CarriesJamie() ? "KYO_snowstorm_walk" : "KYO_walk1_body4");
    if (splitBody) return KyoCharacter::ShowWalking();
    IsRolling() ? ShowRolling(GetWalkState()) : KyoCharacter::ShowWalking();
}

void KYO_Character09::ShowStanding() {
    if (splitBody) return KyoCharacter::ShowStanding();
    if (holdTinyObject) return ShowLoop(CarriesJamie() ? "KYO_snowstorm_stay2" : "KYO_stay8");
    // An idle already under way is kept, since a fresh pick at each call could cut it short.
    if (!IsIdling()) Show(RandomIdleState());
}

void DD_Character09::OnCreate() {
    DDCharacter::OnCreate();
    carryLooks = {
        {.items = {kKyo}, .walk = "DD_walk_tired_withkyo", .stand = "DD_snowstorm_stay"},
        {.walk = "DD_walk_withobject3", .stand = "DD_stay_withobject3"},
    };
}

void DD_Character09::LateStep() {
    if (!cameraFollowed) return;
    Object& camera = CameraController::Get()->Owner();
    const Vec3 from = camera.Position();
    // A zero offset means that none has been taken yet, so it has to be zero again before a new
    // ride can measure its own.
    if (cameraFollowOffset == Vec3(0)) cameraFollowOffset = {from.x - Position().x, from.y - Position().y, 0};
    const Vec3 p = Vec3(Position().x, Position().y, from.z) + cameraFollowOffset;
    // With DD at x 10, an offset of 4 and a limit of 12, the camera stops at 12 instead of 14. Its
    // depth stays as it was.
    camera.SetPosition({std::min(cameraFollowedMaxX, p.x), std::max(cameraFollowedMinY, p.y), p.z});
}
