#include "chapters/ch07_08/forest/dd07.h"
#include "chapters/ch07_08/forest/hero_listeners07.h"
#include "chapters/ch07_08/forest/ids07.h"
#include "chapters/ch07_08/forest/kyo07.h"
#include "chapters/ch07_08/river/bridge_tile.h"
#include "chapters/stage.h"
#include "interaction/interactive_field_test.h"
#include "platform/physics/rigid_body.h"

using namespace Scene07;

namespace {

/// The river's five slots lie between x 0 and 10, two apart, with a bank zone at either end; the ground goes on
/// under the water, so that a tile laid down anywhere lands. DD stands on the left bank, both tiles behind him.
class River : public Stage {
protected:
    River() {
        std::string sounds;
        for (const char* id : {"KYO_pickup", "TilePickedFromFloor", "TilePickedFromWater", "TileThrowWater"}) {
            sounds += fmt::format("{0}: {{file: hum_loop, clip: {0}}}\n", id);
        }
        world.Define("sounds", sounds);
        SetUpStage(R"(
- {use: kyo, at: [-12, 0, -0.1], class: KYO_Character07, listener: KYO_AnimationStateListener07}
- {use: dd, at: [-1, 0], class: DD_Character07, listener: DD_AnimationStateListener07, together: false}
- {name: WaterLine, at: [0, -1]}
- name: Slots
  children: [{name: S1, at: [1, 0]}, {name: S2, at: [3, 0]}, {name: S3, at: [5, 0]}, {name: S4, at: [7, 0]}, {name: S5, at: [9, 0]}]
- {name: LeftBank, at: [-1, 1], BoxShape: {size: [2, 2, 4], trigger: true}, SceneTrigger: {triggerID: 7207, initOpen: true}}
- {name: RightBank, at: [11, 1], BoxShape: {size: [2, 2, 4], trigger: true}, SceneTrigger: {triggerID: 7208, initOpen: true}}
- name: Scene
  children:
    - name: DynamicObjects
      children: [{name: Items, children: [)" +
                   Tile("Bridge-1", Item::kTile1, -3) + ", " + Tile("Bridge-2", Item::kTile2, -6) + R"(]}]
    - name: Puzzles
      children:
        - name: Puzzle-2
          children:
            - name: Points
              children:
                - name: BridgePoints
                  children: [{name: Point}, {name: Point-0, at: [-1, 0]}, {name: Point-N, at: [11, 0]}]
- {name: Instances}
)");
        dd07 = DD_Character07::Get();
        listener = dd07->Sibling<DD_AnimationStateListener07>();
        tile1 = Find(Path::kTile1)->Get<BridgeTile>();
        tile2 = Find(Path::kTile2)->Get<BridgeTile>();
    }

    static std::string Tile(const char* name, int id, float x) {
        return fmt::format(R"({{name: {0}, at: [{2}, 0.2], RigidBody: {{}}, BoxShape: {{size: [1.8, 0.3, 1]}},
  BridgeTile: {{positoins: [S1, S2, S3, S4, S5], criticalPoint: WaterLine, intro: ./Intro, floor: ./Floor}},
  children: [{{name: Reach, BoxShape: {{size: [3, 3, 4], trigger: true}}, SceneTrigger: {{triggerID: {1}, initOpen: true}}}},
             {{name: Intro, InteractiveFieldTest: {{ID: {1}}}}}, {{name: Floor, active: false}},
             {{name: LeftAirWall, active: false}}, {{name: RightAirWall, active: false}}]}})",
                           name, id, x);
    }

    void Face(bool left) { dd07->ani->flipX = left; }

    /// DD lifts the tile and throws it the way he faces, as the tree would have him: into the river if he may.
    void Lift(int item) {
        dd07->pickUpItemTriggerID = item;
        listener->HandleEvent(dd07->ani->State(), 0, "A_DD_pickup");
    }
    void Throw() {
        if (dd07->CheckBuildBridge()) {
            dd07->CalculateBuildBridgePoint();
            dd07->canBuildBridge = true;
        }
        listener->HandleEvent(dd07->ani->State(), 0, "A_DD_putdown");
    }

    Ref<DD_Character07> dd07;
    Ref<DD_AnimationStateListener07> listener;
    Ref<BridgeTile> tile1, tile2;
};

}  // namespace

TEST_F(River, ATileThrownFromTheLeftBankGlidesToTheFirstSlotAndSettlesOnTheWater) {
    Lift(Item::kTile1);
    EXPECT_TRUE(dd07->holdTinyObject);
    Throw();
    EXPECT_EQ(tile1->index, 1);
    EXPECT_FALSE(dd07->holdTinyObject);
    EXPECT_FALSE(dd07->canBuildBridge);
    // It bobs for a while.
    world.RunSeconds(20);
    // At rest where its weight and the water balance: 80 / 10 below the line.
    EXPECT_NEAR(tile1->Position().x, 1, 0.01);
    EXPECT_NEAR(tile1->Position().y, -1 - 8, 0.1);
    EXPECT_TRUE(tile1->floor->IsActive());
    EXPECT_EQ(Story().GetInteractiveFieldByID(Item::kTile1)->priority, 3);
}

TEST_F(River, FromABankTheSlotNextToItMustBeFree) {
    struct Case {
        const char* what;
        bool facesLeft;
        int otherTileIn;
        bool builds;
    };
    for (const Case& c :
         {Case{"right, from the left bank", false, 0, true}, Case{"right, with the first slot taken", false, 1, false},
          Case{"right, with another slot taken", false, 3, true}, Case{"left, out over the bank", true, 0, false}}) {
        tile2->index = c.otherTileIn;
        Face(c.facesLeft);
        Lift(Item::kTile1);
        EXPECT_EQ(dd07->CheckBuildBridge(), c.builds) << c.what;
        listener->HandleEvent(dd07->ani->State(), 0, "A_DD_putdown");
        tile1->index = 0;
    }
}

TEST_F(River, OnATileHeMayNotThrowPastEitherEndOfTheRiver) {
    dd07->pickUpItemTriggerID = Item::kTile2;
    tile1->ddGravity = CheckOnBridge::kDDWeight;
    for (const auto& [slot, facesLeft, builds] :
         {std::tuple{1, true, false}, {1, false, true}, {5, false, false}, {5, true, true}, {3, true, true}}) {
        tile1->index = slot;
        Face(facesLeft);
        EXPECT_EQ(dd07->CheckBuildBridge(), builds) << slot << (facesLeft ? " left" : " right");
    }
}

TEST_F(River, ATileThrownFromATileLinksWithItAndWallsStandOnlyAtTheOpenEnds) {
    Lift(Item::kTile1);
    Throw();
    world.RunSeconds(3);
    // DD has stepped onto the first tile, and throws the second on.
    tile1->ddGravity = CheckOnBridge::kDDWeight;
    Lift(Item::kTile2);
    Throw();
    world.Run(2);
    EXPECT_EQ(tile2->index, 2);
    EXPECT_EQ(tile1->nextTile, tile2);
    EXPECT_EQ(tile2->preTile, tile1);
    EXPECT_FALSE(tile1->Owner().Child("RightAirWall")->IsActive());
    EXPECT_FALSE(tile1->Owner().Child("LeftAirWall")->IsActive()) << "towards the bank";
    EXPECT_TRUE(tile2->Owner().Child("RightAirWall")->IsActive()) << "towards open water";

    // Lifting the first tile again unlinks both.
    tile1->ddGravity = 0;
    Lift(Item::kTile1);
    EXPECT_EQ(tile1->index, 0);
    EXPECT_FALSE(tile2->preTile);
    world.Run(2);
    EXPECT_TRUE(tile2->Owner().Child("LeftAirWall")->IsActive());
}

// He was told he could throw, and then turned round to face the bank: there is no slot that way, so the tile is laid
// down on the bank instead of hanging at slot 0 or gliding off to the far end of the river.
TEST_F(River, ATurnBeforeTheThrowMakesItAnOrdinaryPutDown) {
    for (const bool onTile : {false, true}) {
        if (onTile) {
            tile2->index = 1;
            tile2->ddGravity = CheckOnBridge::kDDWeight;
        }
        Face(false);
        Lift(Item::kTile1);
        ASSERT_TRUE(dd07->CheckBuildBridge());
        dd07->canBuildBridge = true;
        Face(true);
        listener->HandleEvent(dd07->ani->State(), 0, "A_DD_putdown");
        EXPECT_EQ(tile1->index, 0) << (onTile ? "from a tile" : "from the bank");
        EXPECT_FALSE(tile1->preTile || tile1->nextTile);
        EXPECT_FALSE(tile1->Owner().Get<RigidBody>()->kinematic) << "it falls where he lets go";
        EXPECT_FALSE(dd07->canBuildBridge);
        EXPECT_EQ(Story().GetInteractiveFieldByID(Item::kTile1)->priority, 4);
    }
}

TEST_F(River, TheBordersHoldTheHeroesOnTheBanks) {
    world.Build(R"(
- {name: LeftObstacle, active: false}
- {name: RightObstacle, active: false}
- {name: LeftBorder, CheckRiverBorder: {isLeft: true, obstacle: LeftObstacle, bridge1: Bridge-1, bridge2: Bridge-2}}
- {name: RightBorder, CheckRiverBorder: {obstacle: RightObstacle, bridge1: Bridge-1, bridge2: Bridge-2}}
)");
    const auto standing = [&] {
        world.Run(2);
        return std::pair{Find("LeftObstacle")->IsActive(), Find("RightObstacle")->IsActive()};
    };
    EXPECT_EQ(standing(), std::pair(true, true));
    tile1->index = 1;
    tile2->index = 5;
    EXPECT_EQ(standing(), std::pair(false, false));
    // Once the river is done, the way back over it is closed.
    Story().SetTaskComplete(Task::kRiver, true);
    EXPECT_EQ(standing(), std::pair(false, true));
}
