/*
 * Adds to Hero what is special to Kyo: standing and riding on DD's head, changes of depth, and
 * poses for carried things. While he stands on the head, OnGround notes the place in DD's
 * headAnchor. Once the player has DD, LateStep puts Kyo back on that anchor. The Show methods are
 * called by Hero's own logic and choose the animation, with a large load coming first.
 */
#include "chapters/common/kyo_character.h"

#include <algorithm>

#include "chapters/common/conditions.h"
#include "chapters/common/dd_character.h"
#include "core/scene_controller.h"
#include "heroes/follow_object.h"
#include "interaction/scene_trigger.h"
#include "platform/skeleton/skeleton.h"

namespace {

constexpr float kHeadDepthSeconds = 0.5f;
constexpr float kFloorDepthPerFrame = 0.01f;
constexpr const char* kLadenTakeOff = "KYO_jump2_1";
constexpr const char* kLadenLanding = "KYO_jump2_3";

}  // namespace

Ref<KyoCharacter> KyoCharacter::Get() {
    return SceneController::Get().GetCharacterByID(kKyo).As<KyoCharacter>();
}

void KyoCharacter::OnCreate() {
    Hero::OnCreate();
    mask = {"Floor", "Platform", "Head"};
}

void KyoCharacter::Step() {
    if (startMove) isOnHead = false;
    // Cleared before Hero::Step and set again by ShowRolling during it, so the constraint is on
    // just in frames that showed a rolling walk. Reading m_Tilts before Hero::Step would always
    // give false.
    m_Tilts = false;
    Hero::Step();
    if (bodyConstraint) bodyConstraint->SetEnabled(m_Tilts);
}

void KyoCharacter::LateStep() {
    const Ref<DDCharacter> dd = isOnHead && !canControl ? DDCharacter::Get() : nullptr;
    if (!dd) return;
    Owner().SetPosition(dd->headAnchor->Position());
    // With flipRelative true he takes DD's flip as it is; with false he takes the opposite one.
    if (TurnsWithDD()) ani->flipX = dd->ani->flipX == dd->flipRelative;
    PressDown();
}

void KyoCharacter::PressDown() {
    controller->Move({0, velocity.y * Time::Delta(), 0});
}

Hero::Mode KyoCharacter::CurrentMode() const {
    return startFollow && isOnHead ? Mode::Passive : Hero::CurrentMode();
}

void KyoCharacter::OnFallStart() {
    const Ref<DDCharacter> dd = DDCharacter::Get();
    // A fall that begins clear of the trigger switches DD's head platform on, so that he can land
    // there. OffHead switches it off again once he stands on other ground.
    if (dd && IsClearOf(kBesideDDTrigger, Who::Kyo)) dd->SetHeadPlatform(true);
    Hero::OnFallStart();
}

void KyoCharacter::OnGround() {
    if (const Ref<DDCharacter> dd = DDCharacter::Get()) {
        // Set ahead of Hero::OnGround, and a change of footing is handled by OnHead or OffHead
        // first.
        isOnHead = StandsOn("Head");
        isOnHead ? OnHead(*dd) : OffHead(*dd);
    }
    Hero::OnGround();
}

void KyoCharacter::OnHead(DDCharacter& dd) {
    dd.headAnchor->SetPosition(Position());
    if (dd.follow->IsFollow()) dd.follow->StopFollow();
    if (!m_HeadZ) return;
    // The seat has his own x and y, so the damping can change nothing but the depth.
    const Vec3 seat(Vec2(Position()), *m_HeadZ);
    Owner().SetZ(m_EasesDepth ? SmoothDamp(Position(), seat, headZVelocity, kHeadDepthSeconds).z : seat.z);
}

void KyoCharacter::OffHead(DDCharacter& dd) {
    dd.SetHeadPlatform(false);
}

void KyoCharacter::OnFloor() {
    Hero::OnFloor();
    m_NeedChangeZ = true;
}

bool KyoCharacter::MayReturnToFloorDepth() const {
    return IsClearOf(kEachOtherTrigger, Who::Kyo);
}

void KyoCharacter::AfterMoving() {
    if (!m_NeedChangeZ || !MayReturnToFloorDepth()) return;
    const float z = m_EasesDepth ? std::max(floorZ, Position().z - kFloorDepthPerFrame) : floorZ;
    if (z != Position().z) Owner().SetZ(z);
    m_NeedChangeZ = z != floorZ;
}

bool KyoCharacter::IsRolling() const {
    return controller->Velocity().x != 0;
}

void KyoCharacter::ShowRolling(std::string_view animation, int trackIndex) {
    m_Tilts = true;
    ShowLoop(animation, trackIndex);
}

bool KyoCharacter::CarriesLarge() const {
    if (!holdTinyObject) return false;
    // A carried thing without a trigger id gives 0, and then the id of the pick-up trigger is
    // looked up instead. Only such a thing can still count as large for having a skeleton.
    const int item = CarriedTriggerID();
    if (std::ranges::find(carryPoses.largeItems, item ? item : pickUpItemTriggerID) != carryPoses.largeItems.end()) {
        return true;
    }
    return carryPoses.largeIfAnimated && !item && bool(tinyObject->GetInChildren<Skeleton>());
}

std::string KyoCharacter::NextIdleState() const {
    return holdTinyObject && !carryPoses.smallStand.empty() ? carryPoses.smallStand : Hero::NextIdleState();
}

// The laden jump counts as well, since ShowTakeOff and ShowLanding may show it in place of the
// usual one.
bool KyoCharacter::IsTakingOff() const {
    return Hero::IsTakingOff() || IsShowing(kLadenTakeOff);
}

bool KyoCharacter::IsLanding() const {
    return Hero::IsLanding() || IsShowing(kLadenLanding);
}

void KyoCharacter::ShowTakeOff() {
    CarriesLarge() && carryPoses.largeJumps ? Show(kLadenTakeOff) : Hero::ShowTakeOff();
}

void KyoCharacter::ShowLanding() {
    CarriesLarge() && carryPoses.largeJumps ? Show(kLadenLanding) : Hero::ShowLanding();
}

void KyoCharacter::ShowScriptedWalk() {
    if (CarriesLarge() && !carryPoses.largeScriptedWalk.empty()) return ShowLoop(carryPoses.largeScriptedWalk);
    Hero::ShowScriptedWalk();
}

void KyoCharacter::ShowWalking() {
    if (CarriesLarge()) return ShowRolling(carryPoses.largeWalk);
    if (holdTinyObject && carryPoses.walksLadenWithAnything) return ShowRolling(walkState);
    if (splitBody) {
        ShowRolling("KYO_walk1_wheels", 1);
    } else if (IsRolling()) {
        ShowRolling(walkState);
    } else {
        ShowBlocked();
    }
}

// unableWalk1 is asked for until the listener's completion row moves on to unableWalk2. That loop
// is then left alone, or the first part would start over each frame.
void KyoCharacter::ShowBlocked() {
    const Ref<SceneTrigger> body = SceneController::Get().GetTriggerByID(kKyoBodyTrigger);
    if (body && body->GetConnetObjectByName("TooHigh")) {
        ShowLoop("KYO_climbDown_toohigh");
    } else if (!IsShowing(unableWalk2)) {
        Show(unableWalk1);
    }
}

void KyoCharacter::ShowStanding() {
    if (splitBody) return ShowLoop("KYO_walk1_wheels2", 1);
    if (CarriesLarge()) return ShowLoop(carryPoses.largeStand);
    if (holdTinyObject && !carryPoses.smallStand.empty()) return ShowLoop(carryPoses.smallStand);
    Hero::ShowStanding();
}
