#pragma once
/// The ids by which chapter 07's story names its things: the items the heroes carry, the zones they stand in, the
/// prompts they press and the skeletons it talks to. An item's prompt and its trigger share its id.

namespace Scene07 {

namespace Item {
inline constexpr int kSeed = 7102;
inline constexpr int kFaucetTube = 7106;
inline constexpr int kPipe = 7108;
inline constexpr int kTile1 = 7201;
inline constexpr int kTile2 = 7202;
inline constexpr int kLeaf = 7302;

/// One of the two planks that DD lays across the river.
inline constexpr bool IsTile(int item) {
    return item == kTile1 || item == kTile2;
}
}  // namespace Item

/// Zones, and the prompts that are pressed inside them.
namespace Zone {
inline constexpr int kGrowUp = 7101;
inline constexpr int kCliffUp = 7104;
inline constexpr int kCliffDown = 7105;
inline constexpr int kDish = 7103;
inline constexpr int kDishForDD = 7118;
inline constexpr int kTreeRoots = 7107;
inline constexpr int kWaterLink = 7109;
inline constexpr int kLightLink = 7110;
inline constexpr int kMachineSwitch = 7111;
inline constexpr int kCowboy = 7112;
inline constexpr int kCliffEdge = 7113;
inline constexpr int kConsole = 7114;
inline constexpr int kRiver = 7115;
inline constexpr int kPrologueLine = 7116;
inline constexpr int kGardenLine = 7117;
inline constexpr int kLifter = 7119;
inline constexpr int kLeftBank = 7207;
inline constexpr int kRightBank = 7208;
inline constexpr int kSuckBotSighted = 7209;
inline constexpr int kSuckBotOverRiver = 7210;
inline constexpr int kFarBank = 7211;
inline constexpr int kCowboyLine = 7212;
inline constexpr int kOwlLine = 7213;
inline constexpr int kTentDoor = 7301;
inline constexpr int kRoof = 7303;
inline constexpr int kTinyHouse = 7304;
inline constexpr int kSofa = 7305;
inline constexpr int kTentLine = 7306;
inline constexpr int kMail = 7307;
inline constexpr int kTentExit = 7308;
}  // namespace Zone

namespace Cast {
inline constexpr int kLifter = 7104;
inline constexpr int kPipeMachine = 7111;
inline constexpr int kSuckBot = 7201;
inline constexpr int kLeaf = 7301;
}  // namespace Cast

/// The tiles weigh Kyo by a trigger that he carries besides his body's.
inline constexpr int kKyoWeightTrigger = 3;

/// The story's tasks, in the order the player finishes them.
namespace Task {
inline constexpr int kLifter = 2;
inline constexpr int kRiver = 3;
}  // namespace Task

namespace Checkpoint {
inline constexpr int kAfterLifter = 3;
inline constexpr int kFarBank = 4;
}  // namespace Checkpoint

namespace Path {
inline constexpr const char* kTile1 = "Scene/DynamicObjects/Items/Bridge-1";
inline constexpr const char* kTile2 = "Scene/DynamicObjects/Items/Bridge-2";
/// Where DD stands to throw a tile: moved about by him, and the two on the banks.
inline constexpr const char* kBridgeBuildPoint = "Scene/Puzzles/Puzzle-2/Points/BridgePoints/Point";
inline constexpr const char* kThrowFromLeftBank = "Scene/Puzzles/Puzzle-2/Points/BridgePoints/Point-0";
inline constexpr const char* kThrowFromRightBank = "Scene/Puzzles/Puzzle-2/Points/BridgePoints/Point-N";
}  // namespace Path

}  // namespace Scene07
