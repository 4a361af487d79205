#include "chapters/ch07_08/forest/scene07_condition.h"
#include "chapters/ch07_08/forest/dd07.h"
#include "chapters/ch07_08/forest/hero_listeners07.h"
#include "chapters/ch07_08/forest/ids07.h"
#include "chapters/ch07_08/forest/kyo07.h"
#include "chapters/ch07_08/river/bridge_tile.h"
#include "chapters/stage.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"

using namespace Scene07;

namespace {

/// Kyo stands by the dish, the cliff, the tree's roots, the faucet tube and the lifter's button, all at once; DD stands
/// on the left bank of the river, by the dish's other side and at the lifter, with the river's two tiles lying ashore.
class Chapter07Story : public Stage {
protected:
    Chapter07Story() {
        std::string zones;
        for (const int zone : {Zone::kDish, Zone::kCliffUp, Zone::kTreeRoots, Zone::kFarBank, Item::kFaucetTube}) {
            zones += Zone(zone, 0);
        }
        for (const int zone : {Zone::kDishForDD, Zone::kLeftBank, Zone::kLifter}) zones += Zone(zone, -6);
        world.Define("rigs", "dd_river: {extends: dd, animations: {DD_stay_withobject3: {}, DD_walk_withobject2: {}}}");
        SetUpStage(R"(
- {use: kyo, at: [0, 0, -0.1], class: KYO_Character07, listener: KYO_AnimationStateListener07}
- {use: dd, at: [-6, 0], rig: dd_river, class: DD_Character07, listener: DD_AnimationStateListener07, together: false}
- {name: WaterLine, at: [0, -1]}
- name: Scene
  children:
    - name: DynamicObjects
      children:
        - name: Items
          children:
            - {name: Bridge-1, BridgeTile: {criticalPoint: WaterLine, intro: ./Intro, floor: ./Intro}, children: [{name: Intro}]}
            - {name: Bridge-2, BridgeTile: {criticalPoint: WaterLine, intro: ./Intro, floor: ./Intro}, children: [{name: Intro}]}
    - name: Puzzles
      children: [{name: Puzzle-2, children: [{name: Points, children: [{name: BridgePoints, children: [{name: Point}, {name: Point-0, at: [-7, 0]}]}]}]}]
)" + zones);
        kyo07 = KYO_Character07::Get();
        dd07 = DD_Character07::Get();
    }

    static std::string Zone(int id, float x) {
        return fmt::format(
            "- {{name: Zone{0}, at: [{1}, 1], BoxShape: {{size: [2, 2, 4], trigger: true}}, "
            "SceneTrigger: {{triggerID: {0}, initOpen: true}}}}\n",
            id, x);
    }

    /// Ticks the member once and tells whether it succeeded.
    bool Succeeds(const char* member) {
        const std::string passed = fmt::format("Passed{}", ++m_Asked);
        world.Build(
            fmt::format("- {{name: {0}, active: false}}\n- {{name: Ask{0}, BehaviourTree: [{{Scene07Condition: {1}}}, "
                        "{{activate: {0}}}]}}",
                        passed, member));
        world.Run();
        return Find(passed)->IsActive();
    }

    /// E as a prompt presses it, or with `field` −1 as a key does.
    void PressE(int field) {
        Story().interactiveID = field;
        Joypad().Ebutton = true;
    }

    Ref<KYO_Character07> kyo07;
    Ref<DD_Character07> dd07;

private:
    int m_Asked = 0;
};

}  // namespace

// Most members ask only for E, the prompt and the zone: not whether the hero is under control or on the ground. An E
// that comes from no prompt is meant for every prompt.
TEST_F(Chapter07Story, AnEAnywhereInTheZoneUsesWhatIsThere) {
    kyo07->canControl = false;
    dd07->canControl = false;
    for (const int field : {kNoField, Zone::kDish, Zone::kDishForDD}) {
        PressE(field);
        EXPECT_TRUE(Succeeds("SowSeed")) << field;
    }
    PressE(Zone::kCliffUp);
    EXPECT_FALSE(Succeeds("SowSeed")) << "meant for another prompt";
    Joypad().Ebutton = false;
    EXPECT_FALSE(Succeeds("SowSeed"));

    // Picking up, on the other hand, needs him ready.
    Story().interactiveID = kNoField;
    Joypad().Ebutton = true;
    EXPECT_FALSE(Succeeds("KYOPickUp3"));
}

// With the pipe in his hand he used to take the tube's prompt too, and then his notes said he carried the tube: he
// could neither plug the pipe in nor put it down.
TEST_F(Chapter07Story, WithHisHandsFullKyoReachesForNothingElse) {
    kyo07->holdTinyObject = true;
    kyo07->pickUpItemTriggerID = Item::kPipe;
    PressE(Item::kFaucetTube);
    EXPECT_FALSE(Succeeds("KYOPickUp3"));
    EXPECT_EQ(kyo07->pickUpItemTriggerID, Item::kPipe);

    kyo07->holdTinyObject = false;
    PressE(Item::kFaucetTube);
    EXPECT_TRUE(Succeeds("KYOPickUp3"));
    EXPECT_EQ(kyo07->pickUpItemTriggerID, Item::kFaucetTube);
}

TEST_F(Chapter07Story, CarryingSomethingKyoIsNotLetUpTheCliff) {
    PressE(Zone::kCliffUp);
    kyo07->holdTinyObject = true;
    EXPECT_TRUE(Succeeds("UpSlope"));
    EXPECT_FALSE(kyo07->ifChangeCameraY);

    kyo07->holdTinyObject = false;
    PressE(Zone::kCliffUp);
    EXPECT_TRUE(Succeeds("UpSlope"));
    EXPECT_TRUE(kyo07->ifChangeCameraY);
    EXPECT_FLOAT_EQ(kyo07->cameraTargetY, 4.4f);
    EXPECT_TRUE(dd07->ifChangeCameraY);
}

TEST_F(Chapter07Story, ATileThatCanGoIntoTheRiverIsThrownThereAndNotPutDown) {
    Story().curCharacter = dd07;
    kyo07->canControl = false;
    dd07->canControl = true;
    dd07->holdTinyObject = true;
    dd07->pickUpItemTriggerID = Item::kTile1;
    Joypad().Tbutton = true;
    EXPECT_FALSE(Succeeds("DDPutDown2"));
    EXPECT_TRUE(Succeeds("BuildBridge"));
    EXPECT_TRUE(dd07->canBuildBridge);
    EXPECT_EQ(Find(Path::kBridgeBuildPoint)->Position().x, -7);

    dd07->ani->flipX = true;
    EXPECT_TRUE(Succeeds("DDPutDown2")) << "facing the bank";
    EXPECT_FALSE(Succeeds("BuildBridge"));
}

TEST_F(Chapter07Story, DDIsNearTheWateringFrom317To322) {
    for (const auto& [x, near] : {std::pair{316.9f, false}, {317.0f, true}, {322.0f, true}, {322.1f, false}}) {
        dd07->Owner().SetX(x);
        EXPECT_EQ(Succeeds("CheckDDNearWatering"), near) << x;
    }
}

TEST_F(Chapter07Story, TheFarBankIsACheckpointAndTheTentTheWayOn) {
    EXPECT_TRUE(Succeeds("Debarkation"));
    EXPECT_EQ(Use<Prefs>().GetInt(PrefKey::kSavePoint), Checkpoint::kFarBank);
    EXPECT_FALSE(Succeeds("Debarkation")) << "once";

    Use<Prefs>().SetInt(PrefKey::kCompleteScene, 6);
    world.Build("- {name: Leave, BehaviourTree: [{Scene07Condition: EnterNextScene}]}");
    world.Run();
    EXPECT_EQ(Use<Scenes>().LastRequested(), "Scene_08");
    EXPECT_EQ(Use<Prefs>().GetInt(PrefKey::kSavePoint), 0);
    EXPECT_EQ(Use<Prefs>().GetInt(PrefKey::kSceneID), 8);
    EXPECT_EQ(Use<Prefs>().GetInt(PrefKey::kCompleteScene), 7);
}
