#pragma once
/// The finale's numbers: the volumes the heroes walk into, the prompts they press, the people and things by their
/// skeletons, and the checkpoints. An item's trigger and its prompt share the item's id.

namespace Finale {

/// The trigger that human Jamie's body carries, beside those of the other heroes.
inline constexpr int kHumanJamieBodyTrigger = 104;

/// What the heroes pick up, by the triggers the items carry.
namespace Item {
inline constexpr int kKyoInJamiesArms = 1;
inline constexpr int kScrew = 10214;
inline constexpr int kBoxKey = 10314;
inline constexpr int kDesignPaper = 10315;
inline constexpr int kDDPart = 10403;
inline constexpr int kStick = 10507;
inline constexpr int kSpanner = 10512;
}  // namespace Item

/// Volumes and the prompts that share their ids.
namespace Zone {
// The warehouse and the storage room
inline constexpr int kWarehouseEntry = 10101;
inline constexpr int kStorageRoomEntry = 10102;
inline constexpr int kJamiesTruck = 10103;
inline constexpr int kRoadRobot = 10104;
inline constexpr int kHugDD = 10105;
inline constexpr int kTricornRobot = 10223;
inline constexpr int kRectangularRobot = 10224;
inline constexpr int kMemoryCityArm = 10225;
inline constexpr int kMemoryMachine = 10226;
inline constexpr int kConsole = 10227;
inline constexpr int kMemoryLight = 10228;

// The memory city
inline constexpr int kRadioRobot = 10213;
inline constexpr int kLitterBinRobot = 10215;
inline constexpr int kGarbageGirl = 10216;
inline constexpr int kWaiter = 10217;
inline constexpr int kCookAndZack = 10218;
inline constexpr int kKyoFalls = 10221;
inline constexpr int kYardEntry = 10222;
inline constexpr int kRadioRobotTalk = 10233;
inline constexpr int kEngineer = 10234;
inline constexpr int kBillboard = 10235;
inline constexpr int kScrewDrops = 10236;
inline constexpr int kFirstFlightBackA = 10239;
inline constexpr int kFirstFlightBackB = 10240;
inline constexpr int kFirstFlightBackC = 10241;
inline constexpr int kInnocentRobot = 10243;
inline constexpr int kSailorBot = 10244;
inline constexpr int kSailorBotTalk = 10245;

// Tommy's house and the yard
inline constexpr int kTommysDoor = 10301;
inline constexpr int kStairsUp = 10302;
inline constexpr int kStairsDown = 10303;
inline constexpr int kTommy = 10304;
inline constexpr int kGramophone = 10305;
inline constexpr int kHouseWayOut = 10306;
inline constexpr int kFirstLadderFoot = 10307;
inline constexpr int kFirstLadderTop = 10308;
inline constexpr int kBlackboard = 10310;
inline constexpr int kCup = 10311;
inline constexpr int kToyAirplane = 10312;
inline constexpr int kStrongBox = 10313;
inline constexpr int kHouseShuttle = 10316;
inline constexpr int kYardTalk = 10317;
inline constexpr int kDrawingBoard = 10318;
inline constexpr int kEngineerWithPaper = 10319;
inline constexpr int kSecondFlightBack = 10320;
inline constexpr int kBeforeElliot = 10321;
inline constexpr int kElliot = 10325;
inline constexpr int kHelmet = 10326;

// The factory and the ruins
inline constexpr int kCollector = 10401;
inline constexpr int kBeforeCollector = 10402;
inline constexpr int kDDPartCase = 10404;
inline constexpr int kSecondLadderFoot = 10405;
inline constexpr int kSecondLadderTop = 10406;
inline constexpr int kBatterySwitch = 10409;
inline constexpr int kKyosButton = 10411;
inline constexpr int kJamiesButton = 10412;
inline constexpr int kSafe = 10413;
inline constexpr int kRuinsDD = 10414;

// The corridor, the laboratory and the way back
inline constexpr int kFilmSet = 10501;
inline constexpr int kLaboratoryDoor = 10502;
inline constexpr int kLaboratorySwitch = 10504;
inline constexpr int kCapsule = 10505;
inline constexpr int kBackToStorageRoom = 10506;
inline constexpr int kBackToWarehouse = 10508;
inline constexpr int kRescueDD = 10510;
inline constexpr int kStorageRobot = 10511;
inline constexpr int kRobotArm = 10513;
inline constexpr int kRobotArmSwitch = 10514;
}  // namespace Zone

/// The skeletons of the people and machines that the story asks about.
namespace Cast {
inline constexpr int kLitterBinRobot = 10215;
inline constexpr int kGarbageGirl = 10216;
inline constexpr int kWaiter = 10217;
inline constexpr int kTommy = 10304;
inline constexpr int kGramophone = 10305;
inline constexpr int kStrongBox = 10313;
inline constexpr int kHouseShuttle = 10316;
inline constexpr int kEngineer = 10319;
inline constexpr int kCollector = 10401;
inline constexpr int kDDPart = 10403;
inline constexpr int kRuinsDD = 10414;
inline constexpr int kBattery = 10410;
inline constexpr int kKyosButton = 10411;
inline constexpr int kJamiesButton = 10412;
inline constexpr int kShuttleBus = 10420;
inline constexpr int kFilmSet = 10501;
inline constexpr int kRobotArm = 10513;
inline constexpr int kPrinter = 10515;
inline constexpr int kCapsule = 10516;
}  // namespace Cast

/// Where a reload resumes the finale.
namespace Checkpoint {
inline constexpr int kStorageRoom = 3;
inline constexpr int kMemoryCity = 4;
inline constexpr int kYard = 5;
inline constexpr int kFactory = 6;
inline constexpr int kCorridor = 7;
}  // namespace Checkpoint

}  // namespace Finale
