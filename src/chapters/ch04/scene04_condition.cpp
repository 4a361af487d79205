/*
 * Answers one question or runs one step of the marsh chapter per tick: `condition` picks the case,
 * and that case alone decides the status returned. Questions read trigger zones, prompts, hero
 * flags and the state of actors such as the collector, while longer steps are handed to functions
 * of the Marsh namespace. Several questions also act when the answer is yes, so asking them has a
 * cost: a pick-up uses the press, a shot on the shell is consumed, a stage zone is switched off.
 * What DD carries is tracked through holdTinyObject and pickUpItemTriggerID, which picking up,
 * putting down and the hit test all lean on.
 */
#include "chapters/ch04/scene04_condition.h"

#include "camera/camera_controller.h"
#include "camera/camera_gradients.h"
#include "chapters/ch04/ending.h"
#include "chapters/ch04/first_fight.h"
#include "chapters/ch04/garbage_path.h"
#include "chapters/ch04/heroes04.h"
#include "chapters/ch04/laser.h"
#include "chapters/ch04/later_fight.h"
#include "chapters/ch04/lifts04.h"
#include "chapters/ch04/marsh_ids.h"
#include "chapters/ch04/marsh_steps.h"
#include "chapters/ch04/props04.h"
#include "chapters/ch04/touch_screen.h"
#include "chapters/common/conditions.h"
#include "chapters/common/jamie_listener.h"
#include "chapters/common/progress.h"
#include "chapters/common/staging.h"
#include "core/scene_controller.h"
#include "heroes/follow_object.h"
#include "heroes/input_controller.h"
#include "heroes/jamie_follow_controller.h"
#include "interaction/scene_trigger.h"
#include "platform/animation/clip_player.h"
#include "platform/physics/shape.h"

using namespace Marsh;

namespace {

/// E from whichever prompt, by a hero under control and on the ground inside.
bool UsesIn(int trigger, Who who = Who::Either) {
    return Interacts({.trigger = trigger, .who = who});
}

/// Ready, but with no press.
bool StandsReady(int trigger, Who who = Who::Either) {
    // Since no press is asked for, callers that wait for a button other than E test it themselves:
    // PutsDown reads Tbutton and DDJumpOnElevator reads `jump`.
    return Interacts({.trigger = trigger, .who = who, .needsPress = false});
}

/// On the ground and under the player's control, wherever he is.
bool IsReady(int heroID) {
    // The lookup is dereferenced at once, so heroID must belong to a character that the scene
    // already has.
    const Character& hero = *SceneController::Get().GetCharacterByID(heroID);
    return hero.isGrounded && hero.canControl;
}

// `who` doubles as a character ID here, so it must name one hero. Who::Either is no character to
// look up, which is why EnterPart2 asks once for Kyo and once for DD.
bool StandsOnGround(int trigger, Who who) {
    return Holds(trigger, who) && SceneController::Get().GetCharacterByID(int(who))->isGrounded;
}

/// The hero whom the player has, on the ground inside.
bool CurrentHeroStandsIn(int trigger) {
    const SceneController& scene = SceneController::Get();
    const int hero = scene.CurCharacterID();
    // The comparison guards the cast: Who takes the hero's ID as its value, so only kKyo and kDD
    // may reach it. If the player has DD and Kyo alone stands in the zone, the answer is no.
    return (hero == kKyo || hero == kDD) && StandsOnGround(trigger, Who(hero));
}

/// DD, under control and on the ground, puts down what he picked up at `item` with the throw button.
bool PutsDown(int trigger, int item) {
    // The item's ID keeps the places apart: with the garbage bag in hand, PutDownWell fails
    // although DD stands ready at the well. DDPicksUp records the ID of the zone, so for its
    // pick-ups to count here the Zone and Item constants of the same thing must have equal values.
    const DD_Character04& dd = *DD_Character04::Get();
    return InputController::Get()->Tbutton && StandsReady(trigger, Who::DD) && dd.holdTinyObject &&
           dd.pickUpItemTriggerID == item;
}

/// Picks up with E, which it uses up.
/// DD carries one thing at a time: with his hands full, a prompt for another does nothing, or what he holds would be
/// left in his hands for good.
bool DDHandsFree() {
    return !DD_Character04::Get()->holdTinyObject;
}

// Full hands are ruled out before Uses is asked, and the ID is written only after both tests pass,
// so a refused pick-up leaves the record of the carried item intact. Clearing Ebutton keeps a
// later check from taking the same press for another prompt.
bool DDPicksUp(int field, int trigger) {
    DD_Character04& dd = *DD_Character04::Get();
    if (!DDHandsFree() || !Uses(field, trigger, Who::DD)) return false;
    dd.pickUpItemTriggerID = trigger;
    InputController::Get()->Ebutton = false;
    return true;
}

bool ShellPickedUp() {
    // Kyo is asked first and wins when both heroes qualify. Only DD's pick-up is recorded through
    // pickUpItemTriggerID here, and the press is left set, unlike in DDPicksUp.
    if (!UsesIn(Zone::kTurtleShell, Who::Kyo) && !UsesIn(Zone::kTurtleShell, Who::DD)) return false;
    if (!UsesIn(Zone::kTurtleShell, Who::Kyo)) DD_Character04::Get()->pickUpItemTriggerID = Item::kTurtleShell;
    return true;
}

/// The last fight's throw: the hero whom the player has catches the piece of garbage meant for him.
bool CatchesGarbage() {
    // StandsReady does not look at the press, so E is tested by hand. Whoever is current and is
    // not Kyo is taken to be DD, and each hero has a trigger of his own: Kyo standing in DD's
    // catch zone catches nothing.
    if (!InputController::Get()->Ebutton) return false;
    const bool kyoCurrent = SceneController::Get().CurCharacterID() == kKyo;
    Hero& hero = kyoCurrent ? static_cast<Hero&>(*KYO_Character04::Get()) : *DD_Character04::Get();
    const int trigger = kyoCurrent ? Item::kKyoCatch2 : Item::kDDCatch;
    if (!StandsReady(trigger, Who(hero.ID()))) return false;
    hero.pickUpItemTriggerID = trigger;
    return true;
}

void StopFollowing(int heroID) {
    FollowObject& follow = *SceneController::Get().GetCharacterByID(heroID)->follow;
    follow.SetTarget(nullptr);
    follow.StopFollow();
}

/// The cover lies on the well, and holds what falls on it, exactly while DD holds it there.
void LayWellCover(bool on) {
    // The flag on the garbage box and the shape of the obstacle describe the same fact and must
    // change together. Both lifting the cover and the check of DD's place at the well go through
    // here for that reason.
    Actor<GarbageBox_AnimationStateListener>(Cast::kGarbageBox).wellCover = on;
    Find("Scene_04/Obstacles/Part4/WellObstacle")->Get<Shape>()->SetEnabled(on);
}

Collector_Controller& Collector() {
    return Actor<Collector_Controller>(Cast::kCollector);
}

DeadTurtle_AnimationStateListener& Shell() {
    return Actor<DeadTurtle_AnimationStateListener>(Cast::kTurtleShell);
}

/// A shot has hit the shell, which takes it.
bool ShellTakesAHit() {
    // The shell is advanced before the flag is cleared, with bigBullet telling ChangeStage which
    // kind of shot it was. The clearing makes one shot count once, however often the question is
    // asked.
    if (!Collector().HitTurtle()) return false;
    Shell().ChangeStage(Collector().bigBullet);
    Collector().hitTurtle = false;
    return true;
}

/// A hit counts only on a hero without the shell; one taken under the shell is forgotten.
bool HeroIsHit() {
    if (DD_Character04::Get()->holdTinyObject) {
        Collector().hitCharacter = false;
        return false;
    }
    // A hit that counts is not cleared here, so the answer stays yes on later ticks until
    // something else resets the flag.
    return Collector().hitCharacter;
}

/// Once a hero inside the zone: the collector moves on, and the zone is spent.
bool StartsStage(int zone, int period) {
    // With no hero inside, nothing is touched, so this can be asked tick after tick. For example,
    // the first hero into kRaisedStage moves the collector to period 1 and switches that zone off,
    // so walking back through it cannot set period 1 again after kShieldUp has set period 2.
    if (!Holds(zone, Who::Either)) return false;
    Collector().ChangePeriod(period);
    const Ref<SceneTrigger> trigger = SceneController::Get().GetTriggerByID(zone);
    trigger->RemoveConnetObjectAll();
    SceneController::Get().SetTriggerByID(zone, false);
    return true;
}

Well_Controller& Well() {
    return *Well_Controller::Get();
}

bool DDLiftsTheWellCover() {
    // canPickup has to be tested first, because DDPicksUp uses up E and overwrites
    // pickUpItemTriggerID. In the other order DD would be recorded as holding a cover that cannot
    // be lifted yet. The obstacle goes only once the pick-up has succeeded.
    if (!Well().canPickup || !DDPicksUp(Field::kWellCover, Zone::kWell)) return false;
    LayWellCover(false);
    return true;
}

EndpointController& EndingMover() {
    return *Find("Scene_04/DynamicObjects/Points/EndingPoint")->Get<EndpointController>();
}

Lift0402_AnimationStateListener& LowerLift() {
    return Actor<Lift0402_AnimationStateListener>(Cast::kLowerLift);
}

void Talk() {
    Actor<Jamie_AnimationStateListener04>(kJamie).Talk("jamie_flytalk1", 40072);
}

}  // namespace

Status Scene04Condition::Tick() {
    switch (condition) {
        using enum Condition;
        // The marsh has no ladders, and these were never used.
        case ClimbLadder:
        case OnTheLadder:
        case OnTheUpField:
        case OnTheDownField:
        case ElevatorDown_2:
        case ElevatorDown_3:
        case ElevatorDown_4:
        case TriggerJump: return Status::Failure;

        // The sky ride.
        case InitSky: return Do(Marsh::InitSky);
        // The Marsh:: prefix is required: `using enum` brings an enumerator of the same name into
        // this scope, and it would hide the function.
        case InitDownToFloor: return Do(Marsh::InitDownToFloor);
        case JamieSceneTips: return Check(Actor<Jamie_AnimationStateListener04>(kJamie).AddSceneTips());

        // The upper yard. Only the ground counts here: the hero who follows reaches the yard too.
        case EnterPart2:
            // One hero on the ground is enough, but following is stopped for both, so neither goes
            // on trailing the other into the yard's opening.
            return When(StandsOnGround(Zone::kUpperYard, Who::Kyo) || StandsOnGround(Zone::kUpperYard, Who::DD), [] {
                StopFollowing(kKyo);
                StopFollowing(kDD);
            });
        case EnterPart2_1: return Do(Marsh::EnterUpperYard);
        case EnterPart2_2: return Do(Marsh::ResumeUpperYard);
        case EnterPart2_3:
            return Do([] {
                PlaceJamieTarget({59, 4.6f, -0.14f});
                JamieFollowController::Get()->follow = true;
            });
        case InteractWithInjuredrobot: return Check(UsesIn(Zone::kInjuredRobot));
        case InjuredrobotRescued: return Check(Actor<InjuredRobot_AnimationStateListener>(Cast::kInjuredRobot).rescued);
        case InjuredrobotScared: return Check(Holds(Zone::kScaresInjuredRobot, Who::Either));
        case InjuredrobotKilled: return Check(Holds(Zone::kCrushesInjuredRobot, Who::Either));
        case SurveyInjuredrobot: return Check(UsesIn(Zone::kSurveyInjuredRobot));
        case InteractWithInjuredrobotLater: return Check(UsesIn(Zone::kInjuredRobotLater));
        case ElevatorDown_1:
            // Only the target is dropped here; StopFollow is not called, as it is in
            // StopFollowing.
            return When(StandsOnGround(Zone::kFirstLiftFoot, Who::DD),
                        [] { DD_Character04::Get()->follow->SetTarget(nullptr); });
        case InteractWithElevator: return Check(UsesIn(Zone::kFirstLiftHandle));
        case DDJumpOnElevator: return Check(InputController::Get()->jump && StandsReady(Zone::kFirstLiftDeck, Who::DD));
        case GoBackSaveDD: return When(StandsReady(Zone::kBackForDD, Who::Kyo), Marsh::StopTapToWalk);

        // The collector's ground.
        case EnterPart3: return Check(Holds(Zone::kCollectorGround, Who::DD));
        case EnterPart3_1: return Check(Holds(Zone::kCollectorGroundKyo, Who::Kyo));
        case EnterPart3_2: return Do(Marsh::EnterCollectorGround);
        case EnterPart3_3: return Do(Marsh::ResumeCollectorGround);
        case EnterPart3_4: return Do(Marsh::ResumeCollectorGroundAsDD);
        case JamieHideBehindDD: return Do(Marsh::HideJamieBehindDD);
        case JamiePrepareToRun: return Do(Marsh::LetJamieRun);
        case PickUpTurtle: return Check(ShellPickedUp());
        case HitTurtle: return Check(ShellTakesAHit());
        case HitCharacter: return Check(HeroIsHit());
        case RestartPart3: return Do(Marsh::RestartTheChase);
        case RestartPart3_2:
            // RestartTheChase puts the actors and the camera's target back but leaves these three
            // switches alone. Keeping them in a step of their own lets the reset be finished
            // before the collector is told to attack.
            return Do([] {
                Collector().attack = true;
                CameraController::Get()->SetCameraDontGoLeft(true);
                SceneController::Get().canChangeCharacter = true;
            });
        case AttackPart2: return Check(StartsStage(Zone::kRaisedStage, 1));
        case AttackPart3: return Check(StartsStage(Zone::kShieldUp, 2));
        case TurtleBroken: return Check(Shell().broken);
        case SurveyTurtleFoot: return Check(UsesIn(Zone::kTurtleFoot));
        case TriggerJamieDialogue: return When(Holds(Zone::kJamieRemark, Who::Either), Talk);
        case DDHoldObject: return Check(DD_Character04::Get()->holdTinyObject);
        case DDggAnimation: return Do(Marsh::DDGivesUp);
        case CantGoLeftTips: return Check(Holds(Zone::kCantGoLeft, Who::Either));

        // The lower yard.
        case TalkIdiotrobot1: return Check(CurrentHeroStandsIn(Zone::kTalkingRobot1));
        case TalkIdiotrobot2: return Check(CurrentHeroStandsIn(Zone::kTalkingRobot2));
        case TalkIdiotrobot3: return Check(CurrentHeroStandsIn(Zone::kTalkingRobot3));
        case TalkIdiotrobot4: return Check(CurrentHeroStandsIn(Zone::kTalkingRobot4));
        case TalkIdiotrobot5: return Check(CurrentHeroStandsIn(Zone::kTalkingRobot5));
        case PressMicButton:
            return When(UsesIn(Zone::kMicButton), [] {
                CameraController::Get()->Sibling<CameraTrack>()->SetCurve({10.5f, -65.6f}, {17, -54.2f});
            });
        case DontOpenMic: return Check(IsOpen(Zone::kMicButton));
        case FleeDown: return When(StandsReady(Zone::kFleeDown), StopFollowingEachOther);
        case FleeDown2:
            return Do([] {
                // This is the same CameraTrack that PressMicButton gave its curve. It is switched
                // off here, and the right border is moved to x = 61.
                CameraController::Get()->Sibling<CameraTrack>()->SetEnabled(false);
                CameraController::Get()->rightBorder->SetPosition({61, 0, 0});
            });
        case PressGarbageButton: return Check(Uses(Field::kGarbageButton, Zone::kGarbageButton));
        case PickUpGarbage: return Check(DDPicksUp(Field::kGarbageBag, Zone::kGarbageBag));
        case PutDownGarbage: return Check(PutsDown(Zone::kGarbageBag, Item::kGarbageBag));
        case PutDownWell: return Check(PutsDown(Zone::kWell, Item::kWellCover));
        case EnterPart4:
            return When(Holds(Zone::kLaserHarmless, Who::Either), [] {
                // The laser is looked up by this exact name and used at once, so it must already
                // be in the scene when a hero enters the zone.
                Find("Scene_04/Effect/Lazer(Clone)")->Get<LazerController>()->cannotBreak = true;
                StopFollowingEachOther();
                Marsh::StopTapToWalk();
            });
        case EnterPart4_1: return Do(Marsh::EnterLowerYard);
        case EnterPart4_2: return Do(Marsh::ResumeLowerYard);
        case EnterPart4_3: return Do(Marsh::ResumeLowerYardScared);
        case PickUpWell: return Check(DDLiftsTheWellCover());
        case canPutDownWellWell: return Check(Well().canPutDownRight);
        case JudgePutDownWellField2: return Check(Holds(Zone::kWellRight, Who::DD));
        case JudgePutDownWellField3: return Check(Holds(Zone::kWellRightFar, Who::DD));
        case InteractLiftButton: return When(UsesIn(Zone::kLowerLiftButton), StopFollowingEachOther);
        // It also acts when it fails: the cover is on the well only while DD stands there.
        case JudgePutDownWellField1: {
            const bool there = Holds(Zone::kWellCoverHeld, Who::DD);
            // The cover follows DD only as often as this case is ticked, so it has to be asked
            // repeatedly while he may step away. When he leaves the zone, the next tick takes the
            // obstacle off the well and fails.
            LayWellCover(there);
            return Check(there);
        }
        case WaitGarbageFall:
            return WaitFor(Actor<GarbageBox_AnimationStateListener>(Cast::kGarbageBox).WaitGarbageFall());
        case StartDropDirt: return Do([] { LowerLift().startShake = true; });
        case FindElevator:
            return When(Holds(Zone::kLowerLiftFound, Who::Either), [] {
                // Ends the shaking that StartDropDirt began.
                LowerLift().startShake = false;
                KYO_Character04& kyo = *KYO_Character04::Get();
                // Gives Kyo his ordinary idle and walk again, replacing the "KYO_stay_scared" and
                // "KYO_run" that ResumeLowerYardScared set.
                At(kyo.idleState, 0) = "KYO_stay1";
                kyo.walkState = "KYO_walk1";
            });

        // The bottom of the yard, the marsh and the pipe.
        case EnterPart5: return Check(LowerLift().completeAni);
        case EnterPart5_1: return Do(Marsh::EnterBottom);
        case EnterPart5_2: return Do(Marsh::ResumeBottom);
        case EnterPart5_3: return Do(Marsh::ResumeBottomScared);
        case KYOOpenGate: return Check(UsesIn(Zone::kGate, Who::Kyo));
        // Asks nothing and always succeeds.
        case EnterGarbagePath: return Status::Success;
        case DeadlockQTE: return Do(Marsh::OpenTapFastPrompt);
        // A retry brings the prompt back as it first came, and cancels a close that is still under way.
        case ResetQTE: return Do(Marsh::OpenTapFastPrompt);
        case QTEStart: {
            // QTEComplete() only means that no round is running, so it is true before the first
            // StartQte as well. This case therefore fails while there is no prompt, before the
            // tapping starts, and again once the round is over.
            const Ref<UI_TouchScreenController> prompt = UI_TouchScreenController::Get();
            return Check(prompt && !prompt->QTEComplete());
        }
        case QTEComplete: {
            UI_TouchScreenController& prompt = *UI_TouchScreenController::Get();
            // The prompt is dereferenced without a test, so this belongs after the prompt has come
            // up. A lost round counts as complete too; CloseUI runs on the tick that finds the
            // round over, and reads the result to choose how the prompt disappears.
            if (!prompt.QTEComplete()) return Status::Running;
            prompt.CloseUI();
            return Status::Success;
        }
        // Closing the prompt leaves the result in place, so it can still be read afterwards. It
        // belongs to the last round that ended, so ask only after QTEComplete has succeeded.
        case QTESuccess: return When(UI_TouchScreenController::Get()->QTESuccess(), Marsh::BreakFree);
        case ResetGarbagePath: return Check(Marsh::PathLost());
        case StartGoThroughGarbage: return Do([] { DDMoveTrigger::Get()->SetStartUp(true); });
        case CompleteThroughGarbage: return When(Holds(Zone::kGarbagePathEnd, Who::DD), Marsh::FinishThePath);
        // It also disarms the path when the time is not up.
        case WhetherTimeout: {
            // The answer is copied before the path is disarmed, so whatever SetStartUp(false)
            // changes cannot alter the status returned.
            const bool caught = DDMoveTrigger::Get()->timeout;
            if (caught) Marsh::CatchTheStraggler();
            DDMoveTrigger::Get()->SetStartUp(false);
            return Check(caught);
        }
        case PipeSuck:
            return When(Holds(Zone::kPipe, Who::Either), [] {
                // Reaching the pipe ends the run through the garbage, so the path is disarmed
                // before anything else happens.
                DDMoveTrigger::Get()->SetStartUp(false);
                StopFollowingEachOther();
                StoreCheckpoint(7);
            });
        // Either of them may be the one the player has: Kyo stuck in the muck, or DD reaching in for him.
        case DDRescueKYO:
            // UsesIn would not fit, because it wants the hero who acts to be inside the zone
            // himself. Here DD must be in the marsh, but the ready hero may be either: Kyo
            // pressing E counts as long as DD is there and Kyo is not already on his head.
            return When(InputController::Get()->Ebutton && Holds(Zone::kMarsh, Who::DD) &&
                            !KYO_Character04::Get()->isOnHead && (IsReady(kKyo) || IsReady(kDD)),
                        Marsh::UndoTheMarsh);
        // It stops the sequence that it is in.
        case ShowUI: ShowHud(); return Status::Failure;
        // The largest value a 32-bit signed int can hold, so no longer stay can be asked for.
        case JamieStopOnDDHead: return Do([] { JamieFollowController::Get()->StayOnDD(2147483647); });
        case TriggerGoThroughGarbage: return Check(Holds(Zone::kGarbagePathStart, Who::Either));
        case CantGoBackGarbage: return Check(StandsReady(Zone::kNoWayBack));
        case ResetGarbagePath2: return Do(Marsh::ResetGarbagePath2);

        // The collector's hall and the end of the chapter.
        case EnterPart6: return Do(Marsh::EnterHall);
        case EnterPart6_1: return Do(Marsh::ResumeHall);
        case EnterPart6_2:
            return Do([] {
                RunningFollow();
                JamieFollowController::Get()->flyToDDHeadPercent = 0;
            });
        case ThrowGarbage: return Check(CatchesGarbage());
        case JumpToMainScene: return Do(Marsh::EndToMainMenu);
        case ToBeSoon: return Do(Marsh::ShowSoon);
        case EndingInit: return Do(Marsh::StartTheEndingWalk);
        case StopMove:
            return Do([] {
                EndingMover().startMove = false;
                EndingMover().stopMove = true;
            });
        case KYOandDDMove:
            return Do([] {
                // Jamie is moved under Instances before the mover starts, so he has his new parent
                // from the first moment of the walk.
                ActorObject(kJamie).SetParent(Find("Instances"));
                EndingMover().startMove = true;
                CameraController::Get()->Sibling<ClipPlayer>()->Play("ending");
            });
        case Part6Ani_1: {
            // The position of this node's own object is copied into the lambda, which therefore
            // needs nothing else from the node.
            const Vec3 here = Owner().Position();
            return Do([here] { Marsh::ArriveInTheHall(here); });
        }
        case Part6CompleteAni_1: return WaitFor(Scene04Part6InitAni::Get()->CompleteAni_1());
        case Part6Ani_2: return Do(Marsh::ArriveInTheHallSecondPart);
        case EnterNextScene: return Do(Marsh::EndToNextChapter);

        case Part6CompleteAni_2:
            // Unlike the wait for the first part, this one has something to do at its end:
            // LandInTheHall runs on the tick that finds the animation complete, and until then
            // Running holds back whatever comes next.
            if (!Scene04Part6InitAni::Get()->CompleteAni_2()) return Status::Running;
            Marsh::LandInTheHall();
            return Status::Success;
        case HitCharacter_2: return Check(LaterFight().hit);
        case HitCharacter_2_2: return Check(LaterFight().hit_2);
        case RestartPart6: return Do(Marsh::RetryTheHallChase);
        case RestartPart6_1: return Do([] { LaterFight().startUp = true; });
        case RestartPart6_2: return Do(Marsh::RetryTheRaisedFight);
        case ChangeToPart6Part2: return When(Holds(Zone::kHallThrow, Who::Either), Marsh::EscapeTheChase);
        case CollectorBeHit: return WaitFor(LaterFight().injured);
        case ChangeToPeriod1: return Do(Marsh::RaiseTheCollector);
        case ChangeCollectorState: return Do([] { LaterFight().state = CollectorState::Animator; });
        case FinalDialogue: return When(UsesIn(Zone::kFinalWord), Marsh::SendTheCollectorBack);
    }
    // Reached only by a value that no case lists, since each case returns.
    return Status::Failure;
}
