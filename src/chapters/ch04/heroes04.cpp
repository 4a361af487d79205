#include "chapters/ch04/heroes04.h"

#include "chapters/ch04/marsh_ids.h"
#include "heroes/follow_object.h"
#include "heroes/input_controller.h"
#include "platform/skeleton/skeleton.h"

using namespace Marsh;

namespace {

/// On DD's head he sits just behind it.
constexpr float kHeadZ = 0.01f;
/// Something that bends him over when he carries it.
constexpr int kLargeItem = 32;

}  // namespace

void KYO_Character04::OnCreate() {
    KyoCharacter::OnCreate();
    mask = {"Floor", "Platform", "Head", "Ground"};
    m_HeadZ = kHeadZ;
    m_EasesDepth = true;
    carryPoses.largeItems = {kLargeItem};
    carryPoses.largeStand = "KYO_stay1";
    carryPoses.smallStand = "KYO_stay1";
}

bool KYO_Character04::TurnsWithDD() const {
    // While DD follows someone else, Kyo keeps the way he faces.
    return !DDCharacter::Get()->follow->GetTarget();
}

void KYO_Character04::LateStep() {
    if (!isOnHead) {
        m_LastHeadAnchor = Vec3(0);
        return;
    }
    if (!canControl) {
        m_LastHeadAnchor = Vec3(0);
        return KyoCharacter::LateStep();
    }
    // The player has Kyo, and a script walks DD under him: he rides along.
    const DDCharacter& dd = *DDCharacter::Get();
    if (!dd.CheckStartMove()) return;
    const Vec3 anchor = dd.headAnchor->Position();
    if (m_LastHeadAnchor != Vec3(0)) Owner().Translate(anchor - m_LastHeadAnchor);
    m_LastHeadAnchor = anchor;
}

void DD_Character04::OnCreate() {
    DDCharacter::OnCreate();
    mask = {"Floor", "Platform2", "Ground"};
    carryLooks = {
        {{Item::kGarbageBag}, "DD_walk_withobject2", "DD_stay_withobject3"},
        {{Item::kWellCover}, "DD_walk_withobject", "DD_stay_withobject"},
        {{Item::kTurtleShell}, "DD_run_withturtle", "DD_stay_withturtle"},
        // Anything else he holds, such as a piece of garbage he has caught, leaves his animation alone.
        {{}, "", ""},
    };
}

bool DD_Character04::ShieldsWithShell() const {
    return holdTurtle && holdTinyObject && pickUpItemTriggerID == Item::kTurtleShell;
}

// The collector raises the shield and locks his facing in the same step, so a turn that waited for the lock would never
// come: he turns to the beam on his left whenever the shield is up.
void DD_Character04::FaceTheBeam() {
    ani->flipX = true;
    lockFlip = true;
}

void DD_Character04::ShowShieldRun(float direction) {
    if (direction < 0) ShowLoop("DD_run_withturtle_fnl_normal");
    if (direction > 0) ShowLoop("DD_run_withturtle_fnl_revert");
}

void DD_Character04::ShowScriptedWalk() {
    if (!ShieldsWithShell()) return DDCharacter::ShowScriptedWalk();
    ani->flipX = true;
    ShowShieldRun(m_MoveSpeed.x);
}

void DD_Character04::ShowWalking() {
    if (!ShieldsWithShell()) return DDCharacter::ShowWalking();
    FaceTheBeam();
    ShowShieldRun(InputController::Get()->x);
}

void DD_Character04::ShowStanding() {
    if (!ShieldsWithShell()) return DDCharacter::ShowStanding();
    FaceTheBeam();
    ShowLoop("DD_stay_withturtle3");
}
