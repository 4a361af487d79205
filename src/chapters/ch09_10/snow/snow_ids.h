#pragma once
/// The ids and places that the snow chapter's story, its heroes and its props agree on.

namespace Snow {

/// Scene triggers; most interactive fields share their trigger's id.
namespace Zone {
inline constexpr int kSleighStart = 9101;
/// What Kyo can pick up, by the triggers that they carry. The cup can also stand fixed on its shelf.
inline constexpr int kFirstItem = 9102;
inline constexpr int kCup = 9103;
inline constexpr int kTextile = 9104;
inline constexpr int kLastItem = 9106;
inline constexpr int kFireReminder = 9107;
inline constexpr int kGasBot = 9108;
inline constexpr int kBonFire = 9109;
/// Where DD takes Kyo in his arms against the storm.
inline constexpr int kDDTakesOver = 9110;
/// Jamie, freezing in the snow, and the way back to her.
inline constexpr int kJamie = 9111;
inline constexpr int kBackToJamie = 9112;
inline constexpr int kSnowChat = 9113;
inline constexpr int kFindJamieChat = 9114;
inline constexpr int kSnowFieldChat = 9115;
inline constexpr int kGasStationChat = 9116;
inline constexpr int kCleaningBotChat = 9117;
inline constexpr int kCleaningBot = 9118;
/// Where Kyo comforts DD, who has collapsed by the fire.
inline constexpr int kComfortDD = 9119;
/// Where Jamie turns back to look for DD.
inline constexpr int kJamieTurnsBack = 9120;
}  // namespace Zone

/// The one checkpoint: the heroes have come in from the storm.
inline constexpr int kInTheRoom = 3;
/// The chapter after this one, and its place in the build.
inline constexpr int kNextChapter = 10;
inline constexpr int kNextSceneIndex = 12;
inline constexpr int kThisChapter = 9;

/// DD throws Kyo in the snow at the end of the sleigh run, and the bonfire's snow flies at a fall.
inline constexpr int kSnowBurst = 90001;
inline constexpr int kSnowStep = 90002;

inline constexpr const char* kBonFirePath = "Scene/Puzzles/Puzzle-2/Interactions/BonFire";
inline constexpr const char* kReminderPath = "Scene/Puzzles/Puzzle-2/Interactions/RemindFire";
inline constexpr const char* kBookPath = "Scene/Puzzles/Puzzle-2/Interactions/Book";
inline constexpr const char* kSkiingPanelPath = "UI Root/UI/SkiingController";
inline constexpr const char* kSkiingPointsPath = "Scene/Puzzles/Global/Points/Skiing";
inline constexpr const char* kSkyPath = "Scene/StaticObjects/FollowSky";
inline constexpr const char* kInstances = "Instances";

}  // namespace Snow
