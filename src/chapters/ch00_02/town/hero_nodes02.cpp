/*
 * Adapts the switch between heroes to the lift and the seesaw, and lists where the ladders can be
 * entered.
 */
#include "chapters/ch00_02/town/hero_nodes02.h"

#include "chapters/ch00_02/town/dd02.h"
#include "chapters/ch00_02/town/kyo02.h"
#include "chapters/ch00_02/town/lift.h"

void ChangeCharacter02::ToKyo(KyoCharacter& kyo, DDCharacter& dd) {
    // On the seesaw the flag must survive, since KYO_Character02::AfterMoving takes its clearing
    // as the end of the ride.
    if (!KYO_Character02::Get()->onTheSeesaw) kyo.specialState = false;
    if (DD_Character02::Get()->onTheLift || dd.holdObject) dd.specialState = true;
    ChangeCharacter::ToKyo(kyo, dd);
}

void ChangeCharacter02::ToDD(KyoCharacter& kyo, DDCharacter& dd) {
    const bool onTheLift = KYO_Character02::Get()->onTheLift;
    if (onTheLift) kyo.specialState = true;
    ChangeCharacter::ToDD(kyo, dd);
    // KYO_Character02::LateStep holds him at this point's x while DD is controlled.
    if (onTheLift && !kyo.isOnHead) LiftController::Get()->kyoPoint->SetPosition(kyo.Position());
}

const std::vector<ClimbLadder::Entrance>& ClimbLadder2::Entrances() {
    static const std::vector<Entrance> kEntrances{
        {20, "Ladder0", End::Bottom},    {21, "Ladder0", End::Top},           {22, "Ladder1", End::Bottom},
        {23, "Ladder1", End::Top},       {24, "Ladder2", End::Bottom, false}, {25, "Ladder3", End::Bottom, true},
        {26, "Ladder3", End::Top, true},
    };
    return kEntrances;
}
