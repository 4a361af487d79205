/*
 * Answers the story tree's questions about the city and carries out many of its steps. Tick looks
 * at the one condition its node is set to and tests heroes, buttons, triggers and actors for it.
 * As used here, Check reports a test, When also acts if the test holds, and Do acts without one,
 * so asking a condition often changes the game. Many of those changes are flags on the heroes and
 * actors, which later conditions and the animation listeners read, so the order in which the tree
 * asks them counts.
 */
#include "chapters/ch07_08/city/scene08_condition.h"

#include "camera/camera_controller.h"
#include "chapters/ch07_08/block/electric_box.h"
#include "chapters/ch07_08/block/machines.h"
#include "chapters/ch07_08/city/city_ids.h"
#include "chapters/ch07_08/city/city_steps.h"
#include "chapters/ch07_08/city/heroes08.h"
#include "chapters/ch07_08/restaurant/restaurant.h"
#include "chapters/ch07_08/street/errands.h"
#include "chapters/ch07_08/street/little_girl.h"
#include "chapters/ch07_08/street/mopping_bot.h"
#include "chapters/ch07_08/street/street_people.h"
#include "chapters/ch07_08/upper/electricity_room.h"
#include "chapters/ch07_08/upper/zacker.h"
#include "chapters/common/conditions.h"
#include "chapters/common/progress.h"
#include "chapters/common/staging.h"
#include "chapters/common/zones.h"
#include "heroes/input_controller.h"
#include "heroes/ios_move_controller.h"
#include "heroes/jamie_follow_controller.h"
#include "interaction/interactive_each_other_field.h"
#include "platform/animation/clip_player.h"

using namespace City;

namespace {

constexpr int kNextChapter = 9;
constexpr int kNextChapterScene = 11;

/// The prompt is pressed with a hero inside its own trigger, and whoever used it stops where he is.
bool Stops(int field, Who who = Who::Either) {
    // The hero is halted only after the press has counted, so one who walks past keeps moving.
    // Because of this effect Stops belongs last in a chain of tests: InteractZacker asks for
    // Zacker first, and if he is absent nobody is halted.
    if (!PressedAt(field, field, who)) return false;
    IOSMoveController::Get()->SetMoving(false);
    return true;
}

/// A hero stands there, with no button pressed.
bool InZone(int trigger) {
    return Holds(trigger, Who::Either);
}

/// The player asks the hero, on the ground and free, to let go of what he carries.
bool AsksToLetGo(const Hero& hero, std::initializer_list<int> items, bool mustBeFree) {
    // Boxes pass false for `mustBeFree`, so they can be set down even while specialState or
    // isLocked is set; thrown things can't. holdTinyObject is tested beside the id because
    // pickUpItemTriggerID may still name something he has already handed over.
    return InputController::Get()->Tbutton && hero.canControl && hero.isGrounded && hero.holdTinyObject &&
           (!mustBeFree || (!hero.specialState && !hero.isLocked)) &&
           std::ranges::find(items, hero.pickUpItemTriggerID) != items.end();
}

void ShowBridgePrompt(bool show) {
    InteractiveEachOtherField& prompt = *InteractiveEachOtherField::Get();
    show ? prompt.EnableEachOther() : prompt.CloseHint();
}

/// The talk with the waiter goes on from `from` to `to`, if it stands at `from`.
bool StepTalk(int from, int to) {
    // Tests and moves on in one go, so a second question with the same `from` fails. The three
    // waiter conditions lead from 0 to 1, from 1 to 2 and from 2 back to 1: the opening comes
    // once, and the other two then take turns.
    auto* waiter = Present<WaiterAnimationStateListener>(Upper::kWaiter);
    if (!waiter || waiter->talkState != from) return false;
    waiter->talkState = to;
    return true;
}

/// The stage that floats on the block, which stops while DD steps onto it or off it.
bool PauseStageFour() {
    // False when the stage isn't there, which makes ClimbStage4 and ClimbStage5 fail even though
    // DD pressed the prompt.
    const Ref<Object> stage = Find("Scene/Puzzles/Puzzle-4/Environments/Puzzle-4-Part2/Interactions/Stage/Stage4");
    const Ref<AniBlockStageFloat> floating = stage ? stage->Get<AniBlockStageFloat>() : nullptr;
    if (floating) floating->PauseFloat();
    return bool(floating);
}

/// Whether the power machine is there and its levers stand as `test` asks.
template <class Test>
bool Levers(Test test) {
    // Both states are kept by the component on the left lever, so that one lookup serves for the
    // pair. Without it every question about the levers gets false.
    const auto* machine = Present<PowerMachineAnimationStateListener>(Upper::kLeftLever);
    return machine && test(machine->leftState, machine->rightState);
}

// Null while she isn't there. Callers make this the test of a When, so the action that follows can
// use the pointer directly.
auto* Girl() {
    return Present<LittleGirlConsoleAnimationStateListener>(Street::kLittleGirl);
}

auto* Zacker() {
    return Present<ZackerAnimationStateListener>(Upper::kZacker);
}

}  // namespace

Status Scene08Condition::Tick() {
    const Ref<KYO_Character08> kyoHere = KYO_Character08::Get();
    const Ref<DD_Character08> ddHere = DD_Character08::Get();
    // Every condition needs both heroes, even one that asks about a single hero or none, since the
    // references below are bound for all of them.
    if (!kyoHere || !ddHere) return Status::Failure;
    KYO_Character08& kyo = *kyoHere;
    DD_Character08& dd = *ddHere;
    InputController& input = *InputController::Get();
    // The same six triggers as in kDDItems, DD's table in listeners08.cpp.
    const std::initializer_list<int> kSmallThings = {Street::kIceCream, Street::kBooks[0],   Street::kBooks[1],
                                                     Street::kBooks[2], Upper::kKitchenCard, Block::kMop};

    switch (condition) {
        using enum Condition;
        case ClimbLadder:
            // Any vertical input will do here, on the ladder or at either end; the next cases sort
            // out which end it is.
            return Check(input.y != 0 && kyo.canControl &&
                         (kyo.WhetherClimbLadder() || Holds(Upper::kLadderFoot, Who::Kyo) ||
                          Holds(Upper::kLadderTop, Who::Kyo)));
        case OnTheLadder: return Check(kyo.WhetherClimbLadder());
        // Up counts at the foot and down at the top, so a push the wrong way doesn't start a
        // climb. Both ends hand Kyo the same ladder.
        case OnTheUpField:
            return When(input.y > 0 && Holds(Upper::kLadderFoot, Who::Kyo),
                        [&] { kyo.curInteractive = Find("Scene/Puzzles/Puzzle-3/Points/Ladder0"); });
        case OnTheDownField:
            return When(input.y < 0 && Holds(Upper::kLadderTop, Who::Kyo),
                        [&] { kyo.curInteractive = Find("Scene/Puzzles/Puzzle-3/Points/Ladder0"); });

        case KYOPickUp:
            return Check(ReachesForLoose(kyo, {Upper::kKitchenCard, Street::kIceCream, Block::kMop, Street::kBooks[0],
                                               Street::kBooks[1], Street::kBooks[2], Block::kBall}));
        case KYOPickUp2: return Check(ReachesForItem(kyo, {Upper::kLowBox, Upper::kHighBox}));
        case KYOPickUp3:
            // The ball that the blower has lodged in the tree: it is taken down, and stays with him from then on.
            return When(PressedAt(Block::kBall, Block::kBall, Who::Kyo) && RestsKinematic(Block::kBall), [&] {
                // The ball's own clip would go on moving it after he has taken it, so the player
                // goes first. The id is set here because this way of taking the ball doesn't pass
                // through the tests that reach for an item.
                if (const Ref<ClipPlayer> lodged = ItemOfTrigger(Block::kBall)->Get<ClipPlayer>()) lodged->Destroy();
                kyo.pickUpItemTriggerID = Block::kBall;
            });
        case KYOPutDown2: return Check(AsksToLetGo(kyo, {Upper::kLowBox, Upper::kHighBox}, false));
        case KYOThrowAway:
            return Check(AsksToLetGo(kyo,
                                     {Street::kIceCream, Street::kBooks[0], Street::kBooks[1], Street::kBooks[2],
                                      Upper::kKitchenCard, Block::kMop, Block::kBall},
                                     true));
        case DDPickUp2:
            // The press is used up by the pick-up. ElevatorRemind, for one, reads Ebutton directly
            // and could otherwise answer to it as well.
            return When(ReachesForItem(dd, {Upper::kKitchenCard, Block::kMop, Street::kIceCream, Street::kBooks[0],
                                            Street::kBooks[1], Street::kBooks[2]}),
                        [&] { input.Ebutton = false; });
        case DDPutDown2: return Check(AsksToLetGo(dd, kSmallThings, true));
        case KYOHoldTinyObject: return Check(kyo.holdTinyObject);
        case DDHoldTinyObject: return Check(dd.holdTinyObject);
        // Put down and thrown in other ways.
        case KYOPutDown:
        case KYOPutDown3:
        case DDPickUp:
        case DDPickUp3:
        case DDPutDown:
        case DDPutDown3:
        case DDThrowAway: return Status::Failure;

        case StartInit: return Check(PlaceJamieTarget({165.7532f, -92.20657f, -0.15f}));
        case BuildGlassBridge:
            return When(PressedAt(Street::kGlassBridge, Street::kGlassBridge), [] { ShowBridgePrompt(false); });
        // Checkpoints rise along the way: 3 at the slope, 4 at the street's elevator and 5 at the
        // cliff.
        case InitSlope: return Do([] { StoreCheckpoint(3); });
        case LoadSlopeInit: return Check(PlaceJamieTarget({233.5335f, -92.08656f, -0.15f}));
        case ElevatorRemind:
            // Any press inside counts, whatever prompt it came from.
            return When(input.Ebutton && Holds(Street::kElevatorReminder, Who::Either),
                        [&] { kyo.elevatorRemind = true; });
        case InteractElevator:
            return When(PressedAt(Street::kElevator, Street::kElevator), [] {
                StoreCheckpoint(4);
                LeaveItemsBehind();
            });
        case StreetInit:
            // The order matters, as each part runs only if the one before it held: Jamie isn't
            // placed until the puzzles exist, and the elevator isn't moved until Jamie's target
            // has been placed.
            return Check(Find("Scene/Puzzles") && PlaceJamieTarget({339.0227f, -22.657f, -0.15f}) &&
                         PlaceElevatorAtTop());
        case ElevatorJamieInit: return Check(BoardStreetElevator());
        // Rooms the city has no more.
        case InteractRoom:
        case CheckInteractRoom1:
        case CheckInteractRoom2:
        case CheckInteractRoom3: return Status::Failure;

        case EnterKitchen: return Check(PressedAt(Upper::kIntoKitchen, Upper::kIntoKitchen));
        case BackStreet:
            return When(PressedAt(Upper::kBackToStreet, Upper::kBackToStreet),
                        [] { CameraController::Get()->followCharacter = true; });
        case Upstair:
            // Jamie is part of the test because the action uses him without asking again.
            // judgeHeight is set for both heroes, whichever of them pressed.
            return When(PressedAt(Upper::kUpstairs, Upper::kUpstairs) && Present<JamieFollowController>(kJamie), [&] {
                Present<JamieFollowController>(kJamie)->StopFollow();
                kyo.Sibling<Scene08FollowObject>()->judgeHeight = true;
                dd.Sibling<Scene08FollowObject>()->judgeHeight = true;
                ShowBridgePrompt(false);
            });
        case BackKitchen:
            return When(PressedAt(Upper::kBackToKitchen, Upper::kBackToKitchen), [] { ShowBridgePrompt(true); });
        case InteractWaiter: return Check(PressedAt(Upper::kWaiter, Upper::kWaiter));
        case CheckWaiterTalkState0: return Check(StepTalk(0, 1));
        case CheckWaiterTalkState1: return Check(StepTalk(1, 2));
        case CheckWaiterTalkState2: return Check(StepTalk(2, 1));
        case KYOPickKitchenCard:
            return When(PressedAt(Upper::kKitchenCard, Upper::kKitchenCard, Who::Kyo) &&
                            RestsKinematic(Upper::kKitchenCard) && KitchenCard(),
                        [&] {
                            // The card's id is given to Kyo only if he may take it, but
                            // hasInteracted is set either way, so a vain attempt is remembered
                            // too. The question is asked before that flag changes.
                            if (KYO_Character08::CheckPickKitchenCard()) kyo.pickUpItemTriggerID = Upper::kKitchenCard;
                            KitchenCard()->hasInteracted = true;
                        });
        case CheckKYOPickKitchenCard: return Check(KYO_Character08::CheckPickKitchenCard());
        case InteractKitchenConsole:
            // The console is looked up before Stops, so a press can't halt the hero when there is
            // nothing to mark as used.
            return When(Present<RestaurantConsoleListener>(Upper::kKitchenConsole) && Stops(Upper::kKitchenConsole),
                        [] { Present<RestaurantConsoleListener>(Upper::kKitchenConsole)->hasInteracted = true; });
        case KYOOverturnCoffee:
            // One press closes two prompts, the cup's own and the waiter's.
            return When(PressedAt(Upper::kCoffee, Upper::kCoffee, Who::Kyo), [] {
                SceneController::Get().SetInteractiveFieldByID(Upper::kCoffee, false);
                SceneController::Get().SetInteractiveFieldByID(Upper::kWaiter, false);
            });
        case KichenConsoleStart: return Do([&] { StartKitchenConsole(kyo, dd); });
        case CheckKYOControlKitchenCard: return Check(kyo.controlKitchenCard);
        case CheckDDControlKitchenCard: return Check(dd.controlKitchenCard);

        case EnterElectricityRoom: return Check(Stops(Upper::kElectricityRoom));
        case ElectricityRoomSwithOff: return Check(input.Ebutton && kyo.isGrounded && Stops(Upper::kRoomSwitch));
        case ElectricityRoomPowerOff: return Check(Stops(Upper::kPower, Who::Kyo));
        case InteractPowerMachineLeft: return Check(Stops(Upper::kLeftLever));
        case InteractPowerMachineRight: return Check(Stops(Upper::kRightLever));
        case BackStreetFromElectricityRoom: return Check(PressedAt(Upper::kWayBack, Upper::kWayBack));
        // One lever down is enough here, while CheckPowerMachineOff wants both. With left true and
        // right false only this one holds; with both false both hold, so a tree that tells them
        // apart has to ask for Off first.
        case CheckPowerMachineInterrupt: return Check(Levers([](bool left, bool right) { return !left || !right; }));
        case CheckPowerMachineOff: return Check(Levers([](bool left, bool right) { return !left && !right; }));
        case InteractZacker:
            // lockState is set before ChangeIdle and stays set until UnLockZackerState clears it.
            return When(Zacker() && Stops(Upper::kZacker, Who::Kyo), [] {
                Zacker()->lockState = true;
                Zacker()->ChangeIdle();
            });
        case CheckZackerAngry: return Check(Flag(Upper::kZacker, &ZackerAnimationStateListener::isAngry));
        case UnLockZackerState: return When(Zacker(), [] { Zacker()->lockState = false; });
        case JumpOffTheCliff: return When(FiresOnce(Upper::kCliff), [] { StoreCheckpoint(5); });

        case InitGarden: return Status::Success;
        case EnterMaglevBlock: return Check(Stops(Block::kEntrance));
        case EnterMaglevBlockRoom1: return Check(Stops(Block::kRoom1));
        case EnterMaglevBlockRoom2: return Check(Stops(Block::kRoom2));
        case InteractElevatorInBlock:
            return When(PressedAt(Block::kElevator, Block::kElevator), [] {
                SceneController::Get().PlayAnimation(kJamie, "jamie_Office2_stay", true);
                SceneController::Get().PlayAnimation(Block::kControllerScreen, "stay_off");
                IOSMoveController::Get()->SetMoving(false);
            });
        case JumpPlatform:
            // The field is closed after the press, so the same jump isn't offered again.
            return When(Stops(Block::kJumpPlatform),
                        [] { SceneController::Get().SetInteractiveFieldByID(Block::kJumpPlatform, false); });
        case CheckKYOJumpPlatform: return Check(IsBelowJumpPlatform(kyo));
        case CheckDDJumpPlatfrom: return Check(IsBelowJumpPlatform(dd));
        case EnterPark: return When(Stops(Block::kPark), [] { CameraController::Get()->followY = false; });
        case InteractSwing: return Check(Stops(Block::kSwing));

        case InteractHeadsetBoy: return Check(Stops(Street::kHeadsetBoy));
        case InteractLittleGirl: return Check(Stops(Street::kLittleGirl));
        case LittleGirlStay: return When(Girl(), [] { Girl()->SetIdleLoopCount(100); });
        case RoleTalkToGirl: return Call(Street::kLittleGirl, &LittleGirlConsoleAnimationStateListener::RoleTalkToGirl);
        case GirlTalkToRole: return Call(Street::kLittleGirl, &LittleGirlConsoleAnimationStateListener::GirlTalkToRole);
        case InteractWhiteBoy: return Check(Stops(Street::kWhiteBoy));
        case InteractNewsstand: return Check(Stops(Street::kNewsstand));
        case InteractBlackGirl: return Check(Stops(Street::kBlackGirl));
        case InteractFatWoman: return Check(Stops(Street::kFatWoman));
        case InteractAsiaBoy: return Check(Stops(Street::kAsiaBoy));
        case NewsstandPlayAnimation:
            return Call(Street::kNewsstand, &NewsstandAnimationStateListener::PlayNextAnimation);
        case CheckInteractBlackGirl:
            return Check(Flag(Street::kBlackGirl, &BlackGirlAnimationStateListener::hasInteracted));
        case CheckInteractFatWoman:
            return Check(Flag(Street::kFatWoman, &FatWomanAnimationStateListener::hasInteracted));
        case InteractBlackBoy:
        case InteractBlondeGril:
            // The two react together whichever of them is pressed, so both must be there before
            // the press is tested. `condition` only decides whose field is read.
            return When(Present<BlackBoyAnimationStateListener>(Upper::kBlackBoy) &&
                            Present<BlondeGirlAnimationStateListener>(Upper::kBlondeGirl) &&
                            Stops(condition == InteractBlackBoy ? Upper::kBlackBoy : Upper::kBlondeGirl),
                        [] {
                            Call(Upper::kBlackBoy, &BlackBoyAnimationStateListener::ChangeIdle);
                            Call(Upper::kBlondeGirl, &BlondeGirlAnimationStateListener::ChangeIdle);
                        });
        case InteractMoppingBot: return Check(PressedAt(Block::kMoppingBot, Block::kMoppingBot));
        case CheckMoppingBotHasMop: return Check(Flag(Block::kMoppingBot, &MoppingBotAnimationStateListener::hasMop));
        case InteractElectricBoxCircuit:
            // PressedAt stands here in place of Stops, because the hero should be halted only if
            // he is also on the ground. Kyo keeps the id of the circuit for what follows.
            return When(PressedAt(Block::kCircuit, Block::kCircuit, Who::Kyo) &&
                            SceneController::Get().curCharacter->isGrounded,
                        [&] {
                            IOSMoveController::Get()->SetMoving(false);
                            kyo.electricBoxCircuit = Block::kCircuit;
                        });
        case OpenElectricBox: return Check(Stops(Block::kElectricBox));
        case InteractSwitchElectricBox: return Check(Stops(Block::kBoxSwitch));
        case SwitchElectricBox: return Call(Block::kBoxSwitch, &ElectricBoxSwitchAnimationStateListener::Switch);
        case CheckElectricBoxLinked: {
            // A box that isn't there counts as not linked.
            const auto* box = Present<ElectricBoxAnimationStateListener>(Block::kElectricBox);
            return Check(box && box->CheckLinked());
        }
        case InteractReceptionist: return Check(Stops(Block::kReceptionist));
        case Test: return Check(PressedAt(Block::kTestField, Block::kTestField));
        // DD alone can press the stage prompts, since he leaps with Kyo on his head. The first one
        // also runs FollowDDUpTheBlock.
        case ClimbStage1: return When(PressedAt(Block::kStages[0], Block::kStages[0], Who::DD), FollowDDUpTheBlock);
        case ClimbStage2: return Check(PressedAt(Block::kStages[1], Block::kStages[1], Who::DD));
        case ClimbStage3: return Check(PressedAt(Block::kStages[2], Block::kStages[2], Who::DD));
        // The press is tested before PauseStageFour, which stops the stage as a side effect; the
        // other way round it would stand still with nobody stepping on it. The end of
        // DD_jump_stage4 sets it floating again.
        case ClimbStage4: return Check(PressedAt(Block::kStages[3], Block::kStages[3], Who::DD) && PauseStageFour());
        case ClimbStage5:
            // DD has been a child of the floating stage since his fourth leap began, so he is
            // moved out from under it before the fifth.
            return When(PressedAt(Block::kStages[4], Block::kStages[4], Who::DD) && PauseStageFour(),
                        [&] { dd.Owner().SetParent(Find("Instances")); });
        case ClimbStage6: return Check(PressedAt(Block::kStages[5], Block::kStages[5], Who::DD));
        case TransmitSwitch: return Check(PressedAt(Block::kTransmitSwitch, Block::kTransmitSwitch, Who::Kyo));
        case CheckKYOOnHead: return Check(kyo.isOnHead);
        case KYOSeparateFormDD:
            return Do([&] {
                // Ends the ride that DD_jump_stage1 began: Kyo gets his old kind of parent back,
                // is unlocked and can jump for himself at this speed.
                constexpr float kJumpSpeed = 15;
                kyo.Owner().SetParent(Find("Instances"));
                kyo.isLocked = false;
                kyo.jumpSpeed = kJumpSpeed;
            });

        case TriggerDialogBridge: return Check(FiresOnce(Street::kBridgeTalk));
        case TriggerDialogSlope: return Check(FiresOnce(Street::kSlopeTalk));
        // The trigger stays open: the truck may send them back again and again.
        case TriggerBackByTruck: return Check(InZone(Upper::kTruck));
        case InteractChef: return Check(PressedAt(Upper::kChef, Upper::kChef));
        case InteractVandriver: return Check(PressedAt(Upper::kVanDriver, Upper::kVanDriver));
        case TriggerTruckGoAway: return Check(FiresOnce(Upper::kTruckLeaves));
        case TriggerDialogOnStreet: return Check(FiresOnce(Upper::kStreetTalk));
        case TriggerDialogNPC1:
            // Jamie is asked for first, so that the trigger isn't spent while there is nobody to
            // set following.
            return When(Present<JamieFollowController>(kJamie) && FiresOnce(Upper::kPasserByTalks[0]),
                        [] { Present<JamieFollowController>(kJamie)->follow = true; });
        case TriggerDialogNPC2: return Check(FiresOnce(Upper::kPasserByTalks[1]));
        case TriggerDialogNPC3: return Check(FiresOnce(Upper::kPasserByTalks[2]));
        case TriggerDialogNPC4: return Check(FiresOnce(Upper::kPasserByTalks[3]));
        case TriggerDialogNPC5: return Check(FiresOnce(Upper::kPasserByTalks[4]));
        case TriggerDialogNPC6: return Check(FiresOnce(Upper::kPasserByTalks[5]));
        case TriggerDialogJamieGoBlock:
            // Ends what UpdateCameraLeftBorder began, the gazing walk and Jamie's jamie_flywalk3.
            // Here too Jamie is tested before the trigger can be spent.
            return When(Present<JamieFollowController>(kJamie) && FiresOnce(Upper::kJamieLeavesForBlock), [&] {
                kyo.walkState = "KYO_walk1";
                Present<JamieFollowController>(kJamie)->flyState = "jamie_flywalk";
            });
        case TriggerDialogNPC7: return Check(FiresOnce(Upper::kLastPasserByTalk));
        case TriggerDialogStreetEnd: return When(FiresOnce(Upper::kStreetEnd), [] { ShowBridgePrompt(false); });
        case InteractZee: return Check(PressedAt(Block::kZee, Block::kZee));
        case CheckMoppingBotPressed: return Status::Failure;
        case EnterNextScene:
            return Do([] { EndChapter({.nextSceneID = kNextChapter, .unlocks = 8}, kNextChapterScene); });

        // Steps that the trees take by name, for which nothing is left to do.
        case CharacterTalkHeadsetBoy:
        // Success lets a sequence in the tree go on past these, where the idle cases further up
        // answer Failure and turn it away.
        case HeadsetBoyTalkCharacter:
        case RoleTalkToWhiteBoy:
        case WhiteBoyTalkToRole:
        case RoleTalkToBlackGirl:
        case BlackGirlTalkToRole:
        case RoleTalkToAsiaBoy:
        case AsiaBoyTalkToRole:
        case RoleTalkToBlackBoy:
        case BlackBoyTalkToRole:
        case RoleTalkToBlondeGirl:
        case BlondeGirlTalkToRole:
        case RoleTalkToZacker:
        case ZackerTalkToRole:
        case RoleTalkToMopBot:
        case MopBotTalkToRole:
        case SwitchElectricBoxCircuit:
        case RoleTalkToReceptionist:
        case ReceptionistTalkToRole:
        case CheckIceCreamThaw:
        case SwitchElectricBoxCircuitComplete: return Status::Success;
    }
    // Reached only if `condition` holds a value that no case above names.
    return Status::Failure;
}
