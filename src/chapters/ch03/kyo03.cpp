#include "chapters/ch03/kyo03.h"

#include "chapters/ch03/lab_ids.h"
#include "chapters/ch03/plate.h"
#include "chapters/common/conditions.h"
#include "core/scene_controller.h"
#include "interaction/scene_trigger.h"

using namespace Lab;

namespace {

/// His depth on DD's head, eased towards: a little behind DD's face.
constexpr float kHeadZ = -1.19f;
/// Only up there is he on the plate's deck, rather than beside it on the floor.
constexpr float kPlateDeckY = 16.9f;

bool IsIn(int zone) {
    return Holds(zone, Who::Kyo);
}

}  // namespace

void KYO_Character03::OnCreate() {
    KyoCharacter::OnCreate();
    m_HeadZ = kHeadZ;
    m_EasesDepth = true;
    carryPoses = {.largeItems = {Zone::kChamberlainHead},
                  .largeIfAnimated = true,
                  .largeWalk = "KYO_stay8",
                  .largeScriptedWalk = "KYO_stay8",
                  .smallStand = "KYO_stay1",
                  .walksLadenWithAnything = true};
    AddLedges();
}

void KYO_Character03::AddLedges() {
    m_Lab04P3 = Find("Scene_03/Obstacles/lab04/p3");
    AddLedge(Zone::kStoreShelf, m_Lab04P3);

    for (Object* plate : Find("Scene_03/Obstacles/lab03/Plate")->Children()) m_Lab03Plate.push_back(plate);
    const int gates[] = {Zone::kFirstBedroomPlate,     Zone::kFirstBedroomPlate + 1, Zone::kFirstBedroomPlate + 2,
                         Zone::kFirstBedroomPlate + 3, Zone::kFirstBedroomPlate + 4, Zone::kBedroomPlate5,
                         Zone::kBedroomPlate6};
    for (int plate = 0; plate < int(std::size(gates)); ++plate) AddLedge(gates[plate], At(m_Lab03Plate, plate));

    // A hop beside DD is for his head, unless DD stands on the porch's own line.
    m_FarmPlatform = Find("Scene_03/Obstacles/farm/housePlatform1");
    AddLedge(Zone::kFarmLedge, m_FarmPlatform, [] {
        const Ref<SceneTrigger> besideDD = SceneController::Get().GetTriggerByID(kEachOtherTrigger);
        return !IsIn(kEachOtherTrigger) || besideDD->Position().z == Depth::kDDLedge;
    });
    m_VillaPlatform = Find("Scene_03/Obstacles/villa/villaPlatform");
    AddLedge(Zone::kVillaLedge, m_VillaPlatform);
}

void KYO_Character03::WhilePassive() {
    // On the store house's ladder the shelf is solid, so that he climbs off onto it.
    if (climbLadder) m_Lab04P3->Get<Shape>()->SetEnabled(true);
}

void KYO_Character03::OffFloor() {
    if (IsIn(Zone::kFarmLedge)) Owner().SetZ(Depth::kKyoLedge);
    m_NeedChangeZ = false;
}

void KYO_Character03::PhysicsStep() {
    if (!trigger21) trigger21 = SceneController::Get().GetTriggerByID(Zone::kPlate);
    if (!trigger21 || !trigger21->GetConnetObjectByID(kKyo)) return;
    if (!plate) plate = MovingPlateController::Find(*trigger21);
    if (plate && Position().y > kPlateDeckY) Owner().SetX(Position().x + plate->StepX());
}
