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

bool KyoUses(int field, int trigger) {
    return Interacts({.fields = {field}, .trigger = trigger, .who = Who::Kyo});
}

bool DDUses(int field, int trigger) {
    return Interacts({.fields = {field}, .trigger = trigger, .who = Who::DD});
}

bool EitherUses(int field, int trigger) {
    return Interacts({.fields = {field}, .trigger = trigger});
}

/// Under control, and in the air too.
bool KyoReaches(int field, int trigger) {
    return Interacts({.fields = {field}, .trigger = trigger, .who = Who::Kyo, .needsGround = false});
}

bool IsInAny(std::initializer_list<int> triggers, Who who) {
    return std::ranges::any_of(triggers, [who](int trigger) { return Holds(trigger, who); });
}

bool IsReady(const Hero& hero) {
    return hero.canControl && hero.isGrounded;
}

/// Kyo stands on the ground with his hands free for what he may pick up: not on a ladder.
bool IsFree(const KYO_Character03& kyo) {
    return IsReady(kyo) && !kyo.climbLadder;
}

bool KyoIsLeftOf(int trigger) {
    const Ref<SceneTrigger> zone = SceneController::Get().GetTriggerByID(trigger);
    return zone && KYO_Character03::Get()->Position().x < zone->Position().x;
}

const std::vector<ItemReach> kLabItems{{203, Zone::kLabItem}, {204, Zone::kPhotoFrame}};
const std::vector<ItemReach> kLabItemsForDD{
    {203, Zone::kLabItem}, {204, Zone::kPhotoFrame}, {205, Zone::kChamberlainHead}};
/// Jamie's own head, wing and tail, and three things that only look as if they would fit.
const std::vector<ItemReach> kJamieParts{{221, Zone::kJamieHead},  {220, Zone::kJamieWing},  {219, Zone::kJamieTail},
                                         {228, Zone::kWrongPart1}, {229, Zone::kWrongPart2}, {230, Zone::kWrongPart3}};
constexpr std::initializer_list<int> kPartZones{Zone::kJamieHead,  Zone::kJamieWing,  Zone::kJamieTail,
                                                Zone::kWrongPart1, Zone::kWrongPart2, Zone::kWrongPart3};

}  // namespace

Status Scene03Condition::Tick() {
    KYO_Character03& kyo = *KYO_Character03::Get();
    DD_Character03& dd = *DD_Character03::Get();
    InputController& input = *InputController::Get();

    // clang-format off
    switch (condition) {
        using enum Condition;

        // Ladders
        case ClimbLadder: return Check(Ladders().WantsToClimb(kyo));
        case OnTheLadder: return Check(kyo.climbLadder);
        case OnTheUpField: return Check(Ladders().ChooseFoot(kyo));
        case OnTheDownField: return Check(Ladders().ChooseTop(kyo));

        // The lab's rooms, and the camera in them
        case EnterLabFromCorrider: return When(EitherUses(301, Zone::kCorridorDoor), EnterFromCorridor);
        case EnterStoreHouse: return When(KyoReaches(304, Zone::kStoreHouseDoor), GoIntoStoreHouse);
        case EnterLabFromStorHouse: return When(KyoUses(305, Zone::kStoreHouseExit), LeaveStoreHouse);
        case EnterBedRoom: return When(KyoUses(302, Zone::kBedroomDoor), GoIntoBedroom);
        case EnterLabFromBedRoom: return When(KyoUses(303, Zone::kBedroomExit), LeaveBedroom);
        case ChangeCameraPos: return Do(FrameRoom);
        case TriggerLift: return Do(OpenWayToLift);

        // The lab's items
        case KYOPickUp: return Check(input.Ebutton && IsFree(kyo) && PicksUp(kyo, kLabItems));
        case KYOThrowAway: return Check(input.Tbutton && IsInAny({Zone::kLabItem, Zone::kPhotoFrame}, Who::Kyo) && KyoMayThrow());
        case DDPickUp: return Check(input.Ebutton && IsReady(dd) && PicksUp(dd, kLabItemsForDD));
        case DDThrowAway: return Check(input.Tbutton && IsInAny({Zone::kLabItem, Zone::kPhotoFrame, Zone::kChamberlainHead}, Who::DD) &&
                                       IsReady(dd) && dd.holdTinyObject);
        case KYOPickUp2: return Check(input.Ebutton && IsFree(kyo) && PicksUp(kyo, {{205, Zone::kChamberlainHead}}));
        case KYOThrowAway2: return Check(input.Tbutton && Holds(Zone::kChamberlainHead, Who::Kyo) && KyoMayThrow());
        case JudgeHoldIpad: return Check(CurrentHeroHasPhotoFrame());
        case DDHoldRobotHead: return Check(Held(dd, Zone::kChamberlainHead));
        case KYOHoldRobotHead: return Check(Held(kyo, Zone::kChamberlainHead));
        case KYOOrDDHoldHead: return When(Carries(kyo, Zone::kChamberlainHead) || Carries(dd, Zone::kChamberlainHead), StopFollowing);
        case KYOReadCard: return When(KyoUses(201, Zone::kCard), [&] { kyo.pickUpItemTriggerID = Zone::kCard; });
        case DDReadCard: return When(DDUses(201, Zone::kCard), [&] { dd.pickUpItemTriggerID = Zone::kCard; });
        case KYOReadDiary: return When(KyoUses(232, Zone::kDiary), [&] { kyo.pickUpItemTriggerID = Zone::kDiary; });
        case KYOPickupJamie: return When(Pressed({210}) && Holds(Zone::kBrokenJamie, Who::Kyo) && IsFree(kyo),
                                         [&] { kyo.pickUpItemTriggerID = Zone::kBrokenJamie; });
        case DDPickupJamie: return When(DDUses(210, Zone::kBrokenJamie), [&] { dd.pickUpItemTriggerID = Zone::kBrokenJamie; });

        // Things to look at and play with in the lab
        case KYOReadMail: return Check(KyoUses(231, Zone::kMail));
        case LookAtthePhoto: return Check(EitherUses(233, Zone::kPhoto));
        case ChangeBedRoomBackground: return Check(KyoUses(235, Zone::kBedroomScreens));
        case PlayFishTank: return Check(KyoUses(211, Zone::kFishTank));
        case PlayBoots: return Check(KyoUses(216, Zone::kBoots));
        case JudgeBootsLeft: return Check(KyoIsLeftOf(Zone::kBoots));
        case TriggerTV: return Check(Holds(Zone::kTvInSight, Who::Kyo) && kyo.isGrounded);
        case InterActWithTV: return Check(KyoUses(202, Zone::kTv));
        case TriggerLookDown: return Check(Holds(Zone::kLookDown, Who::Kyo) && kyo.isGrounded);

        // The chamberlain, the scanner and Jamie's cabin
        case KYOLookAtChamberlain: return Check(Holds(Zone::kChamberlainInSight, Who::Kyo));
        case Dialogue88: return Check(Holds(Zone::kChamberlainTalk, Who::Kyo));
        case InterActWithControl: return Check(EitherUses(207, Zone::kScannerControl));
        case InterActWithCover: return Check(EitherUses(208, Zone::kCabinCover));
        case ChatWithJamie: return Check(EitherUses(208, Zone::kJamieInCabin));
        case JudgeMachineStart:
        case HasSaveChamberlain: return Check(!IsOpen(Zone::kScannerControl));
        case PushBoomButton: return When(KyoUses(209, Zone::kBoomButton), ArmBoomButton);

        // The conveyor plate
        case DDControlPlate: return Check(DDUses(206, Zone::kPlateControl));
        case MovingPlateDirection: return Check(PlateGoesLeft());

        // Coming into the lab, at its start or at a checkpoint
        case EnterLabFromCorrider_02: return Do(SetUpLab);
        case EnterLabFromCorrider_06: return Do([&] { SetUpLab(); kyo.idleState.at(3) = "KYO_stay1"; });
        case EnterLabFromCorrider_03: return Do([] { LookAtLab(); ShowHud(); });
        case EnterLabFromCorrider_04: return Do(ResumeAfterScan);
        case InitLab01: return Do(ShowHud);

        // The lift. DD's idle there is taken and still fails, so that the tree goes on to its next branch.
        case PressElevatorOutside: return When(EitherUses(212, Zone::kLiftCall) && LiftIsDown(), CallLift);
        case ElevatorUp: return Do([] { SendLift(true); });
        case ElevatorDown: return Do([] { SendLift(false); });
        case JudgeDDMove: return Check(LiftIsDown() && Holds(Zone::kLiftEntrance, Who::DD));
        case GetElevatorPanel: return Check(input.y != 0 && SceneController::Get().JudgeInteractiveByID({214, 215}) &&
                                            Holds(Zone::kLiftPanel, Who::Kyo) && IsReady(kyo));
        case RemoveTube: return Check(DDUses(217, Zone::kLiftTube));
        case DDMoveRight: return When(dd.Position().x >= 131.1f, RideLift);
        case ElevatorDDPlayAnimation: IdleInLift(); return Status::Failure;

        // The escape
        case EnterLabFromCorrider_05: return Do(BeginEscape);
        case TriggerTimer: return Do(StartCountdown);

        // Outside the lab: Jamie put together again
        case InitLabout: return Do(ComeOutOfLab);
        case LaboutKYOPickUp: return Check(input.Ebutton && IsFree(kyo) && KyoPicksUpAPart(kJamieParts));
        case JamieRevive: return Check(JamieIsWhole());
        case FindTurtle: return When(Holds(Zone::kTurtleInSight, Who::Either), SpotTurtle);
        case LaboutDDPickUp: return Check(input.Ebutton && IsReady(dd) && PicksUp(dd, kJamieParts));
        case LaboutKYOThrowAway: return Check(input.Tbutton && IsInAny(kPartZones, Who::Kyo) && KyoMayThrow());
        case LaboutDDThrowAway: return Check(input.Tbutton && IsInAny(kPartZones, Who::DD) && IsReady(dd) && dd.holdTinyObject);
        case LaboutKYOInterActWithJamie: return Check(KyoUses(218, Zone::kJamieFrame));
        case LaboutDDInterActWithJamie: return Check(DDUses(218, Zone::kJamieFrame));
        case KYOHoldObject: return Check(kyo.holdTinyObject);
        case DDHoldObject: return Check(dd.holdTinyObject);
        case GoBackSaveJamie: return Check(Interacts({.trigger = Zone::kBackToJamie, .needsPress = false}));

        // The pan to the farm, and the farm
        case TriggerCamAni: return When(Holds(Zone::kPanToFarm, Who::Either), StartPanToFarm);
        case CamAniComplete: return kyo.completeCamAni ? Do(EndPan) : Status::Running;
        case InitVilla: return Do(ArriveOnFarm);
        case EnterVilla: return When(MayEnterVilla(), [] { SetLookPoint(LookPoint::kVilla, true); });
        case ExitVilla: return When(EitherUses(308, Zone::kVillaExit), [] { SetLookPoint(LookPoint::kVilla, false); });
        case PlayBird: return Check(DDUses(227, Zone::kBird));
        case LookAtFarm: return Check(Holds(Zone::kFarmView, Who::Either));
        case BackToVilla: return When(Interacts({.trigger = Zone::kVillaYard, .needsPress = false}),
                                      [] { IOSMoveController::Get()->ResetMoveParam(); });
        case InteractWithFarmerRobot: return Check(EitherUses(234, Zone::kFarmerRobot));

        // The villa and the turtle
        case InteractWithTurtle: return Check(EitherUses(222, Zone::kTurtle));
        case InteractWithCoat: return Check(EitherUses(225, Zone::kCoat));
        case InteractWithHat: return Check(EitherUses(224, Zone::kHat));
        case InteractWithTurtleControl: return When(KyoUses(223, Zone::kTurtleControl), PowerUpTurtle);
        case WhetherTurtleStartUp: return When(Turtle_AnimationStateListener::Get().startUp, ShowCode);
        case CloseTurtleControlUI: return Do([] { TurtleUI_AnimationStateListener::Get().CloseUI(); });
        case WhetherKnowCode: return Check(TurtleUI_AnimationStateListener::Get().knowCode);
        case HasInputCode: return Check(TurtleUI_AnimationStateListener::Get().hasInputCode);
        case CloseTurtleUI: return Do(HideCode);
        // Takes its step and may still fail.
        case WhetherSuitUp: return Check(SuitUp());
        case CanPutDownClothes: return Check(Turtle_AnimationStateListener::Get().canPutDownClothes);
        case HasScan: return When(Turtle_AnimationStateListener::Get().hasScan, StopFollowing);
        case TurtleStartUp: return When(Holds(Zone::kTurtleStart, Who::Either), StartTurtle);
        case KYOPickUpBear: return When(KyoUses(226, Zone::kBear), [&] { kyo.pickUpItemTriggerID = Zone::kBear; });
        case DDPickUpBear: return When(DDUses(226, Zone::kBear), [&] { dd.pickUpItemTriggerID = Zone::kBear; });
        case JamieStopOnDDHead: return Do([] { JamieFollowController::Get()->StayOnDD(2147483647); });

        // Up and away
        case SkyCinimatic: return Do(Fly);
        case InitSky: return Status::Failure;
        case JumpToScene_04: LeaveForChapter04(); return Status::Success;

    }
    // clang-format on
    return Status::Failure;
}
