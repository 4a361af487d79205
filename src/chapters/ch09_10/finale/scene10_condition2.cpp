/*
 * Carries on the finale's questions and steps: more prompts, the pencil and key in Tommy's house,
 * the machines of the factory and the ruins, and the corridor with its ways back. Each tick runs
 * the single case named by condition. Most cases only read a flag that a prop or person keeps
 * about itself, and some of those flags are set by Scene10Condition or by animation events. The
 * steps act on those same objects, so the order in which the tree ticks the nodes matters.
 */
#include "chapters/ch09_10/finale/scene10_condition2.h"

#include "camera/screen_effects.h"
#include "chapters/ch09_10/finale/choice10.h"
#include "chapters/ch09_10/finale/finale_ids.h"
#include "chapters/ch09_10/finale/finale_steps.h"
#include "chapters/ch09_10/finale/heroes10.h"
#include "chapters/ch09_10/finale/laboratory_props.h"
#include "chapters/ch09_10/finale/memory_city_people.h"
#include "chapters/ch09_10/finale/props10.h"
#include "chapters/ch09_10/finale/ruins_props.h"
#include "chapters/ch09_10/finale/tommy.h"
#include "chapters/ch09_10/finale/townsfolk.h"
#include "chapters/common/staging.h"
#include "core/scene_controller.h"
#include "heroes/input_controller.h"
#include "heroes/ios_move_controller.h"
#include "platform/storage/prefs.h"

using namespace Finale;

namespace {

/// Jamie under control, and inside one of these.
bool JamieFliesInto(std::initializer_list<int> zones) {
    // Control is tested first, so Jamie passing through a zone while she can't be controlled
    // doesn't count. After that, one zone of the list is enough; an empty list would give false.
    const SceneController& story = SceneController::Get();
    return story.curCharacter->canControl && JamieIsCurrent() &&
           std::ranges::any_of(zones, [](int zone) { return Holds(zone, Who::Jamie); });
}

BatteryTrigger& Battery() {
    // The battery's state is kept on the trigger that the listener points to, so that link must be
    // set before any battery case is ticked.
    return *Actor<BatteryListenery>(Cast::kBattery).batteryTrigger;
}

/// The engineer, once he is about, has shown the way.
bool EngineerHasGuided() {
    // The engineer may not be in the scene yet, so he is looked up and tested. No engineer means
    // that he hasn't guided anyone, not an error.
    const Ref<SkeletonAnimation> engineer = SceneController::Get().GetSkeletonAnimationByID(Cast::kEngineer);
    return engineer && engineer->Sibling<EngineerListener>()->hasMoving;
}

/// Tommy goes after Kyo, or stops going after him.
void SwitchTommyFollowing() {
    // This is a switch, not a setting: with a target it clears it, without one it picks Kyo. Two
    // ticks in a row leave Tommy as he was, so the tree must run it once for each change.
    TommyAnimationStateListener& tommy = Tommy();
    tommy.SetTarget(tommy.GetTarget() ? nullptr : Ref<Object>(&Kyo().Owner()));
}

}  // namespace

// Works like Scene10Condition's Tick: the chosen case returns its own status, and a value that
// matches no case ends in Failure.
Status Scene10Condition2::Tick() {
    SceneController& story = SceneController::Get();

    // clang-format off
    switch (condition) {
        using enum Condition;

        // The warehouse and the storage room
        case ActionDDHelpedDown: return Do(HelpedDown);
        case InteractRoadRobot: return Check(Uses(Zone::kRoadRobot, {Who::Kyo}));
        case KYOHugDD: return Check(Uses(Zone::kHugDD, {Who::Kyo}));
        case InteractTricornRobot: return Check(Uses(Zone::kTricornRobot, {Who::Jamie}));
        case InteractRectangularRobot: return Check(Uses(Zone::kRectangularRobot, {Who::Jamie}));
        case InteractRobotArm: return Check(Uses(Zone::kMemoryCityArm, {Who::Jamie, Who::Kyo}));
        case InteractConsole: return Check(Uses(Zone::kConsole, {Who::Jamie, Who::Kyo}));
        case InteractMemoryLight: return Check(Uses(Zone::kMemoryLight, {Who::Jamie, Who::Kyo}));
        case InteractMemoryMachine: return Check(Uses(Zone::kMemoryMachine, {Who::Jamie, Who::Kyo}));

        // The memory city
        case TriggerDialogRadioRobot: return Check(FiresAt(Zone::kRadioRobotTalk));
        case TriggerDialogPassByBillboard: return Check(FiresAt(Zone::kBillboard));
        // Either hero may reach the place, but the screw has to be in Kyo's hand. TriggerDropScrew
        // makes the same test before it starts its tree.
        case TriggerDialogDropScrew: return Check(HoldsAny(Zone::kScrewDrops, {Who::Jamie, Who::Kyo}) && KyoHolds(Item::kScrew));
        case InteractInnocentroBot: return Check(Uses(Zone::kInnocentRobot, {Who::Jamie}));
        // The trigger is turned off as soon as Jamie is in it, so the sailor robot's talk isn't
        // started again from here.
        case TriggerDialogSailorBot: return When(Holds(Zone::kSailorBotTalk, Who::Jamie), [&] { story.SetTriggerByID(Zone::kSailorBotTalk, false); });
        case InteractSailorBot: return Check(Uses(Zone::kSailorBot, {Who::Jamie, Who::Kyo}));
        // Inside this switch CameraBlur is also an enumerator. The call still finds the class,
        // because a name before :: is looked up only among types, namespaces and templates.
        case CameraBlur: return Do([] { CameraBlur::Get()->Process(); });

        // Tommy's house and the yard
        case TriggerDialogYard: return Check(FiresAt(Zone::kYardTalk, true));
        // The press is used up here, so that code reading the E button later doesn't act on the
        // same press again.
        case InteractDrawingBoard: return When(Uses(Zone::kDrawingBoard, {Who::Kyo, Who::Jamie}), [] { InputController::Get()->Ebutton = false; });
        case TommyPreMoving: return Do([] { Tommy().preMoving = true; });
        case CheckHasInteractDrawingBoard: return Check(Tommy().drawingBoardPlayed);
        case SwitchTommyFollowState: return Do(SwitchTommyFollowing);
        case CheckTommyHandOverKey: return Check(Tommy().handOverKey);
        // The text must match exactly, capital letter included. At most one of the three pencil
        // cases can hold, and with any other text all of them fail.
        case SelectYellowPecil: return Check(GivenPencil() == "Yellow");
        case SelectOrangePecil: return Check(GivenPencil() == "Orange");
        case SelectBluePecil: return Check(GivenPencil() == "Blue");
        case InteractEngineer: return Check(Uses(Zone::kEngineer, {Who::Kyo, Who::Jamie}));
        case InteractEngineerWithDesginPaper: return Check(Uses(Zone::kEngineerWithPaper, {Who::Kyo, Who::Jamie}));
        case KYOGetHelmet: return Check(Uses(Zone::kHelmet, {Who::Kyo}));
        case CheckHouseLockerOpened: return Check(Actor<HouseLockerListener>(Cast::kStrongBox).opened);
        case CheckHelmetOnHead: return Check(KYOHelmet::OfField()->isOnHead);
        case ActionBackTommyHouseInit: return Do(ClearGramophoneMusic);
        // The cup and the airplane need nothing more of the player.
        case HouseCupInteracted:
        case AirplaneInteracted: return Status::Success;

        // The factory and the ruins
        case CheckEngineerHasGuided: return Check(EngineerHasGuided());
        case CheckBatteryOn: return Check(Battery().state == BatteryTrigger::BatteryState::On);
        // Sets only the flag and doesn't look at the battery's state. CheckBatteryOn and
        // CheckBatteryLocked are separate questions, so a locked battery need not be on.
        case LockBattery: return Do([] { Battery().locked = true; });
        case CheckBatteryLocked: return Check(Battery().locked);
        case CheckKYOSwitchOn: return Check(Actor<KYOPutTheButtonListenery>(Cast::kKyosButton).pressed);
        case CheckJamieSwitchOn: return Check(Actor<JamiePutTheButtonListenery>(Cast::kJamiesButton).pressed);
        case CheckHasInteractShuttle: return Check(Actor<ShuttleListener>(Cast::kHouseShuttle).hasInteracted);
        // ToolBoxListener sets hasKey when its "stayclose2" clip starts, which is separate from
        // the end of "open", where it sets opened.
        case CheckStrongBoxHasKey: return Check(Actor<ToolBoxListener>(Cast::kStrongBox).hasKey);
        // Here the name means the enumerator, which hides the component class AniFallToRuins in
        // this block.
        case AniFallToRuins: return Do(FallIntoRuins);
        // The fall lasts for many ticks, so this case waits for its end and is kept apart from the
        // step that starts it.
        case AniFallToRuinsEnd: return WaitFor(FallIsOver());
        case InteractBatterySwitch: return Check(Uses(Zone::kBatterySwitch, {Who::Kyo, Who::Jamie}));
        case KYOPutTheButton: return Check(Uses(Zone::kKyosButton, {Who::Kyo}));
        case JamiePutTheButton: return Check(Uses(Zone::kJamiesButton, {Who::Jamie}));
        case InteractSafeBox: return Check(Uses(Zone::kSafe, {Who::Kyo, Who::Jamie}));
        case CheckDDPartCleaned: return Check(Actor<CollectorListener>(Cast::kCollector).ddPartCleaned);
        case CheckDDFalling: return Check(Actor<RuinsDD>(Cast::kRuinsDD).falling);
        case InteractRuinsDD: return Check(Uses(Zone::kRuinsDD, {Who::Kyo}));

        // The corridor, the laboratory and the ways back
        case EnterCorridorInit: return Do(SetUpCorridor);
        case KYOEnterCorridorInit: return Do(EnterCorridor);
        case CheckRobotArmOn: return Check(Actor<RobotArmListener>(Cast::kRobotArm).on);
        // BackWarehouse in Scene10Condition sets this flag when the way back is tried on the
        // robot's path.
        case CheckTryBackWarehouse: return Check(Actor<RobotArmListener>(Cast::kRobotArm).tryBackWarehouse);
        case CheckRobotArmReady: return Check(Actor<RobotArmListener>(Cast::kRobotArm).ready);
        // Move only starts the rise and its sound. The capsule climbs in its own Step, so this
        // case is done long before the capsule arrives.
        case ActionCapcleUp: return Do([] { Actor<CapcleListener>(Cast::kCapsule).Move(); });
        case PreEnterCorridor: return Do(PrepareForCorridor);
        case KYOEnterCorridorPostProcess: return Do(StartQuake);
        case ActionCorridorDialogEnd: return Do(FadeCorridorDialog);
        case InteractStorageRobot: return Check(Uses(Zone::kStorageRobot, {Who::Jamie}));
        case InteractRobotArmSwitch: return Check(Uses(Zone::kRobotArmSwitch, {Who::Jamie}));
        case InteractRobotArm2: return Check(Uses(Zone::kRobotArm, {Who::Jamie, Who::Kyo}));
        // Back the first time only without Kyo in her arms.
        case CheckJamieHasSelected: return Check(JamiesChoice() != JamieSelect::kNone);
        // Both parts are needed: the save point alone would still match after Jamie has chosen,
        // and the corridor would be entered as if for the first time.
        case CheckEnterCorridor: return Check(Use<Prefs>().GetInt(PrefKey::kSavePoint) == Checkpoint::kCorridor && JamiesChoice() == JamieSelect::kNone);
        case TriggerJamieBack1: return Check(JamieFliesInto({Zone::kFirstFlightBackA, Zone::kFirstFlightBackB, Zone::kFirstFlightBackC}) && !Kyo().pickedByJamie);
        // Unlike the first flight back, this one doesn't ask whether Jamie is carrying Kyo.
        case TriggerJamieBack2: return Check(JamieFliesInto({Zone::kSecondFlightBack}));
        case TriggerDialogEllitHuman: return Check(FiresAt(Zone::kBeforeElliot, true));
        // Movement is stopped as the talk begins, so that a move already under way doesn't carry
        // on into it.
        case InteractEllitHuman: return When(Uses(Zone::kElliot, {Who::Jamie, Who::Kyo}), [] { IOSMoveController::Get()->SetMoving(false); });
        // Succeeds without doing anything, so the tree can pass over it.
        case ActionJamieDestoryHoldObject: return Status::Success;
        case JumpToMainScene: GoToMainMenu(); return Status::Success;

    }
    // clang-format on
    return Status::Failure;
}
