/*
 * Keeps DD's depth in step with where he stands, using the farm's ledge registered on creation.
 */
#include "chapters/ch03/dd03.h"

#include "chapters/ch03/lab_ids.h"
#include "chapters/common/conditions.h"

using namespace Lab;

void DD_Character03::OnCreate() {
    DDCharacter::OnCreate();
    carryLooks = {{.walk = "DD_walk_withbear", .stand = "DD_stay_withbear"}};
    AddLedge(Zone::kFarmLedge, Find("Scene_03/Obstacles/farm/housePlatform2"));
}

void DD_Character03::OnFloor() {
    DDCharacter::OnFloor();
    Owner().SetZ(Depth::kDDFloor);
}

// In a special or locked state his depth stays as it was, even on the ledge.
void DD_Character03::OffFloor() {
    if (!specialState && !dontChangeState && Holds(Zone::kFarmLedge, Who::DD)) Owner().SetZ(Depth::kDDLedge);
}
