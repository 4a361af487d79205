/*
 * Answers one question of the story, or takes one of its steps, each time the behaviour tree ticks
 * the node. The condition setting picks the case; Check turns a yes or no into a status, When adds
 * a step to a test, and Do takes a step without one. The node remembers nothing between ticks:
 * what has happened is kept on the heroes, the actors and the scene controller. Some flags set
 * here are read by Scene10Condition2, so the two classes have to be changed together.
 */
#include "chapters/ch09_10/finale/scene10_condition.h"

#include <algorithm>

#include "camera/camera_controller.h"
#include "chapters/ch09_10/finale/finale_ids.h"
#include "chapters/ch09_10/finale/finale_steps.h"
#include "chapters/ch09_10/finale/heroes10.h"
#include "chapters/ch09_10/finale/jamie10.h"
#include "chapters/ch09_10/finale/laboratory_props.h"
#include "chapters/ch09_10/finale/memory_city_people.h"
#include "chapters/ch09_10/finale/props10.h"
#include "chapters/ch09_10/finale/ruins_props.h"
#include "chapters/ch09_10/finale/tommy.h"
#include "chapters/common/progress.h"
#include "chapters/common/staging.h"
#include "chapters/common/zones.h"
#include "core/scene_controller.h"
#include "heroes/input_controller.h"
#include "interaction/scene_trigger.h"
#include "platform/audio/audio.h"

using namespace Finale;

namespace {

// True when T is pressed while Kyo is ready and holds one of the listed items. holdTinyObject must
// be tested as well as the id, because KyoReachesFor writes the id as soon as he reaches, and it
// can outlast the item in his hand.
bool KyoThrows(std::initializer_list<int> items) {
    const KYO_Character10& kyo = Kyo();
    return InputController::Get()->Tbutton && KyoReady() && kyo.holdTinyObject &&
           std::ranges::find(items, kyo.pickUpItemTriggerID) != items.end();
}

/// E at the prompt of an item that Kyo stands by.
bool KyoReachesFor(int item) {
    // Not a plain question: a yes also records the item as the one Kyo is picking up. On a no the
    // old id stays as it was.
    if (!KyoReady() || !Uses(item, {Who::Kyo})) return false;
    Kyo().pickUpItemTriggerID = item;
    return true;
}

FilmsetListener& FilmSet() {
    return Actor<FilmsetListener>(Cast::kFilmSet);
}

bool GramophonePlays() {
    return Actor<GramophoneAnimationStateListener>(Cast::kGramophone).playing;
}

/// Jamie stops the waiter for a word: he idles until their talk is over.
void HoldWaiter() {
    WaiterListener& waiter = Actor<WaiterListener>(Cast::kWaiter);
    waiter.locked = true;
    waiter.ChangeToState(waiter.RandomIdleState(), 0, true);
}

// The height setting is kept in two places, on Jamie and on the camera, so both are cleared.
// Tommy's house and the way back into the corridor share this.
void FollowWithoutHeight() {
    Jamie().cameraFollowY = false;
    Camera().limitVerticalPos = false;
    Camera().followY = false;
}

}  // namespace

// Runs the one case that matches condition. A case that breaks out of the switch ends in Failure,
// which is how questions that are never answered yes are written. Several cases that read like
// tests also change the story, so ticking a node more often than needed can have effects.
Status Scene10Condition::Tick() {
    const InputController& input = *InputController::Get();
    SceneController& story = SceneController::Get();

    // clang-format off
    switch (condition) {
        using enum Condition;

        // Ladders
        case ClimbLadder: return Check(Ladders().WantsToClimb(Kyo()));
        case OnTheLadder: return Check(Kyo().WhetherClimbLadder());
        // The names cross over here: the field for going up picks the ladder's foot, and the field
        // for going down picks its top.
        case OnTheUpField: return Check(Ladders().ChooseFoot(Kyo()));
        case OnTheDownField: return Check(Ladders().ChooseTop(Kyo()));

        // Kyo's hands. DD carries nothing in the finale.
        case KYOPickUp: return Check(KyoReachesForItem());
        case KYOPickUp2: return Check(KyoReachesFor(Item::kDDPart));
        // KyoReachesFor stands last because it writes the item's id. With a full hand or a paper
        // that isn't fixed, the test stops before the id is touched.
        case KYOPickUp3: return Check(!Kyo().holdTinyObject && IsPaperFixed() && KyoReachesFor(Item::kDesignPaper));
        // T does two things, depending on the item: DD's part is put down here, while the four
        // items in the next case are thrown. The part is not in that list, so one press can't
        // answer both.
        case KYOPutDown: return Check(input.Tbutton && KyoReady() && KyoHolds(Item::kDDPart));
        case KYOThrowAway: return Check(KyoThrows({Item::kScrew, Item::kBoxKey, Item::kDesignPaper, Item::kStick}));
        case KYOPutDown2:
        case KYOPutDown3:
        case DDPickUp:
        case DDPickUp2:
        case DDPickUp3:
        case DDPutDown:
        case DDPutDown2:
        case DDPutDown3:
        case DDThrowAway: break;
        case KYOHoldTinyObject: return Check(Kyo().holdTinyObject);
        case DDHoldTinyObject: return Check(DD_Character10::Get()->holdTinyObject);

        // The warehouse and Jamie's arms
        case StartInit: return Do(StartInWarehouse);
        case EnterWarehouse: return Check(FiresOnce(Zone::kWarehouseEntry, Who::Either));
        case TriggerJamieTruck: return Check(FiresOnce(Zone::kJamiesTruck, Who::Kyo));
        case JamieTruckEnd: return Do([] { RefreshSwitchButton(false); });
        case JamieInteractKYO: return Check(JamieTakesKyo());
        // The same T button lets go of Kyo here, but only while Jamie carries him.
        case JamieLeaveKYO: return When(input.Tbutton && Kyo().pickedByJamie, [] { Jamie().StopFollow(); });
        case LeaveKYO: return Do(KyoLeavesJamiesArms);

        // The storage room
        case EnterStorageRoom: return Check(Touches(Zone::kStorageRoomEntry, {Who::Kyo, Who::Jamie}));
        // Saves the place on entry; LoadStorageRoomInit below is its partner for resuming there.
        // Other places in this switch have the same pair of an entering step and a loading step.
        case EnterStorageRoomInit: return Do([] { StoreCheckpoint(Checkpoint::kStorageRoom); });
        case LoadStorageRoomInit: return Do(ResumeInStorageRoom);

        // Tommy's house
        case EnterTommyHouse: return When(Touches(Zone::kTommysDoor, {Who::Kyo, Who::Jamie}), FollowWithoutHeight);
        case EnterTommyUpstair: return Check(Uses(Zone::kStairsUp, {Who::Kyo, Who::Jamie}));
        case BackTommyHouse: return Check(Uses(Zone::kStairsDown, {Who::Kyo, Who::Jamie}));
        case InteractTommy: return Check(Uses(Zone::kTommy, {Who::Kyo, Who::Jamie}));
        case InteractGramophone: return Check(Uses(Zone::kGramophone, {Who::Kyo, Who::Jamie}));
        // Tommy is following when he has a target. SwitchTommyFollowState in Scene10Condition2
        // sets and clears it.
        case CheckTommyFollow: return Check(bool(Tommy().GetTarget()));
        case CheckHasInteractGramophone: return Check(Tommy().gramophonePlayed);
        case InteractCup: return Check(Uses(Zone::kCup, {Who::Kyo, Who::Jamie}));
        case InteractAirplane: return Check(Uses(Zone::kToyAirplane, {Who::Jamie}));
        case InteractStrongbox: return Check(Uses(Zone::kStrongBox, {Who::Kyo}));
        case OutTommyHouse: return Check(Touches(Zone::kHouseWayOut, {Who::Kyo, Who::Jamie}));
        case OutTommyHouseInit: return Do(BringEngineerForPaper);
        case LoadTommyHouseInit: return Do(ResumeInHouse);
        case InteractBlackboard: return Check(Touches(Zone::kBlackboard, {Who::Kyo, Who::Jamie}));
        case KYOHoldRightBoxKey: return Check(KyoHolds(Item::kBoxKey));
        case JamieHoldRightBoxKey: return Check(JamieHolds(Item::kBoxKey));
        // The flag stays on the shuttle after the prompt is used, and CheckHasInteractShuttle in
        // Scene10Condition2 reads it later.
        case InteractShuttle: return When(Uses(Zone::kHouseShuttle, {Who::Kyo}), [] { Actor<ShuttleListener>(Cast::kHouseShuttle).hasInteracted = true; });
        case CheckDesignPaperPicked: return Check(IsDesignPaperPicked());
        // The sofa was never a thing to use, and the cup and the airplane count as used from the start.
        case InteractSofa:
        // The strong box fails here with the sofa. Scene10Condition2 asks about it instead, with
        // CheckStrongBoxHasKey and CheckHouseLockerOpened.
        case CheckHasInteractSofa:
        case CheckHasInteractStrongbox: break;
        case CheckHasInteractCup:
        case CheckHasInteractAirplane: return Status::Success;

        // Jamie's hands
        case JamiePickUp: return Check(JamieReachesForItem());
        case JamieDiscard: return When(JamieMayDiscard(), [] { Jamie().StopFollow(); });
        case JamieHoldTinyObject: return Check(Jamie().holdTinyObject);
        case JamieHoldObject: return Check(Jamie().WhetherHoldObject());

        // The memory city. Its way in is the tree's own test.
        case EnterMemoryCity: break;
        case EnterMemoryCityInit: return Do(GoIntoMemoryCity);
        case LoadMemoryCityInit: return Do(ResumeInMemoryCity);
        case InteractRadioRobot: return Check(Touches(Zone::kRadioRobot, {Who::Kyo, Who::Jamie}));
        case InteractGarbage: return Check(Uses(Zone::kLitterBinRobot, {Who::Kyo, Who::Jamie}));
        case KYOHoldScrew: return Check(KyoHolds(Item::kScrew));
        case InteractGarbageGirl: return When(Uses(Zone::kGarbageGirl, {Who::Kyo, Who::Jamie}), [] { Actor<GarbageGirlListener>(Cast::kGarbageGirl).SetIdleLoopCount(100, true); });
        case InteractWaiter: return When(Touches(Zone::kWaiter, {Who::Kyo, Who::Jamie}), HoldWaiter);
        case CheckGramophonePlaying: return Check(GramophonePlays());
        // On the music's own channel, so that the thinner tune replaces the clear one instead of playing beside it.
        case EnterTommyUpstairInit: return Do([] { if (GramophonePlays()) Audio::PlayMusic("BGM_PhonoPlayFilter"); });
        case InteractZackChef: return Check(Touches(Zone::kCookAndZack, {Who::Kyo, Who::Jamie}));
        case KYOFalling: return Check(Holds(Zone::kKyoFalls, Who::Kyo));
        case EnterYard: return When(FiresAt(Zone::kYardEntry), [] { StoreCheckpoint(Checkpoint::kYard); });

        // The factory
        case EnterFactoryInit: return Do(RideToFactory);
        case LoadFactoryInit: return Do(ResumeInFactory);
        // Either hero is enough. The trigger's object is switched off in the same tick, so that
        // this meeting is not answered yes again.
        case CollectorTrigger: return When(HoldsAny(Zone::kBeforeCollector, {Who::Kyo, Who::Jamie}), [&] { story.GetTriggerByID(Zone::kBeforeCollector)->Owner().SetActive(false); });
        case InteractCollector: return Check(Uses(Zone::kCollector, {Who::Kyo, Who::Jamie}));
        case InteractDDPartCase: return Check(Uses(Zone::kDDPartCase, {Who::Kyo, Who::Jamie}));
        case EnterRuinsInit: return Do(SlideIntoRuins);
        case KYOHoldDDPard: return Check(KyoHolds(Item::kDDPart));

        // The corridor and the laboratory
        case LoadCorridorInit: return Do(ResumeInCorridor);
        case CorridorPostprocessing:
        // The film set's timer starts full, so the first rumble follows on its next step and not
        // ten seconds later.
        case BackCorridorInit: return Do([] { FilmSet().startShake = true; });
        // Only the rumbling stops; the timer keeps its value. If it stood at 7 when Jamie went in,
        // the next rumble comes about three seconds after startShake is set again.
        case EnterLaboratory: return When(Uses(Zone::kLaboratoryDoor, {Who::Jamie}), [] { FilmSet().startShake = false; });
        case SelectHumanBackCorridorInit: return Do(LetHumanOutOfLaboratory);
        case InteractFilmset: return Check(Uses(Zone::kFilmSet, {Who::Jamie}));
        case EnterLaboratoryInit: return Do(FrameLaboratory);
        case BackCorridor: return Do(FollowWithoutHeight);
        case InteractLaboratorySwitch: return Check(Uses(Zone::kLaboratorySwitch, {Who::Jamie}));
        case InteractCapsule: return Check(Uses(Zone::kCapsule, {Who::Jamie}));
        // Neither of these ever succeeds. The choice itself is read through CheckSelectHuman here
        // and CheckJamieHasSelected in Scene10Condition2.
        case SelectJamieBackCorridor:
        case SelectHumanBackCorridor: break;

        // The way back to DD
        case BackStorgeRoomJamie: return Check(Uses(Zone::kBackToStorageRoom, {Who::Jamie}));
        case BackStorgeRoomHuman: return Check(Uses(Zone::kBackToStorageRoom, {Who::HumanJamie}));
        case BackStorgeRoomJamieInit: return Do(BackToStorageRoomAsRobot);
        case BackStorgeRoomHumanInit: return Do(BackToStorageRoomAsHuman);
        // selectHuman splits the same prompt in two, so this case and the next can't both succeed.
        // Only the robot's path sets tryBackWarehouse, which CheckTryBackWarehouse reads. The
        // choice is tested first, so the prompt isn't asked on the wrong path.
        case BackWarehouse: return When(!story.selectHuman && Uses(Zone::kBackToWarehouse, {Who::Kyo, Who::Jamie}), [] { Actor<RobotArmListener>(Cast::kRobotArm).tryBackWarehouse = true; });
        case BackWarehouseHuman: return Check(story.selectHuman && Uses(Zone::kBackToWarehouse, {Who::Kyo, Who::HumanJamie}));
        case KYOHoldStick: return Check(KyoHolds(Item::kStick));
        case JamieHoldStick: return Check(JamieHolds(Item::kStick));
        case RescueDD: return Check(Uses(Zone::kRescueDD, {Who::Kyo, Who::Jamie, Who::HumanJamie}));
        case CheckSelectHuman: return Check(story.selectHuman);
        case BackDDHuman: return Do(LightUpHuman);
        // There is nothing to do for these three, but they must succeed, or a sequence in the tree
        // would stop at them.
        case BackWarehouseInit:
        case BackWarehouseHumanInit:
        case BackDD: return Status::Success;

    }
    // clang-format on
    return Status::Failure;
}
