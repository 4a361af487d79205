/*
 * Answers the story tree's questions about the town, one per node. Tick switches on the node's
 * `condition` and tests the heroes, their input, the trigger zones and what is being carried.
 * Check only reports a test, When also takes a step if the test holds, and Do takes its step
 * without a test. Larger steps are functions declared elsewhere and passed by name, while short
 * ones are lambdas. Many cases work in pairs, where the step of one changes the flag that the
 * other tests.
 */
#include "chapters/ch00_02/town/scene02_condition.h"

#include "chapters/ch00_02/shop/shop_power.h"
#include "chapters/ch00_02/shop/shop_robots.h"
#include "chapters/ch00_02/town/dd02.h"
#include "chapters/ch00_02/town/garbage_truck.h"
#include "chapters/ch00_02/town/kyo02.h"
#include "chapters/ch00_02/town/lift.h"
#include "chapters/ch00_02/town/restaurant_robots.h"
#include "chapters/ch00_02/town/seesaw.h"
#include "chapters/ch00_02/town/street_robots.h"
#include "chapters/ch00_02/town/town_ids.h"
#include "chapters/ch00_02/town/town_steps.h"
#include "chapters/common/conditions.h"
#include "chapters/common/kyo_ladders.h"
#include "chapters/common/progress.h"
#include "chapters/common/staging.h"
#include "core/scene_controller.h"
#include "heroes/input_controller.h"
#include "heroes/ios_move_controller.h"

using namespace Town;

namespace {

/// Ready inside the trigger, with no press needed.
bool StandsIn(int trigger, Who who = Who::Either) {
    return Interacts({.trigger = trigger, .who = who, .needsPress = false});
}

// Both callers ask this after `&&`, so the controller is looked up only once the hero's own test
// has passed.
bool ShopHasPower() {
    return ShopElectricController::Get()->open;
}

using Waiter = Waiter_AnimationStateListener;
using MadRobot = Madrobot_AnimationStateListener;
using InnocentRobot = Innocentrobot_AnimationStateListener;
using HopefulRobot = Hopefulrobot_AnimationStateListener;

// The robot, its id and the flag are template arguments, so that each combination is a plain
// function which When and Do can call with no arguments. With `chat` false the same function ends
// the chat.
template <class Robot, int id, bool chat = true>
void Chat() {
    Actor<Robot>(id).chat = chat;
}

}  // namespace

// Both heroes and the input controller are dereferenced before the switch, so they must exist for
// every condition, even one that uses none of them.
Status Scene02Condition::Tick() {
    const KYO_Character02& kyo = *KYO_Character02::Get();
    const DD_Character02& dd = *DD_Character02::Get();
    const InputController& input = *InputController::Get();

    // clang-format off
    switch (condition) {
        using enum Condition;

        // Ladders
        case ClimbLadder: return Check(Ladders().WantsToClimb(kyo));
        case OnTheLadder: return Check(kyo.climbLadder);
        // `kyo` is a const reference, so these two ladder calls fetch him again to pass an object
        // that can be changed.
        case OnTheUpField: return Check(Ladders().ChooseFoot(*KYO_Character02::Get()));
        case OnTheDownField: return Check(Ladders().ChooseTop(*KYO_Character02::Get()));

        // Doors
        case EnterRestaurant: return When(Uses(301, Zone::kRestaurantDoor), GoIntoRestaurant);
        // The restaurant's and the shop's doors name no hero, while those marked Who::Kyo are for
        // him alone.
        case ExitRestaurant: return When(Uses(302, Zone::kRestaurantExit), LeaveRestaurant);
        // The restaurant's stairs only report; no step goes with them.
        case EnterRestaurantSecond: return Check(Uses(314, Zone::kRestaurantStairsUp, Who::Kyo));
        case ExitRestaurantSecond: return Check(Uses(315, Zone::kRestaurantStairsDown, Who::Kyo));
        case EnterShip: return When(Uses(303, Zone::kShipDoor, Who::Kyo), GoIntoShip);
        case ExitShip: return When(Uses(304, Zone::kShipExit, Who::Kyo), LeaveShip);
        // Going out on deck stops the truck, and the next case starts it again on the way back in.
        case EnterShipBoard: return When(Uses(305, Zone::kDeckDoor, Who::Kyo), StopTruck);
        case ExitShipBoard: return When(Uses(306, Zone::kDeckExit, Who::Kyo), StartTruck);
        case EnterShipControlRoom: return When(Uses(307, Zone::kControlRoomDoor, Who::Kyo), GoIntoControlRoom);
        case ExitShipControlRoom: return When(Uses(308, Zone::kControlRoomExit, Who::Kyo), LeaveControlRoom);
        case EnterShop: return When(Uses(309, Zone::kShopDoor), GoIntoShop);
        case ExitShop: return When(Uses(310, Zone::kShopExit), LeaveShop);
        case EnterShopSecondFloor: return When(Uses(311, Zone::kShopStairsUp), GoUpstairs);
        case ExitShopSecondFloor: return When(Uses(312, Zone::kShopStairsDown), GoDownstairs);

        // The screw, the truck and the key
        case PickUpScrew: return Check(ReachForItem());
        case PickUpKey: return Check(ReachForKey());
        case ThrowAwayScrew: return Check(input.Tbutton && MayThrow());
        // Two names share one answer, which says that he holds something small but not what it is.
        case KYOHaveTinyObject:
        case KYOHoldTinyObject: return Check(kyo.holdTinyObject);
        case KYOHaveGarbage: return Check(kyo.holdTinyObject && IsOpen(Zone::kScrew));
        // Fails as soon as the truck has the key, even if Kyo still has something in his hands.
        case JudgeGarbageMove: return Check(kyo.holdTinyObject && !TruckHasKey());
        case GarbageTruckHasKey: return Check(TruckHasKey());
        // A busy truck refuses the chat although Kyo may be at the right place.
        case ChatWithGarbage: return Check(Uses(Field::kTruck, Zone::kTruck) && !IsTruckBusy());
        case CantReachTheKey: return Check(Pressed({Field::kKeyOutOfReach}) && CanOnlyLookAtKey());
        case InsertTheKey: return Check(Uses(205, Zone::kKeyhole, Who::Kyo));
        case HasInserttheKey: return Check(kyo.CarriedTriggerID() == Zone::kKey);
        case KYOHaveKey: return When(Holds(Zone::kKey, Who::Kyo), ClearBridge);
        // The checkpoint is stored on each tick that finds the player in the zone, not just on the
        // first.
        case CompleteFirstPuzzle: return When(HoldsPlayer(Zone::kPastBridge), [] { StoreCheckpoint(Checkpoints::kPastBridge); });

        // The seesaw's robots and the board
        case SayHelloToSeeseaRobot: return Check(Reaches({107, 108}, Zone::kRobotsLeft) ||
                                                 Reaches({107, 108}, Zone::kRobotsRight));
        case LeftSeeseaRobot: return Check(HoldsCurrentHero(Zone::kRobotsLeft));
        case OpenBoardBulb: return Check(Reaches({207}, Zone::kBoardButton));
        case OpenLightTalk: return Check(Holds(Zone::kUnderBoard, Who::Kyo));
        // FreeSeesaw clears `robotPlay`, without which DDCanJumpToSeesaw keeps failing.
        case RunAwayFromSeeSaw: return When(HoldsPlayer(Zone::kRobotsLeave), FreeSeesaw);
        case TalkWithSeesawRobot: return Check(Uses(109, Zone::kRobotsAtBoard));

        // The lift and the seesaw
        case HoldLift: return When(Reaches({}, Zone::kLiftHandle, Who::DD) && !dd.holdObject, GrabLift);
        // HoldLift wants `dd.holdObject` false and this wants it true, so at any one moment only
        // one of them can pass. Losing control of DD also blocks the release.
        case UnHoldLift: return When(Pressed() && dd.canControl && dd.holdObject, ReleaseLift);
        case InteractiveWithLift: return Check(Uses(208, Zone::kLiftLever));
        case JudgeLiftUp: return Check(LiftController::Get()->up);
        // SitOnSeesaw sets `specialState`, which makes this test fail on the next tick. That keeps
        // one press from counting as several rides.
        case KYOPlaySeasaw: return When(WantsToSit() && !kyo.specialState && !kyo.onTheLift, SitOnSeesaw);
        // The mirror of the case above: it needs `specialState`, and GetOffSeesaw clears it.
        case KYONotPlaySeasaw: return When(WantsToGetOff() && kyo.specialState, GetOffSeesaw);
        case LeftSeasaw: return Check(Holds(Zone::kSeesawLeft, Who::Kyo));
        // Asks about the raised end. When `right` is true the right end is down, so Kyo must be in
        // the left zone.
        case NeedStirSeasaw: return Check(Holds(Seesaw().right ? Zone::kSeesawLeft : Zone::kSeesawRight, Who::Kyo));
        case SeesawLeftDown: return Check(!Seesaw().right);
        case KYOOnTheSeesaw: return Check(kyo.onTheSeesaw);
        // DD's try counts only while Kyo is in his special state, as he is when seated. TrySeesaw
        // leaves the mark that HasInteractWithSeesaw reads.
        case DDPlaySeesaw: return When(Reaches({Field::kSeesawForDD}, Zone::kSeesawForDD, Who::DD) && kyo.specialState, TrySeesaw);
        case HasInteractWithSeesaw: return Check(LiftController::Get()->hasInteractWithSeesaw);
        // Needs a push to the right as well as the zone, so standing still at the edge does not
        // reset the movement.
        case DDJumpFromLift: return When(input.x > 0 && HoldsPlayer(Zone::kLiftEdge, Who::DD), [] { IOSMoveController::Get()->ResetMoveParam(); });
        case DDCanJumpToSeesaw: return Check(LiftController::Get()->CanJumpToSeesaw());
        // Tests only the middle point, so it means something only after DDCanJumpToSeesaw has
        // passed. With points at 10, 12 and 14, a lift at 11 passes both, one at 13 only the
        // first, and one at 9 only this.
        case DDJumpLeftSeesaw: return Check(LiftController::Get()->CanJumpLeftPoint());
        // There is no test here, so the tree itself must reach this node at the right moment.
        case WaitKYOLand: return Do(HandOverToFlungKyo);

        // The bulb
        case KYOPickUpBulb: return When(Reaches({214}, Zone::kBulb, Who::Kyo), [] { Seesaw().SeatRobots(); });
        // Holding something small is not enough: the bulb's animation must also be found in the
        // scene.
        case KYOHaveBulb: return When(kyo.holdTinyObject && BoardBulbExists(), BeginBulbHandOver);
        // The board's bulb must be gone and DD must have one, since SetBulbInHand uses `dd.Bulb()`
        // without checking it.
        case DDOpenBulb: return When(!BoardBulbExists() && dd.Bulb(), [] { SetBulbInHand(true); });
        // The test sits inside the step, so closing a bulb that is not out changes nothing.
        case DDCloseBulb: return Do([&] { if (dd.holdBulb) SetBulbInHand(false); });
        // A bulb that is due to be closed no longer counts as held.
        case DDholdBulb: return Check(dd.holdBulb && !dd.needCloseBulb);

        // The shop
        case DDOpenElectricSwitch: return When(Reaches({215}, Zone::kMainSwitch, Who::DD) && !ShopHasPower(), [] { ShopElectricController::Get()->SetOpen(true); });
        // Needs empty hands, whereas KYOSetWire needs full ones.
        case KYOGetWire: return Check(Uses(216, Zone::kWire, Who::Kyo) && !kyo.holdTinyObject);
        // Without power in the shop this fails, however often he is asked.
        case HappyRobotHome: return Check(Uses(217, Zone::kHappyRobotHome) && ShopHasPower());
        case KYOSetWire: return When(Reaches({218}, Zone::kHappyRobot, Who::Kyo) && kyo.holdTinyObject, ApproachHappyRobot);
        case JudgeHappyRobotWire: return Check(Actor<HappyRobot_AnimationStateListener>(Cast::kHappyRobot).canMove);
        case OpenWindow: return Check(Uses(219, Zone::kCurtain, Who::Kyo));
        // Being in the zone is enough here, as it is for the outlook and the slope below; no press
        // is awaited.
        case LookupKYO2: return Check(StandsIn(Zone::kSecondKyoInSight, Who::Kyo));
        case KYOChatWithKYO: return Check(Uses(112, Zone::kSecondKyo, Who::Kyo));
        case KYOInteractKYO: return Check(Uses(111, Zone::kSecondKyoTouch, Who::Kyo));
        case OpenGate: return Check(Uses(220, Zone::kGateButton, Who::DD));
        case EnterGate: return When(Uses(313, Zone::kGate), [] { IOSMoveController::Get()->SetMoving(false); });
        case ChangeCameraBorder: return Do(FrameOutlook);
        case KYOChatWithDD: return Check(StandsIn(Zone::kOutlook));
        case Surf: return When(StandsIn(Zone::kSlope), StopFollowingEachOther);

        // Chats and pastimes
        case KYOChatWithWaiter: return When(Uses(104, Zone::kWaiter, Who::Kyo), Chat<Waiter, Cast::kWaiter>);
        // Sets the same flag as KYOChatWithWaiter, so WaiterCompleteChat ends either one. Until it
        // runs, the waiter neither paces nor picks a new animation.
        case KYOAskPhoto: return When(Uses(202, Zone::kPhoto, Who::Kyo), Chat<Waiter, Cast::kWaiter>);
        case WaiterCompleteChat: return Do(Chat<Waiter, Cast::kWaiter, false>);
        case KYOChatWithMadRobot: return When(Uses(110, Zone::kMadRobot), Chat<MadRobot, Cast::kMadRobot>);
        // Must follow the mad robot's chat, or his timer goes on skipping its turns.
        case MadRobotCompleteChat: return Do(Chat<MadRobot, Cast::kMadRobot, false>);
        case KYOChatWithInnocentRobot: return When(Uses(106, Zone::kInnocentRobot), Chat<InnocentRobot, Cast::kInnocentRobot>);
        case InnocentRobotCompleteChat: return Do(Chat<InnocentRobot, Cast::kInnocentRobot, false>);
        case ChatWithHopefulRobot: return When(Interacts({.trigger = Zone::kHopefulRobot}), Chat<HopefulRobot, Cast::kHopefulRobot>);
        case HopefulRobotCompleteChat: return Do(EndHopefulChat);
        case KYOChatWithConfusedRobot: return Check(Uses(101, Zone::kConfusedRobot));
        case KYOChatWithStubbornRobot: return Check(Uses(102, Zone::kStubbornRobot));
        // The order matters: ClaimDuck is called only when Kyo stands in the duck's zone.
        case KYOStirDuck: return Check(StandsIn(Zone::kDuck, Who::Kyo) && ClaimDuck());
        case KYOReadMail: return Check(Uses(201, Zone::kLetter, Who::Kyo));
        case KYOReadMail2: return Check(Uses(223, Zone::kSecondLetter, Who::Kyo));
        case PlayWithCar: return Check(Uses(221, Zone::kCar));

        // The chef's eye
        case KYOChatWithChef: return Check(Uses(105, Zone::kChef, Who::Kyo));
        case KYOGetEye: return Check(Uses(222, Zone::kEyeDrawer, Who::Kyo));
        case KYOInstallEye: return Check(Uses(Field::kEyeSocket, Zone::kEyeSocket, Who::Kyo));
        // `holdTinyObject` alone could mean another item, so the trigger it came from is compared
        // too. The throw button is taken away on each tick that he holds the eye.
        case KYOHoldEye: return When(kyo.holdTinyObject && kyo.pickUpItemTriggerID == Zone::kEye, TakeThrowButtonAway);
        // Turns true when the chef's "chef_installeye" animation completes, so it still fails
        // while that is playing.
        case ChefHaveEye: return Check(Actor<Chef_AnimationStateListener>(Cast::kChef).hasEye);

        // Resuming, and leaving. Both ways out report failure.
        case InitSavePoint3: return Do(ResumePastBridge);
        case InitSavePoint4: return Do(ResumeInShop);
        case InitSavePoint4_2: return Do(ResumeWithBulb);
        // The break leads to the return below the switch, which also answers for a value that has
        // no case.
        case JumpToScene_03: LeaveForNextChapter(); break;
        case JumpToThankScene: LeaveForSlide(); break;
    }
    // clang-format on
    return Status::Failure;
}
