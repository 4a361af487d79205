/*
 * Turns one node's `condition` setting into a single question or step of the story. A tick fetches
 * both heroes and the input, then runs the one case that matches: `Check` reports a yes or no,
 * `When` takes a step if its test holds, and `Do` takes a step outright. What one case leaves for
 * another is kept in the heroes' flags, so the order of the story matters. A second, smaller node
 * compares the number of stokes of a bonfire.
 */
#include "chapters/ch09_10/snow/scene09_condition.h"

#include "chapters/ch09_10/snow/campfire.h"
#include "chapters/ch09_10/snow/heroes09.h"
#include "chapters/ch09_10/snow/snow_ids.h"
#include "chapters/ch09_10/snow/snow_steps.h"
#include "chapters/common/conditions.h"
#include "chapters/common/kyo_ladders.h"
#include "chapters/common/staging.h"
#include "chapters/common/zones.h"
#include "core/scene_controller.h"
#include "heroes/input_controller.h"

using namespace Snow;

namespace {

// Looked up by path at each call and dereferenced at once, so the bonfire must be in the scene
// whenever a stoke is asked for.
BonFire& Bonfire() {
    return *Find(kBonFirePath)->Get<BonFire>();
}

}  // namespace

// Both heroes and the input controller are dereferenced before the switch, so all three must exist
// even for a case that uses none of them.
Status Scene09Condition::Tick() {
    const KYO_Character09& kyo = *KYO_Character09::Get();
    const DD_Character09& dd = *DD_Character09::Get();
    const InputController& input = *InputController::Get();

    // clang-format off
    switch (condition) {
        using enum Condition;

        // Ladders, which this chapter's scene does without
        case ClimbLadder: return Check(OutdoorLadders().WantsToClimb(kyo));
        case OnTheLadder: return Check(kyo.climbLadder);
        case OnTheUpField: return Check(OutdoorLadders().ChooseFoot(*KYO_Character09::Get()));
        case OnTheDownField: return Check(OutdoorLadders().ChooseTop(*KYO_Character09::Get()));

        // What Kyo carries; DD carries only Kyo, and Jamie, by his own animations
        case KYOPickUp: return Check(ReachForItem());
        // The cup is split between two cases: lying free it answers to KYOPickUp, and fixed on its
        // shelf to this one, so one cup never satisfies both.
        case KYOPickUpCup: return Check(ReachForFixedCup());
        case KYOThrowAway: return Check(input.Tbutton && MayThrow());
        case KYOHoldTinyObject: return Check(kyo.holdTinyObject);
        case DDHoldTinyObject: return Check(dd.holdTinyObject);
        // These values ask nothing and change nothing; the break takes them to the Failure at the
        // end.
        case KYOPickUp2: case KYOPickUp3: case KYOPutDown: case KYOPutDown2: case KYOPutDown3:
        case DDPickUp: case DDPickUp2: case DDPickUp3: case DDPutDown: case DDPutDown2: case DDPutDown3:
        case DDThrowAway: break;

        // The sleigh run
        case SleighTrigger: return When(Holds(Zone::kSleighStart, Who::DD), [] { SceneController::Get().SetTriggerByID(Zone::kSleighStart, false); });
        case SleighInit: StartSleighRun(); break;

        // The snowstorm
        case TriggerDialogSnow: return Check(FiresOnce(Zone::kSnowChat));
        case TriggerFindJamie: return Check(FiresOnce(Zone::kFindJamieChat));
        case TriggerDialogSnowField: return Check(FiresOnce(Zone::kSnowFieldChat));
        case GoBackRescueJamie: return Check(Holds(Zone::kBackToJamie, Who::Either));
        case KYORescueJamie: return Check(RescueJamie());
        // Kyo must already have Jamie, a flag that `RescueJamie` or `CarryJamieAgain` sets, so
        // walking into the zone without her does not start this step.
        case DDProtectKYO: return When(Holds(Zone::kDDTakesOver, Who::Either) && kyo.isTakeJamie, ProtectKyo);

        // The gas station and the room
        case EnterRoomInit: return Do(ComeIntoTheRoom);
        case InitRoom: return Do(CarryJamieAgain);
        case TriggerDialogGasStation: return Check(FiresOnce(Zone::kGasStationChat));
        case TriggerDialogCleaningBot: return Check(FiresOnce(Zone::kCleaningBotChat));
        case InteractCleaningBot: return Check(PressedAt(Zone::kCleaningBot, Zone::kCleaningBot));
        case DDSit: return Do(SitDD);
        case InteractGasBot: return Check(input.Ebutton && Holds(Zone::kGasBot, Who::Kyo));
        case CheckGasBotStand: return Check(kyo.isGasBotStand);
        case CheckDDSitByFire: return Check(dd.isSitByFire);
        case CheckFired: return Check(kyo.isFire);

        // Keeping the fire going
        case InteractBonFire: return Check(InteractWithFire());
        case InteractBonFireEnd: return Do([] { KYO_Character09::Get()->isInteractBonFire = false; });
        case FireStoke: return Do([] { Bonfire().Stoke(); });
        // The leading `::` is needed because `using enum` makes a bare RemindFire mean the
        // enumerator here, not the component class.
        case RemindFire: return When(Holds(Zone::kFireReminder, Who::Either), [] { Find(kReminderPath)->Get<::RemindFire>()->Remind(); });
        case CheckRemindFire: return Check(kyo.isRemindFire);

        // DD collapses, and Jamie goes back for him
        case PrepareJamiePushDD: return Do(LetJamiePullDD);
        case CondoleDD: return Check(PressedAt(Zone::kComfortDD, Zone::kComfortDD, Who::Kyo));
        case JamieFollow: case ActionJamieCanFollow: return Do(LetJamieFollow);
        case TriggerJamieBackSeekDD: return Check(Holds(Zone::kJamieTurnsBack, Who::Kyo));
        case EnterNextScene: return Do(LeaveForNextChapter);
    }
    // clang-format on
    return Status::Failure;
}

// The counts must be equal, not merely reached: a setting of 3 succeeds while the fire's count is
// 3 and fails at 2 or 4. With no bonfire at this path the answer is Failure, even for a setting of
// 0.
Status Scene09CheckBonFireCount::Tick() {
    // The chapter's own bonfire is elsewhere; a scene may keep one here to be counted.
    const Ref<Object> place = Find("Scene/Section-1/Interactions/BonFire");
    const Ref<BonFire> fire = place ? place->Get<BonFire>() : nullptr;
    return Check(fire && stokeCount == float(fire->stokeCount));
}
