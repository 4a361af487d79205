/*
 * Answers one question or takes one step of the city's story per tick, picked by the node's
 * condition. Each tick first finds both heroes, and a tick without the two of them fails whatever
 * the condition is. Questions turn a press, a flag or a lookup into a status, while steps change
 * the scene at once and, where they need an object, report whether it was there. The node
 * remembers nothing between ticks: progress lives in the heroes, listeners and tiles, so a step
 * ticked again acts again. Larger steps look up what they need before changing anything, so a
 * failed one leaves the scene as it was.
 */
#include "chapters/ch07_08/city/scene08_condition2.h"

#include "camera/camera_controller.h"
#include "chapters/ch07_08/block/machines.h"
#include "chapters/ch07_08/city/city_ids.h"
#include "chapters/ch07_08/city/city_steps.h"
#include "chapters/ch07_08/city/heroes08.h"
#include "chapters/ch07_08/city/listeners08.h"
#include "chapters/ch07_08/city/sky_bridge_tiles.h"
#include "chapters/ch07_08/restaurant/restaurant.h"
#include "chapters/ch07_08/street/errands.h"
#include "chapters/ch07_08/upper/electricity_room.h"
#include "chapters/common/conditions.h"
#include "chapters/common/riding.h"
#include "chapters/common/staging.h"
#include "chapters/common/zones.h"
#include "heroes/jamie_follow_controller.h"
#include "interaction/interactive_each_other_field.h"
#include "interface/ui_controller.h"
#include "interface/ui_throw_controller.h"
#include "platform/animation/clip_player.h"
#include "platform/skeleton/animation_state.h"

using namespace City;

namespace {

constexpr Vec3 kJamieAtBlock{553.53f, 25.1f, 0.02f};
/// Where the two sit in the jet, from its own origin.
constexpr Vec2 kKyoInJet{3.3f, -4.501556f};
// DD's seat has the same height as KYO's and an x lower by 1.1 (3.3 - 2.2).
constexpr Vec2 kDDInJet{2.2f, -4.501556f};

/// Stops his animations where they are, for a scene in which he is a part of something else.
void Freeze(Hero& hero) {
    hero.ani->State().ClearTracks();
    // The zero stays after this returns, so a track set later stands still until the time scale is
    // raised again.
    hero.ani->timeScale = 0;
}

// The seat is relative to the hero's parent, so it means a place in the jet only once the hero is
// attached to it. The hero's own z is kept: with z 0.5, KYO ends at (3.3, -4.501556, 0.5).
void SeatIn(Hero& hero, Vec2 seat) {
    hero.Owner().SetLocalPosition({seat, hero.Owner().LocalPosition().z});
}

bool FlyIntoPark(KYO_Character08& kyo, DD_Character08& dd) {
    JamieFollowController* jamie = Present<JamieFollowController>(kJamie);
    ClipPlayer* flight = Present<ClipPlayer>(Block::kJet);
    // Both lookups come before the first change, so if Jamie or the jet is absent nobody is frozen
    // or moved, and a later tick can try again from the same state.
    if (!jamie || !flight) return false;
    jamie->m_CurState = JamieFollowController::State::Idle;
    jamie->StopFollow();
    Freeze(kyo);
    Freeze(dd);

    Object& jet = flight->Owner();
    flight->Play("JetParkEnter");
    // Poses the jet from the clip right away instead of at the next update, so the heroes board it
    // where the flight begins.
    flight->Sample();
    // The jet's own listener lets them off when they jump down into the park.
    Board(jet, {.holdsStill = false});
    // The seats are set after boarding, replacing whatever offset the heroes had from the jet when
    // they got on.
    SeatIn(kyo, kKyoInJet);
    SeatIn(dd, kDDInJet);
    return true;
}

/// Out of the electricity room: the high box stays behind, lying where it can be picked up again, and Jamie comes
/// along once the power is off.
bool LeaveElectricityRoom(KYO_Character08& kyo) {
    const auto* machine = Present<PowerMachineAnimationStateListener>(Upper::kLeftLever);
    JamieFollowController* jamie = Present<JamieFollowController>(kJamie);
    // The left lever's listener holds the state of both levers, so this one lookup is enough for
    // the power test below.
    if (!machine || !jamie) return false;
    constexpr Vec3 kHighBoxDropped{394.117f, -107.1676f, 0};
    // The box matters only while KYO is the current character and carries it. Otherwise this part
    // is skipped and the step still succeeds.
    if (SceneController::Get().CurCharacterID() == kKyo && kyo.CarriedTriggerID() == Upper::kHighBox) {
        Object& box = *ItemOfTrigger(Upper::kHighBox);
        KyoItems08().PutDown(kyo);
        // Comes after the put-down, so the box ends at this spot wherever the put-down left it.
        box.SetPosition(kHighBoxDropped);
        PutAwayThrowButton(kyo);
    }
    // Both levers must be off: with left off and right on, Jamie's follow flag keeps its value. It
    // is never cleared here.
    if (!machine->leftState && !machine->rightState) jamie->follow = true;
    return true;
}

// The sky bridge's moving tiles.
constexpr const char* kVerticalTilePath = "Scene/Puzzles/Puzzle-3-SkyBridge/SkyBridgeVerticalTile";
constexpr const char* kHorizontalTilePath = "Scene/Puzzles/Puzzle-3-SkyBridge/SkyBridgeHorizontalTile";
constexpr const char* kFallTilePath = "Scene/Puzzles/Puzzle-3-SkyBridge/SkyBridgeFallTile";

/// The tile at that path takes the step, if it is there.
template <class T>
Status Move(const char* path, void (T::*step)()) {
    // The component type is deduced from the step, so the path must name an object that carries
    // that very tile type. If the object or the component is absent, the step is not run and the
    // result is a failure.
    const Ref<Object> object = Find(path);
    T* tile = object ? object->Get<T>().Get() : nullptr;
    if (tile) (tile->*step)();
    return Check(tile != nullptr);
}

auto* WhiteBoy() {
    return Present<WhiteBoyConsoleAnimationStateListener>(Street::kWhiteBoy);
}

}  // namespace

Status Scene08Condition2::Tick() {
    const Ref<KYO_Character08> kyoHere = KYO_Character08::Get();
    const Ref<DD_Character08> ddHere = DD_Character08::Get();
    // Holds even for cases that use neither hero, such as the tile steps.
    if (!kyoHere || !ddHere) return Status::Failure;
    KYO_Character08& kyo = *kyoHere;
    DD_Character08& dd = *ddHere;

    switch (condition) {
        using enum Condition;
        case InteractSkyBridgeVerticalTile:
            // Success needs both the press and the tile. The press only starts the first stage;
            // the fall itself is a separate condition that asks for no press.
            return PressedAt(Upper::kVerticalTile, Upper::kVerticalTile)
                       ? Move(kVerticalTilePath, &AniSkyBridgeVerticalTile::PreFall)
                       : Status::Failure;
        case AniSkyBridgeVerticalTile2: return Move(kVerticalTilePath, &AniSkyBridgeVerticalTile::Fall);
        case InteractSkyBridgeHorizontalTile:
            return PressedAt(Upper::kHorizontalTile, Upper::kHorizontalTile)
                       ? Move(kHorizontalTilePath, &AniSkyBridgeHorizontalTile::PreMove)
                       : Status::Failure;
        case AniSkyBridgeHorizontalTile1: return Move(kHorizontalTilePath, &AniSkyBridgeHorizontalTile::Move);
        case AniSkyBridgeFallTile1: return Move(kFallTilePath, &AniSkyBridgeFallTile::Fall);
        case InteractSkyBridgeFallTile:
            // Unlike the other two tiles, this press does not touch the tile. It enables the
            // heroes' interaction with each other, and AniSkyBridgeFallTile1 makes the tile fall.
            return When(PressedAt(Upper::kFallingTile, Upper::kFallingTile),
                        [] { InteractiveEachOtherField::Get()->EnableEachOther(); });
        // Succeeds without doing anything, so a tree that contains this step can go on.
        case ActionSkyBridgeFallTileFall: return Status::Success;

        case InteractGardenBird: return Check(PressedAt(Block::kBird, Block::kBird));
        case InteractOnotherJumpBlock:
            return Check(PressedAt(Block::kOtherJumpBlock, Block::kOtherJumpBlock, Who::Kyo));
        case ActionClimbBlockInit:
            // Jamie's skeleton is tested first because the step dereferences it; until he is
            // there, the hint and both heroes' settings stay untouched too.
            return When(bool(SceneController::Get().GetSkeletonAnimationByID(kJamie)), [&] {
                InteractiveEachOtherField::Get()->CloseHint();
                dd.Sibling<Scene08FollowObject>()->judgeHeight = true;
                kyo.Sibling<Scene08FollowObject>()->judgeHeight = true;
                SceneController::Get().GetSkeletonAnimationByID(kJamie)->Owner().SetPosition(kJamieAtBlock);
            });
        case InteractTopElevator: return Check(PressedAt(Block::kTopElevator, Block::kTopElevator));
        case ActionEnterParkInit: return Check(FlyIntoPark(kyo, dd));
        case InteractElectricMeterSwitch: return Check(PressedAt(Block::kMeterSwitch, Block::kMeterSwitch, Who::Kyo));
        case CheckElectricMeterSwitchOn: return Check(Flag(Block::kMeterSwitch, &ElectricMeterSwitchListener::isOn));
        case ActionBackStreetFromElectricityRoomInit: return Check(LeaveElectricityRoom(kyo));
        case CheckElevatorRemind: return Check(kyo.elevatorRemind);
        case CheckNewsstandSelectBook: {
            const auto* stand = Present<NewsstandAnimationStateListener>(Street::kNewsstand);
            // A missing newsstand and an empty selection give the same answer, a failure.
            return Check(stand && !stand->selectBook.empty());
        }
        // The first lookup guards the second, since the boy may be absent.
        case CheckWhiteBoyLendBook: return Check(WhiteBoy() && WhiteBoy()->CheckLendBook());
        case ActionWhiteBoyMove: return Call(Street::kWhiteBoy, &WhiteBoyConsoleAnimationStateListener::PreMove);
        case CheckAsiaBoyHasBook: return Check(Flag(Street::kAsiaBoy, &AsiaBoyAnimationStateListener::hasBook));
        case CheckAsiaBoyHasIcecream: return Check(Flag(Street::kAsiaBoy, &AsiaBoyAnimationStateListener::hasIcecream));
        // Neither step changes what the boy holds: hasBook and hasIcecream, read just above, are
        // not set here.
        case ActionSubmitIcecream:
        case ActionSubmitBook: return Status::Success;
        // The switch is asked of DD and the blower itself of KYO, so the two presses belong to
        // different heroes.
        case InteractAirblowerSwitch: return Check(PressedAt(Block::kBlowerSwitch, Block::kBlowerSwitch, Who::DD));
        case InteractAirblower: return Check(PressedAt(Block::kBlower, Block::kBlower, Who::Kyo));
        case ActionPushAirblower: return Call(Block::kBlower, &AirblowerListener::Push);
        case InteractCastBall: return Check(PressedAt(Block::kCastBall, Block::kCastBall, Who::Kyo));
        case ActionCameraFollow: return Do([] { CameraController::Get()->followEnable = true; });
        case InteractGreenRobot: return Check(PressedAt(Block::kGreenRobot, Block::kGreenRobot, Who::Kyo));
        case InteractFinalControllerScreen:
            return Check(PressedAt(Block::kControllerScreen, Block::kControllerScreen, Who::Kyo));
        case TriggerDialogRestaurant: return Check(FiresOnce(Upper::kRestaurantTalk, Who::Kyo));
        case InteractDrinkMachine: return Check(PressedAt(Upper::kDrinkMachine, Upper::kDrinkMachine, Who::Kyo));
        case AciontEnterBlockRoom2Init:
            return Do([&] {
                for (Hero* hero : {static_cast<Hero*>(&kyo), static_cast<Hero*>(&dd)}) {
                    // Tracks are cleared before the hero is switched off, so no old animation
                    // resumes when he is switched on again. The time scale is left alone, unlike
                    // in Freeze, so new animations will run.
                    hero->ani->State().ClearTracks();
                    hero->Owner().SetActive(false);
                }
            });
        case TriggerWaiterHologram: return Check(FiresOnce(Upper::kWaiterHologram, Who::Kyo));
        // A card that is not there counts as not yet touched.
        case CheckHasInteractRestaurantCard: return Check(KitchenCard() && KitchenCard()->hasInteracted);
        case CheckHasInteractRestaurantConsole:
            return Check(Flag(Upper::kKitchenConsole, &RestaurantConsoleListener::hasInteracted));
        case CheckHasInteractRestaurantCoffee:
            return Check(Flag(Upper::kCoffee, &CoffeeCupAnimationStateListener::hasInteracted));
    }
    // Every listed condition returns from its own case, so only a value outside the enum gets
    // here. With no default case, the compiler can warn when a new condition is left unhandled.
    return Status::Failure;
}
