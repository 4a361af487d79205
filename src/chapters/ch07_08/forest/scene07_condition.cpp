#include "chapters/ch07_08/forest/scene07_condition.h"

#include <cmath>

#include "camera/camera_offset_yz_controller.h"
#include "chapters/ch07_08/forest/dd07.h"
#include "chapters/ch07_08/forest/ids07.h"
#include "chapters/ch07_08/forest/kyo07.h"
#include "chapters/ch07_08/forest/scene07_steps.h"
#include "chapters/ch07_08/river/bridge_tile.h"
#include "chapters/common/conditions.h"
#include "chapters/common/kyo_ladders.h"
#include "chapters/common/progress.h"
#include "chapters/common/staging.h"
#include "chapters/common/zones.h"
#include "heroes/follow_object.h"
#include "heroes/input_controller.h"
#include "platform/physics/rigid_body.h"

using namespace Scene07;

namespace {

using Kyo07 = KYO_Character07;
using DD07 = DD_Character07;

constexpr int kNextChapter = 8;
constexpr int kNextChapterScene = 10;
/// How high the camera stands for Kyo on the cliff's top, once a switch has taken it there.
constexpr float kCliffTopCameraY = 4.4f;

/// Back at the foot of the cliff, Kyo is framed as DD is down there. A switch while he was up may have raised the
/// camera, or be raising it still, and it would otherwise stay up with him out of sight below.
void FrameKyoBelow(Kyo07& kyo, const DD07& dd) {
    kyo.cameraTargetY = dd.cameraTargetY;
    CameraOffsetYZController& camera = *CameraOffsetYZController::Get();
    constexpr float kSeconds = 1;
    const bool raised = camera.Position().y > (kCliffTopCameraY + dd.cameraTargetY) / 2;
    if (raised || !camera.CompleteMove())
        camera.ChangeY(true, false, dd.cameraTargetY, 0, (camera.Position().y - dd.cameraTargetY) / kSeconds);
}

template <class Hero07>
bool IsReady(const Ref<Hero07>& hero) {
    return hero && hero->canControl && hero->isGrounded;
}

template <class Hero07>
bool HoldsItem(const Ref<Hero07>& hero, int item) {
    return hero && hero->holdTinyObject && hero->pickUpItemTriggerID == item;
}

/// The item that he reaches for, the first of those whose prompt was pressed while he stood in its zone. With his
/// hands full he reaches for nothing: the item would take the place of what he carries in his notes, and then he
/// could neither use nor let go of what is really in his hand.
template <class Hero07>
bool ReachesFor(const Ref<Hero07>& hero, std::initializer_list<int> items, Who who) {
    if (hero->holdTinyObject) return false;
    for (const int item : items) {
        if (!PressedAt(item, item, who)) continue;
        hero->pickUpItemTriggerID = item;
        return true;
    }
    return false;
}

/// Whether the pipe rests in a link of the machine (kinematic) or lies where it was thrown.
bool PipeBodyIs(bool kinematic) {
    const Ref<Object> pipe = ItemOfTrigger(Item::kPipe);
    const Ref<RigidBody> body = pipe ? pipe->Get<RigidBody>() : nullptr;
    return body && body->kinematic == kinematic;
}

/// Whether the seed lies too high for DD to pick up as he stands.
bool SeedIsHigh(const DD07& dd) {
    constexpr float kReach = 2;
    return dd.CheckHeightDiffMoreThan(*ItemOfTrigger(Item::kSeed), kReach);
}

/// Whether a hero's feet are on a floating tile: on its top, within its length.
bool StandsOnTile(const Object& hero, const Object& tile) {
    constexpr float kHalfLength = 1.63f, kFeetLeeway = 0.5f;
    const Vec3 feet = hero.Position(), top = tile.Position();
    return std::abs(feet.x - top.x) < kHalfLength && std::abs(feet.y - top.y) < kFeetLeeway;
}

/// Whether a tile may be lifted: nobody stands on it. Its prompt is hidden then, but a tap on the left pad presses
/// whatever is at hand, and DD would lift the tile from under his own feet and fall into the river with it.
bool TileIsFree(int tile, const DD07& dd, const Kyo07& kyo) {
    const Ref<Object> item = ItemOfTrigger(tile);
    const Ref<BridgeTile> bridge = item ? item->Get<BridgeTile>() : nullptr;
    if (!bridge) return false;
    return !bridge->IsOnWater() || (!StandsOnTile(dd.Owner(), *item) && !StandsOnTile(kyo.Owner(), *item));
}

}  // namespace

Status Scene07Condition::Tick() {
    const Ref<Kyo07> kyo = Kyo07::Get();
    const Ref<DD07> dd = DD07::Get();
    const InputController& input = *InputController::Get();
    const bool E = input.Ebutton;
    const bool T = input.Tbutton;

    // clang-format off
    switch (condition) {
        using enum Condition;

        // Ladders, of which this chapter has none
        case ClimbLadder: return Check(OutdoorLadders().WantsToClimb(*kyo));
        case OnTheLadder: return Check(kyo->climbLadder);
        case OnTheUpField: return Check(OutdoorLadders().ChooseFoot(*kyo));
        case OnTheDownField: return Check(OutdoorLadders().ChooseTop(*kyo));

        // Carrying
        case KYOPickUp: return Check(E && IsReady(kyo) && PipeBodyIs(false) && ReachesFor(kyo, {Item::kPipe}, Who::Kyo));
        case KYOPickUp5: return Check(E && IsReady(kyo) && PipeBodyIs(true) && ReachesFor(kyo, {Item::kPipe}, Who::Kyo));
        case KYOPickUp3: return Check(E && IsReady(kyo) && ReachesFor(kyo, {Item::kSeed, Item::kFaucetTube}, Who::Kyo));
        case PickUpLeaf: return Check(E && IsReady(kyo) && !kyo->holdTinyObject && ReachesFor(kyo, {Item::kLeaf}, Who::Kyo));
        case KYOPutDown: return Check(T && IsReady(kyo) && HoldsItem(kyo, Item::kLeaf));
        case KYOPutDown2: return Check(T && IsReady(kyo) && (HoldsItem(kyo, Item::kFaucetTube) || HoldsItem(kyo, Item::kSeed)));
        case KYOThrowAway: return Check(T && IsReady(kyo) && HoldsItem(kyo, Item::kPipe));
        case DDPickUp2: return Check(E && IsReady(dd) && !dd->holdTinyObject && Holds(Item::kSeed, Who::DD) && !SeedIsHigh(*dd) && ReachesFor(dd, {Item::kSeed}, Who::DD));
        case DDPickUp4: return Check(E && IsReady(dd) && !dd->holdTinyObject && Holds(Item::kSeed, Who::DD) && SeedIsHigh(*dd) && ReachesFor(dd, {Item::kSeed}, Who::DD));
        case DDPickUp3: return Check(E && IsReady(dd) && !dd->holdTinyObject &&
                                     ((TileIsFree(Item::kTile1, *dd, *kyo) && ReachesFor(dd, {Item::kTile1}, Who::DD)) ||
                                      (TileIsFree(Item::kTile2, *dd, *kyo) && ReachesFor(dd, {Item::kTile2}, Who::DD))));
        // A tile is put down here only if it cannot be thrown into the river.
        case DDPutDown2: return Check(T && IsReady(dd) && dd->holdTinyObject &&
                                      (dd->pickUpItemTriggerID == Item::kTile1 || dd->pickUpItemTriggerID == Item::kTile2 ? !dd->CheckBuildBridge() : dd->pickUpItemTriggerID == Item::kSeed));
        case KYOHoldTinyObject: return Check(kyo->holdTinyObject);
        case DDHoldTinyObject: return Check(dd->holdTinyObject);
        case CheckHoldLeaf: return Check(HoldsItem(kyo, Item::kLeaf));
        case CheckHoldTube: return Check(HoldsItem(kyo, Item::kFaucetTube));
        case KYOPickUp2:
        case KYOPutDown3:
        case DDPickUp:
        case DDPutDown:
        case DDPutDown3:
        case DDThrowAway: return Status::Failure;

        // The garden and the forest
        case InitStart: return Do(ShrinkEveryone);
        case RestoreScale: return When(Holds(Zone::kGrowUp, Who::Either), RestoreEveryone);
        case TriggerDialogPrologue: return Check(FiresOnce(Zone::kPrologueLine));
        case TriggerDialogGarden: return Check(FiresOnce(Zone::kGardenLine));
        case SowSeed: return Check(PressedAt(Zone::kDish, Zone::kDish, Who::Kyo) || PressedAt(Zone::kDishForDD, Zone::kDishForDD, Who::DD));
        case CheckSowSeed: return Check(kyo->treeState > 0);

        // The cliff
        case UpSlope: return When(PressedAt(Zone::kCliffUp, Zone::kCliffUp, Who::Kyo), [&] {
            // Carrying, he is not let up; the tree turns him back.
            if (kyo->holdTinyObject) return;
            kyo->ifChangeCameraY = true;
            kyo->cameraTargetY = kCliffTopCameraY;
            dd->ifChangeCameraY = true;
        });
        case DownSlope: return When(PressedAt(Zone::kCliffDown, Zone::kCliffDown, Who::Kyo), [&] { FrameKyoBelow(*kyo, *dd); });
        case PutDownTubeOnCliffEdge: return Check(T && IsReady(kyo) && HoldsItem(kyo, Item::kFaucetTube) && kyo->CheckOnCliffEdge());
        case PutDownTubeOnConsole: return Check(IsReady(kyo) && HoldsItem(kyo, Item::kFaucetTube) && kyo->CheckOnConsole());

        // The pipe machine and the tree
        case Watering: return Check(PressedAt(Zone::kTreeRoots, Zone::kTreeRoots, Who::Kyo) && HoldsItem(kyo, Item::kFaucetTube));
        case OperaterPipeMachine: return When(PressedAt(Zone::kMachineSwitch, Zone::kMachineSwitch, Who::Kyo), [&] {
            if (kyo->pipeState == Kyo07::kWaterLink) kyo->waterPipeLunched = true;
        });
        case LinkWaterPipe: return When(PressedAt(Zone::kWaterLink, Zone::kWaterLink, Who::Kyo) && HoldsItem(kyo, Item::kPipe), [&] { kyo->pipeState = Kyo07::kWaterLink; });
        case LinkLightPipe: return When(PressedAt(Zone::kLightLink, Zone::kLightLink, Who::Kyo) && HoldsItem(kyo, Item::kPipe), [&] { kyo->pipeState = Kyo07::kLightLink; });
        case CheckLinkWaterPipe: return Check(kyo->pipeState == Kyo07::kWaterLink);
        case CheckLinkLightPipe: return Check(kyo->pipeState == Kyo07::kLightLink);
        case CheckWaterPipeLunched: return Check(kyo->waterPipeLunched);
        case HasWatering: return Check((kyo->treeState & Kyo07::kWatered) != 0);
        case HasLighting: return Check((kyo->treeState & Kyo07::kLit) != 0);
        case CompleteWatering: return Do([&] { kyo->treeState |= Kyo07::kWatered; });
        case CompleteLighting: return Do([&] { kyo->treeState |= Kyo07::kLit; });
        case CheckDDNearWatering: return Check(dd->Position().x >= 317 && dd->Position().x <= 322);

        // The lifter
        case DDRiseLifter: return When(PressedAt(Zone::kLifter, Zone::kLifter, Who::DD), [&] { kyo->follow->SetTarget(nullptr); });
        case KYOJump: return Do(JumpWithLifter);
        case CheckLifterRised: return Check(LifterHasRisen());

        // The river
        case InitRiver: return Do([] { PutJamieToSleepOnDD(false); });
        case JamieSitOnDD: return Do(LetJamieSitOnDD);
        case JamieSleepOnDD: return Do([] { PutJamieToSleepOnDD(true); });
        case EnterRiver: return Check(FiresOnce(Zone::kRiver));
        case InteractCowBoy: return Check(PressedAt(Zone::kCowboy, Zone::kCowboy, Who::Kyo));
        case TriggerDialogCowboy: return Check(FiresOnce(Zone::kCowboyLine));
        case TriggerDialogOwl: return Check(FiresOnce(Zone::kOwlLine));
        case BuildBridge: return When(T && IsReady(dd) && dd->holdTinyObject && dd->CheckBuildBridge(), [&] {
            dd->CalculateBuildBridgePoint();
            dd->canBuildBridge = true;
        });
        case InteractSuck: return When(Holds(Zone::kSuckBotSighted, Who::Either), MeetSuckBot);
        case InteractSuckInRiver: return When(Holds(Zone::kSuckBotOverRiver, Who::DD), [] { SceneController::Get().SetTriggerByID(Zone::kSuckBotOverRiver, false); });
        case Debarkation: return When(Holds(Zone::kFarBank, Who::Either), [] {
            SceneController::Get().SetTriggerByID(Zone::kFarBank, false);
            StoreCheckpoint(Checkpoint::kFarBank);
        });
        case InitRoom: return Do(SetUpFarBank);

        // The tent
        case TriggerDialogTent: return Check(FiresOnce(Zone::kTentLine));
        case EnterTent: return Check(PressedAt(Zone::kTentDoor, Zone::kTentDoor, Who::Kyo));
        case EnterTentInit: return Do([] { SetBloom(false); });
        case KYOReadTentMail: return Check(PressedAt(Zone::kMail, Zone::kMail, Who::Kyo));
        case CheckTentMailClosed: return Check(TentMailClosed());
        case CheckOnTentSofa: return Check(Holds(Zone::kSofa, Who::Kyo));
        case OutTent: return Check(PressedAt(Zone::kTentExit, Zone::kTentExit, Who::Kyo));
        case ClimbRoof: return Check(IsReady(kyo) && PressedAt(Zone::kRoof, Zone::kRoof, Who::Kyo));
        case ClimbRoofInit: return Do([] { SetBloom(true); });
        case RescueJamie: return Check(IsReady(kyo) && PressedAt(Zone::kTinyHouse, Zone::kTinyHouse, Who::Kyo));
        case RescueJamieSuccess: return Do(::RescueJamie);
        case EnterNextScene: return Do([] { EndChapter({.nextSceneID = kNextChapter, .unlocks = 7}, kNextChapterScene); });
    }
    // clang-format on
    return Status::Failure;
}
