/*
 * Answers one question about the scene, or takes one step of the story, for the behaviour tree
 * that ticks it. `condition` picks the case; the case reads the heroes, the input and the trigger
 * zones afresh, so the node remembers nothing between ticks. `Check` cases only report, `When`
 * cases pair a test with a step, and `Do` cases have a step without a test. Progress lives
 * elsewhere: on the heroes, and in the flags of the turtle and its code screen.
 */
#include "chapters/ch03/scene03_condition.h"

#include "chapters/ch03/dd03.h"
#include "chapters/ch03/kyo03.h"
#include "chapters/ch03/lab_ids.h"
#include "chapters/ch03/lab_steps.h"
#include "chapters/ch03/turtle.h"
#include "chapters/common/kyo_ladders.h"
#include "chapters/common/staging.h"
#include "core/scene_controller.h"
#include "heroes/input_controller.h"
#include "heroes/ios_move_controller.h"
#include "heroes/jamie_follow_controller.h"
#include "interaction/scene_trigger.h"

using namespace Lab;

namespace {

// Stops at the first zone that holds `who`; an empty list gives false.
bool IsInAny(std::initializer_list<int> triggers, Who who) {
    return std::ranges::any_of(triggers, [who](int trigger) { return Holds(trigger, who); });
}

// Both are needed: a hero in mid-air, or one the player cannot steer just now, is not ready.
bool IsReady(const Hero& hero) {
    return hero.canControl && hero.isGrounded;
}

/// Kyo stands on the ground with his hands free for what he may pick up: not on a ladder.
bool IsFree(const KYO_Character03& kyo) {
    return IsReady(kyo) && !kyo.climbLadder;
}

// A zone that is not found gives false, the same answer as standing to its right. The comparison
// is strict, so at exactly the zone's x Kyo is not left of it.
bool KyoIsLeftOf(int trigger) {
    const Ref<SceneTrigger> zone = SceneController::Get().GetTriggerByID(trigger);
    return zone && KYO_Character03::Get()->Position().x < zone->Position().x;
}

// Kyo's list leaves out the chamberlain's head, which he takes through a case of its own,
// `KYOPickUp2`; DD's list includes it, so `DDPickUp` covers all three.
const std::vector<ItemReach> kLabItems{{203, Zone::kLabItem}, {204, Zone::kPhotoFrame}};
const std::vector<ItemReach> kLabItemsForDD{
    {203, Zone::kLabItem}, {204, Zone::kPhotoFrame}, {205, Zone::kChamberlainHead}};
/// Jamie's own head, wing and tail, and three things that only look as if they would fit.
const std::vector<ItemReach> kJamieParts{{221, Zone::kJamieHead},  {220, Zone::kJamieWing},  {219, Zone::kJamieTail},
                                         {228, Zone::kWrongPart1}, {229, Zone::kWrongPart2}, {230, Zone::kWrongPart3}};
// The same six zones as in `kJamieParts`, used for putting parts down. Keep the two in step: a
// zone added only above could be picked from, but would not pass the throwing tests.
constexpr std::initializer_list<int> kPartZones{Zone::kJamieHead,  Zone::kJamieWing,  Zone::kJamieTail,
                                                Zone::kWrongPart1, Zone::kWrongPart2, Zone::kWrongPart3};

}  // namespace

// Runs one case and returns its status. The switch has no default, so a value without a case ends
// in the `Failure` at the bottom.
Status Scene03Condition::Tick() {
    // Both heroes and the input are dereferenced before the switch, so they must exist for every
    // condition, even one that uses none of them.
    KYO_Character03& kyo = *KYO_Character03::Get();
    DD_Character03& dd = *DD_Character03::Get();
    InputController& input = *InputController::Get();

    // clang-format off
    switch (condition) {
        using enum Condition;

        // Ladders
        case ClimbLadder: return Check(Ladders().WantsToClimb(kyo));
        // Asks about Kyo's present state and not about input, unlike `ClimbLadder`, which asks
        // whether he wants to climb.
        case OnTheLadder: return Check(kyo.climbLadder);
        case OnTheUpField: return Check(Ladders().ChooseFoot(kyo));
        case OnTheDownField: return Check(Ladders().ChooseTop(kyo));

        // The lab's rooms, and the camera in them
        case EnterLabFromCorrider: return When(Uses(301, Zone::kCorridorDoor), EnterFromCorridor);
        case EnterStoreHouse: return When(Reaches({304}, Zone::kStoreHouseDoor, Who::Kyo), GoIntoStoreHouse);
        case EnterLabFromStorHouse: return When(Uses(305, Zone::kStoreHouseExit, Who::Kyo), LeaveStoreHouse);
        case EnterBedRoom: return When(Uses(302, Zone::kBedroomDoor, Who::Kyo), GoIntoBedroom);
        case EnterLabFromBedRoom: return When(Uses(303, Zone::kBedroomExit, Who::Kyo), LeaveBedroom);
        // With no test of its own, this step relies on the tree to reach it at the right moment,
        // and it runs again on each tick that does.
        case ChangeCameraPos: return Do(FrameRoom);
        case TriggerLift: return Do(OpenWayToLift);

        // The lab's items
        case KYOPickUp: return Check(input.Ebutton && IsFree(kyo) && PicksUp(kyo, kLabItems));
        // Covers the same two zones as `kLabItems`; the chamberlain's head is thrown through
        // `KYOThrowAway2`. An item added to that list needs its zone here too.
        case KYOThrowAway: return Check(input.Tbutton && IsInAny({Zone::kLabItem, Zone::kPhotoFrame}, Who::Kyo) && KyoMayThrow());
        // DD needs only to be ready, where Kyo must also be off the ladder. `PicksUp` stands last,
        // so it is not called until the button and the footing have passed.
        case DDPickUp: return Check(input.Ebutton && IsReady(dd) && PicksUp(dd, kLabItemsForDD));
        // DD's throw spells out its terms here: ready, and with something small in hand. Kyo's
        // goes through `KyoMayThrow`.
        case DDThrowAway: return Check(input.Tbutton && IsInAny({Zone::kLabItem, Zone::kPhotoFrame, Zone::kChamberlainHead}, Who::DD) &&
                                       IsReady(dd) && dd.holdTinyObject);
        case KYOPickUp2: return Check(input.Ebutton && IsFree(kyo) && PicksUp(kyo, {{205, Zone::kChamberlainHead}}));
        case KYOThrowAway2: return Check(input.Tbutton && Holds(Zone::kChamberlainHead, Who::Kyo) && KyoMayThrow());
        // Despite the name, what counts is the photo frame, and it is the current hero who must
        // have it.
        case JudgeHoldIpad: return Check(CurrentHeroHasPhotoFrame());
        case DDHoldRobotHead: return Check(Held(dd, Zone::kChamberlainHead));
        case KYOHoldRobotHead: return Check(Held(kyo, Zone::kChamberlainHead));
        // One hero carrying the head is enough. Unlike the two questions above, this one also
        // acts, and the step repeats on each tick while the head is carried.
        case KYOOrDDHoldHead: return When(Carries(kyo, Zone::kChamberlainHead) || Carries(dd, Zone::kChamberlainHead), StopFollowingEachOther);
        // Leaves the card's zone on Kyo as the item he is at. The write happens only when the test
        // holds, so a failed tick keeps the earlier value.
        case KYOReadCard: return When(Uses(201, Zone::kCard, Who::Kyo), [&] { kyo.pickUpItemTriggerID = Zone::kCard; });
        case DDReadCard: return When(Uses(201, Zone::kCard, Who::DD), [&] { dd.pickUpItemTriggerID = Zone::kCard; });
        case KYOReadDiary: return When(Uses(232, Zone::kDiary, Who::Kyo), [&] { kyo.pickUpItemTriggerID = Zone::kDiary; });
        // Kyo's test is made of `PressedAt` and `IsFree`, so being on a ladder rules him out; DD's
        // case below needs no such test.
        case KYOPickupJamie: return When(PressedAt(210, Zone::kBrokenJamie, Who::Kyo) && IsFree(kyo),
                                         [&] { kyo.pickUpItemTriggerID = Zone::kBrokenJamie; });
        case DDPickupJamie: return When(Uses(210, Zone::kBrokenJamie, Who::DD), [&] { dd.pickUpItemTriggerID = Zone::kBrokenJamie; });

        // Things to look at and play with in the lab
        case KYOReadMail: return Check(Uses(231, Zone::kMail, Who::Kyo));
        case LookAtthePhoto: return Check(Uses(233, Zone::kPhoto));
        case ChangeBedRoomBackground: return Check(Uses(235, Zone::kBedroomScreens, Who::Kyo));
        case PlayFishTank: return Check(Uses(211, Zone::kFishTank, Who::Kyo));
        case PlayBoots: return Check(Uses(216, Zone::kBoots, Who::Kyo));
        // Purely a matter of position, with no button: with the boots at x 50, Kyo at 49 passes
        // and at 50 does not.
        case JudgeBootsLeft: return Check(KyoIsLeftOf(Zone::kBoots));
        // Needs no button: it holds as soon as Kyo is in the zone with his feet on the ground, and
        // a jump through the zone does not count until he lands.
        case TriggerTV: return Check(Holds(Zone::kTvInSight, Who::Kyo) && kyo.isGrounded);
        case InterActWithTV: return Check(Uses(202, Zone::kTv, Who::Kyo));
        case TriggerLookDown: return Check(Holds(Zone::kLookDown, Who::Kyo) && kyo.isGrounded);

        // The chamberlain, the scanner and Jamie's cabin
        case KYOLookAtChamberlain: return Check(Holds(Zone::kChamberlainInSight, Who::Kyo));
        case Dialogue88: return Check(Holds(Zone::kChamberlainTalk, Who::Kyo));
        case InterActWithControl: return Check(Uses(207, Zone::kScannerControl));
        case InterActWithCover: return Check(Uses(208, Zone::kCabinCover));
        // Shares its number with the cover in the case above; the zone is what tells the two
        // apart.
        case ChatWithJamie: return Check(Uses(208, Zone::kJamieInCabin));
        // Two names for one question. Both succeed once the scanner control's zone is no longer
        // open, and fail while it still is.
        case JudgeMachineStart:
        case HasSaveChamberlain: return Check(!IsOpen(Zone::kScannerControl));
        case PushBoomButton: return When(Uses(209, Zone::kBoomButton, Who::Kyo), ArmBoomButton);

        // The conveyor plate
        case DDControlPlate: return Check(Uses(206, Zone::kPlateControl, Who::DD));
        case MovingPlateDirection: return Check(PlateGoesLeft());

        // Coming into the lab, at its start or at a checkpoint
        case EnterLabFromCorrider_02: return Do(SetUpLab);
        // The same set-up as `EnterLabFromCorrider_02`, after which entry 3 of Kyo's idle states
        // is replaced. The entry must already exist, as `at` does not add one.
        case EnterLabFromCorrider_06: return Do([&] { SetUpLab(); kyo.idleState.at(3) = "KYO_stay1"; });
        case EnterLabFromCorrider_03: return Do([] { LookAtLab(); ShowHud(); });
        case EnterLabFromCorrider_04: return Do(ResumeAfterScan);
        case InitLab01: return Do(ShowHud);

        // The lift. DD's idle there is taken and still fails, so that the tree goes on to its next branch.
        case PressElevatorOutside: return When(Uses(212, Zone::kLiftCall) && LiftIsDown(), CallLift);
        // This and the next case share `SendLift`; true sends the lift up and false sends it down.
        case ElevatorUp: return Do([] { SendLift(true); });
        case ElevatorDown: return Do([] { SendLift(false); });
        case JudgeDDMove: return Check(LiftIsDown() && Holds(Zone::kLiftEntrance, Who::DD));
        // Either vertical direction will do, since any `y` other than zero passes. Kyo must also
        // be in the panel's zone and ready.
        case GetElevatorPanel: return Check(input.y != 0 && SceneController::Get().JudgeInteractiveByID({214, 215}) &&
                                            Holds(Zone::kLiftPanel, Who::Kyo) && IsReady(kyo));
        case RemoveTube: return Check(Uses(217, Zone::kLiftTube, Who::DD));
        // The limit itself counts: DD at 131.0 fails, while at 131.1 or beyond the ride step is
        // taken, on each tick that finds DD there.
        case DDMoveRight: return When(dd.Position().x >= 131.1f, RideLift);
        case ElevatorDDPlayAnimation: IdleInLift(); return Status::Failure;

        // The escape
        case EnterLabFromCorrider_05: return Do(BeginEscape);
        case TriggerTimer: return Do(StartCountdown);

        // Outside the lab: Jamie put together again
        case InitLabout: return Do(ComeOutOfLab);
        // The list holds the three wrong parts too, so Kyo can pick those up; whether Jamie is
        // complete is a separate question, asked by `JamieRevive`.
        case LaboutKYOPickUp: return Check(input.Ebutton && IsFree(kyo) && KyoPicksUpAPart(kJamieParts));
        case JamieRevive: return Check(JamieIsWhole());
        case FindTurtle: return When(Holds(Zone::kTurtleInSight, Who::Either), SpotTurtle);
        case LaboutDDPickUp: return Check(input.Ebutton && IsReady(dd) && PicksUp(dd, kJamieParts));
        // The wrong parts' zones are included, so a part that does not fit can be put down again.
        case LaboutKYOThrowAway: return Check(input.Tbutton && IsInAny(kPartZones, Who::Kyo) && KyoMayThrow());
        case LaboutDDThrowAway: return Check(input.Tbutton && IsInAny(kPartZones, Who::DD) && IsReady(dd) && dd.holdTinyObject);
        case LaboutKYOInterActWithJamie: return Check(Uses(218, Zone::kJamieFrame, Who::Kyo));
        case LaboutDDInterActWithJamie: return Check(Uses(218, Zone::kJamieFrame, Who::DD));
        case KYOHoldObject: return Check(kyo.holdTinyObject);
        case DDHoldObject: return Check(dd.holdTinyObject);
        // The press is waived here, so being at the trigger can be enough. Fields not named in the
        // braces keep their defaults.
        case GoBackSaveJamie: return Check(Interacts({.trigger = Zone::kBackToJamie, .needsPress = false}));

        // The pan to the farm, and the farm
        case TriggerCamAni: return When(Holds(Zone::kPanToFarm, Who::Either), StartPanToFarm);
        // Reports `Running` until Kyo's `completeCamAni` is set, which holds the tree at this node
        // during the pan; `EndPan` is taken only after that.
        case CamAniComplete: return kyo.completeCamAni ? Do(EndPan) : Status::Running;
        case InitVilla: return Do(ArriveOnFarm);
        // Switches the villa's look point on, and `ExitVilla` switches it off again; the two must
        // name the same point.
        case EnterVilla: return When(MayEnterVilla(), [] { SetLookPoint(LookPoint::kVilla, true); });
        case ExitVilla: return When(Uses(308, Zone::kVillaExit), [] { SetLookPoint(LookPoint::kVilla, false); });
        case PlayBird: return Check(Uses(227, Zone::kBird, Who::DD));
        case LookAtFarm: return Check(Holds(Zone::kFarmView, Who::Either));
        case BackToVilla: return When(Interacts({.trigger = Zone::kVillaYard, .needsPress = false}),
                                      [] { IOSMoveController::Get()->ResetMoveParam(); });
        case InteractWithFarmerRobot: return Check(Uses(234, Zone::kFarmerRobot));

        // The villa and the turtle
        case InteractWithTurtle: return Check(Uses(222, Zone::kTurtle));
        case InteractWithCoat: return Check(Uses(225, Zone::kCoat));
        case InteractWithHat: return Check(Uses(224, Zone::kHat));
        case InteractWithTurtleControl: return When(Uses(223, Zone::kTurtleControl, Who::Kyo), PowerUpTurtle);
        // Until the turtle's `startUp` is set this fails and the code stays hidden.
        case WhetherTurtleStartUp: return When(Turtle_AnimationStateListener::Get().startUp, ShowCode);
        case CloseTurtleControlUI: return Do([] { TurtleUI_AnimationStateListener::Get().CloseUI(); });
        case WhetherKnowCode: return Check(TurtleUI_AnimationStateListener::Get().knowCode);
        // Set when the screen's "pass word" animation completes, not when it starts, so the tree
        // cannot move on while the code is still being entered.
        case HasInputCode: return Check(TurtleUI_AnimationStateListener::Get().hasInputCode);
        case CloseTurtleUI: return Do(HideCode);
        // Takes its step and may still fail.
        case WhetherSuitUp: return Check(SuitUp());
        case CanPutDownClothes: return Check(Turtle_AnimationStateListener::Get().canPutDownClothes);
        // `hasScan` is set at the end of the turtle's "aboard0_4" animation. The flag stays up
        // afterwards, so the step repeats if the tree comes back here.
        case HasScan: return When(Turtle_AnimationStateListener::Get().hasScan, StopFollowingEachOther);
        case TurtleStartUp: return When(Holds(Zone::kTurtleStart, Who::Either), StartTurtle);
        case KYOPickUpBear: return When(Uses(226, Zone::kBear, Who::Kyo), [&] { kyo.pickUpItemTriggerID = Zone::kBear; });
        case DDPickUpBear: return When(Uses(226, Zone::kBear, Who::DD), [&] { dd.pickUpItemTriggerID = Zone::kBear; });
        // The argument is the largest value a 32-bit signed int can hold, so adding even one to it
        // in that type would overflow.
        case JamieStopOnDDHead: return Do([] { JamieFollowController::Get()->StayOnDD(2147483647); });

        // Up and away
        case SkyCinimatic: return Do(Fly);
        // Does nothing and fails at once, so a selector above it goes on to its next child.
        case InitSky: return Status::Failure;
        // Success is returned outright, whatever leaving the chapter comes to.
        case JumpToScene_04: LeaveForChapter04(); return Status::Success;

    }
    // clang-format on
    return Status::Failure;
}
