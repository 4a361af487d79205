/*
 * Serves as the story trees' single node for the chapter's questions and steps: the `condition`
 * set on a node chooses the case, and a tick returns its Status. Most of the work lies in the Ship
 * functions, and the switch maps names onto them. Cases with Check turn a yes or no into a Status,
 * those with Do run a step, and When ties an action to a test. Some functions under Check also
 * change things, such as the checkpoint, so ticking a node is not always a mere question.
 */
#include "chapters/ch06/scene06_condition.h"

#include "chapters/ch06/kitchen.h"
#include "chapters/ch06/ship_ids.h"
#include "chapters/ch06/ship_steps.h"
#include "chapters/common/kyo_ladders.h"
#include "chapters/common/progress.h"
#include "chapters/common/staging.h"
#include "chapters/common/zones.h"
#include "core/ids.h"
#include "platform/storage/prefs.h"

using namespace Ship;

namespace {

// Equal to kRobotArmSavePoint but used differently: this is a threshold to be passed, the other a
// value to be stored. Using the robot arm stores 4, which does not yet count as rescued; 5 does.
constexpr int kRescuedSavePoint = 4;
constexpr int kRobotArmSavePoint = 4;
constexpr ChapterEnd kToTheForest{.nextSceneID = 7, .unlocks = 6};
// The forest goes by two numbers, 7 as the next scene's id and 9 as its index, and EndChapter is
// given both.
constexpr int kForestSceneIndex = 9;

bool KyoHolds(int item) {
    return Carries(Kyo().Get(), {item});
}

bool DDHolds(int item) {
    return Carries(DD().Get(), {item});
}

// Compares the field Kyo last recorded in checkPipeId; without a Kyo no field matches.
bool CheckedAt(int field) {
    const Ref<KYO_Character06> kyo = Kyo();
    return kyo && kyo->checkPipeId == field;
}

}  // namespace

// Each tick looks at the world anew and remembers nothing in this function. A value that has no
// case falls out of the switch and fails, so a new condition needs its case here before it can
// succeed.
Status Scene06Condition::Tick() {
    // clang-format off
    switch (condition) {
        using enum Condition;

        // Ladders
        case ClimbLadder: return Check(Kyo() && Ladders().WantsToClimb(*Kyo()));
        // Kyo is tested before he is used, so with no Kyo in the scene the ladder cases fail
        // instead of reaching through an empty reference.
        case OnTheLadder: return Check(Kyo() && Kyo()->WhetherClimbLadder());
        // The up field is matched with a ladder's foot, where a climb up begins, and the down
        // field with its top.
        case OnTheUpField: return Check(Kyo() && Ladders().ChooseFoot(*Kyo()));
        case OnTheDownField: return Check(Kyo() && Ladders().ChooseTop(*Kyo()));

        // Kyo's hands
        case KYOPickUp: return Check(KyoReachesForItem());
        case KYOPickUp3: return Check(KyoReachesForLargeItem());
        case KYOThrowAway: return Check(KyoMayThrow());
        case KYOPutDown2: return Check(KyoMayPutDownLarge());
        case KYOHoldTinyObject: return Check(Kyo() && Kyo()->holdTinyObject);
        case PickUpCactus: return Check(KyoTakesDown(Item::kCactus));
        case PickUpSponge: return Check(KyoTakesDown(Item::kSponge));
        // The napkins come from the box, not from the hand; these never succeed.
        case KYOPickUp2: case KYOPutDown3: case PickUpNapkin1: case PickUpNapkin2: case PickUpNapkin3:
            return Status::Failure;

        // DD's hands
        case DDPickUpObject: return Check(DDReachesLow());
        case DDPickUpObject2: return Check(DDReachesMiddle());
        case DDPickUpObject4: return Check(DDReachesHigh());
        case DDPickUpObject3: return Check(DDReachesForBridgeOrPipe());
        case DDPickUpCactus: return Check(DDTakesDown(Item::kCactus));
        // DD takes napkins as items, one case for each of the three, while Kyo's way to them is
        // KYOInteractNapkinBox.
        case DDPickUpNapkin1: return Check(DDTakesDown(Item::kNapkin1));
        case DDPickUpNapkin2: return Check(DDTakesDown(Item::kNapkin2));
        case DDPickUpNapkin3: return Check(DDTakesDown(Item::kNapkin3));
        case DDPutDown: return Check(DDMayPutDown());
        case DDPutDown2: return Check(DDMayPutDownLong());
        case DDHoldTinyObject: return Check(DD() && DD()->holdTinyObject);
        // DD only lays things down; the one thing he throws, the door bar, his animation throws.
        case DDThrowAway: case DDPutDown3: return Status::Failure;

        // Outside, and the electric room
        case TriggerWhaleDialog: return Check(FiresOnce(Zone::kWhale));
        case TriggerDialogPickDoorknob: return Check(FiresOnce(Zone::kDoorBar));
        case TriggerDialogPoster: return Check(FiresOnce(Zone::kPoster));
        case PickUpDoorknob: return Check(ReachForDoorBar());
        case EnterElectricRoom: return Check(EntersElectricRoom());
        case TriggerDialogJamiePipeline: return Check(FiresOnce(Zone::kJamieAtPipes, Who::Kyo));
        case TriggerElectricJamieGoAway: return Check(FiresOnce(Zone::kJamieLeaves));
        // All three must hold in the same tick, Kyo's readiness included; DD cannot open the
        // computer in his stead.
        case OpenComputer: return Check(E() && IsReady(Kyo().Get()) && FieldPressed(Place::kComputer));
        case InteractRototArm:
            // The checkpoint is stored only when the arm is really used, not each time the tree
            // asks.
            return When(E() && FieldPressed(Place::kRobotArm), [] { StoreCheckpoint(kRobotArmSavePoint); });

        // The pipes
        case KYOPrePickUpPipeline: return Check(ReachesForPipe());
        case KYOPickUpPipeline: return Check(TakesPipe());
        case KYOInstallPipeline: return Check(FitsPipe());
        // The trees ask after the first two sockets along the wall: those of the brass pipe and the mint one.
        case InstallPipe1: return Check(FieldPressed(kPipes[2].installField));
        case InstallPipe2: return Check(FieldPressed(kPipes[1].installField));
        case CheckPipeline: return Check(AsksAboutPipe());
        // Here the names do follow the table, 1 for kPipes[0] and 2 for kPipes[1], unlike the
        // install cases above. The pipe at kPipes[2] has no check case, so a tree has to treat it
        // as the one left when both fail.
        case CheckPipe1: return Check(CheckedAt(kPipes[0].checkField));
        case CheckPipe2: return Check(CheckedAt(kPipes[1].checkField));
        case CheckPipelineResult: return Do(ShowPipeCheck);
        case TriggerDialogInstallPipeFail: return Check(HoldsFittedPipe());
        case CheckPipelineComplete: return Check(AllPipesFitted());
        case CheckPipeLineCameraBack: return Do(BringCameraBack);

        // The memory: the bridge, the magnet bot and Kyo's rescue
        case DDPutDownSteelBridge: return Check(LaysBridge());
        case InteractMagnetBot: return Check(E() && IsReady(DD().Get()) && FieldPressed(Place::kMagnetBot));
        case DDPreRescueKYO: return Check(StartsRescue());
        case KYORescuedReady: return Check(KyoIsReadyForRescue());
        case DDRescueKYO: return Check(RescueBegins());
        // Read from the saved progress rather than from Kyo, so the answer still holds after the
        // chapter is loaded again.
        case CheckKYORescued: return Check(Use<Prefs>().GetInt(PrefKey::kSavePoint) > kRescuedSavePoint);

        // The cinema and the theatre
        case TriggerDialogArcade: return Check(FiresOnce(Zone::kArcade));
        case InteractArcade: return Check(UsesArcade());
        case TriggerArcadegameTicket: return Check(RingsArcadeTicket());
        case InteractTimeRobot: return Check(TalksToTimeRobot());
        case TriggerDialogTimeRobot: return Check(FiresOnce(Zone::kTimeRobot));
        case InteractMemoryMachine: return Check(Reaches({Place::kMemoryMachine}, Place::kMemoryMachine, Who::Kyo));
        case JamieFlyToTheaterSeat: return Do(SeatJamie);
        // The Ship:: is needed: `using enum` brings in an enumerator of the same name, which would
        // hide the function. SeatJamie has no such namesake and goes without.
        case EnterTheater: return Do(Ship::EnterTheater);
        case BackTheater: return Do(Ship::BackTheater);
        case ProcessEnterTheater: return Do(Ship::ProcessEnterTheater);
        case ProcessBackTheater: return Do(Ship::ProcessBackTheater);

        // The restaurant
        case EnterRestaurant: return Check(EntersRestaurant());
        // Two names in the trees share one zone and one test.
        case TriggerDialogRestaurant: case TriggerDialogReceipt: return Check(FiresOnce(Zone::kRestaurant));
        // Asks only whether the hero uses the box; pulling the napkin is the box listener's work.
        case KYOInteractNapkinBox: return Check(UsesNapkinBox(Who::Kyo));
        case DDInteractNapkinBox: return Check(UsesNapkinBox(Who::DD));
        case InteractChefRobot: return Check(TalksToCook());
        case BackRestaurant: return Check(LeavesRestaurant());
        // Empty means that no children are left under the box's panel, however many napkins were
        // counted out.
        case CheckNapkinBoxEmpty: return Check(NapkinBoxIsEmpty());
        // The action looks the panel up again and uses it unchecked, which relies on When running
        // it only if the test before it held.
        case OpenHumburg: return When(bool(BurgerPanel()), [] { BurgerPanel()->OpenHamburg(); });
        case ChefCookNapkin: return Check(BurgerPanel() && BurgerPanel()->CheckCookNapkin());
        case CheckHumburgComplete: return Check(BurgerPanel() && BurgerPanel()->CheckComplete());

        // The guard, who wants the burger
        case HasInteractInspector: return Check(GuardHasBeenAsked());
        case EnterInspector: return Check(ComesToGuard());
        case InteractInspector: return Check(TalksToGuard());
        // The heroes' burger is found by what they carry, the guard's below by a flag on his
        // listener.
        case DDHoldHamburg: return Check(DDHolds(Item::kBurger));
        case KYOHoldHamburg: return Check(KyoHolds(Item::kBurger));
        case InspectorHoldHamburg: return Check(GuardHoldsBurger());

        // The ship
        case EnterShipCockpit: return Check(EntersCockpit());
        case BackShipCockpit: return Check(HoldsPlayer(Place::kCockpitWayBack, Who::Kyo));
        case EnterShipLounge: return Check(Uses(Place::kLounge, Place::kLounge, Who::Kyo));
        case OpenShipSafeBox: return Check(Uses(Place::kSafe, Place::kSafe, Who::Kyo));
        case InteractCaptainPlayer: return Check(Reaches({Place::kCaptain}, Place::kCaptain, Who::Kyo));
        case LaunchShip: return Check(PressedAt(Place::kConsole, Place::kConsole, Who::Kyo));
        case DriveShip: return Check(PressedAt(Place::kShip, Place::kShip));
        // Rests on a flag kept on DD, so it fails while there is no DD.
        case CheckShipLunched: return Check(DD() && DD()->checkShipLunched);
        // Succeeds on each tick without looking at anything.
        case KYODriveShipOver: return Status::Success;
        // The call is made for its effect, switching on Jamie's following; its answer is always
        // true, so this never blocks the tree.
        case JamieCanFollow: return Check(LetsJamieFollow());
        case EnterNextScene: return Do([] { EndChapter(kToTheForest, kForestSceneIndex); });

        // Setting the ship up again at a checkpoint
        case InitStart: return Do(Ship::InitStart);
        case InitElectricRoom: return Do(Ship::InitElectricRoom);
        case InitCinema: return Do(Ship::InitCinema);
        case InitBackTheater: return Do(Ship::InitBackTheater);
        case InitRestaurant: return Do(Ship::InitRestaurant);
        case InitShipCockpit: return Do(Ship::InitShipCockpit);
        case EnterCinemaInit: return Do(Ship::EnterCinemaInit);
        case EnterElectricRoomInit: return Do(Ship::EnterElectricRoomInit);

    }
    // clang-format on
    return Status::Failure;
}
