#pragma once
/// The ids and places by which chapter 03's logic knows what Scene_03 holds: the lab, the way out of it, the farm and
/// the villa.

namespace Lab {

/// Skeletons.
namespace Cast {
inline constexpr int kChamberlainHead = 4, kBrokenJamie = 19, kJamieParts = 21, kTurtle = 22, kCoat = 23;
inline constexpr int kCodeScreen = 25, kAlarm = 27;
// The lift: the door into it from the lab, the call button outside, the car's own buttons, the car and its
// counterweight, and the part that gives way when it sticks.
inline constexpr int kLiftDoor = 10, kLiftCall = 12, kLiftUpButton = 13, kLiftDownButton = 14, kLiftCar = 15;
inline constexpr int kLiftCounterweight = 16, kLiftBrokenPart = 47;
}  // namespace Cast

/// Scene triggers.
namespace Zone {
// The ladders: where Kyo gets on at the foot, and at the top.
inline constexpr int kLadder0Foot = 10, kLadder0Top = 11, kLadder1Foot = 12, kLadder1Top = 13, kLadder2Foot = 14;
inline constexpr int kLadder3Foot = 15, kLadder3Top = 16;
// Doors between the corridor and the lab's rooms.
inline constexpr int kCorridorDoor = 50, kBedroomDoor = 51, kStoreHouseDoor = 52, kStoreHouseExit = 53;
inline constexpr int kBedroomExit = 54;
// What lies about in the lab, and what can be used there.
inline constexpr int kLabItem = 28, kPhotoFrame = 29, kChamberlainHead = 32, kCard = 36, kDiary = 83;
inline constexpr int kMail = 82, kPhoto = 84, kBedroomScreens = 87, kFishTank = 75, kBoots = 76;
inline constexpr int kScannerControl = 31, kCabinCover = 33, kJamieInCabin = 74, kBrokenJamie = 69;
inline constexpr int kTvInSight = 34, kTv = 35, kLookDown = 37, kChamberlainInSight = 70, kChamberlainTalk = 88;
inline constexpr int kPlateControl = 20, kPlate = 21, kBoomButton = 68;
// Places off the floor that Kyo passes from below and lands on from above: the store house's shelf, the bedroom's
// plates, and the farm's and villa's ledges.
inline constexpr int kStoreShelf = 22, kFirstBedroomPlate = 23, kBedroomPlate5 = 80, kBedroomPlate6 = 81;
inline constexpr int kFarmLedge = 60, kVillaLedge = 62;
// The lift.
inline constexpr int kLiftCall = 38, kLiftPanel = 39, kInCar = 40, kLiftTube = 41, kLiftEntrance = 42;
// Outside the lab.
inline constexpr int kJamieHead = 44, kJamieWing = 45, kJamieTail = 46, kWrongPart1 = 90, kWrongPart2 = 91;
inline constexpr int kWrongPart3 = 92, kJamieFrame = 47, kBackToJamie = 48, kPanToFarm = 49, kTurtleInSight = 86;
// The farm and the villa.
inline constexpr int kVillaDoor = 55, kVillaExit = 56, kBird = 77, kFarmView = 78, kVillaYard = 79;
inline constexpr int kFarmerRobot = 85, kTurtle = 61, kCoat = 63, kHat = 64, kTurtleControl = 65;
inline constexpr int kTurtleStart = 66, kBear = 67;
}  // namespace Zone

/// Interactive fields that the logic opens and closes. Those it only listens for stand beside their tests.
namespace Field {
inline constexpr int kLabItem = 203, kPhotoFrame = 204, kChamberlainHead = 205, kBrokenJamie = 210;
inline constexpr int kLiftUp = 214, kLiftDown = 215, kLiftTube = 217;
}  // namespace Field

/// The rooms, as the heroes' `labNum` counts them.
namespace Room {
inline constexpr int kMainLab = 2, kBedroom = 3, kStoreHouse = 4;
}

/// The looks that the camera takes on with the hero as he crosses a place.
namespace LookPoint {
inline constexpr const char* kCorridor = "DynamicObjects/Points/lab01Point";
inline constexpr const char* kMainLab = "DynamicObjects/Points/lab02Point";
inline constexpr const char* kStoreHouse = "DynamicObjects/Points/lab04Point";
inline constexpr const char* kOutside = "DynamicObjects/Points/laboutPoint";
inline constexpr const char* kVilla = "DynamicObjects/Points/villaPoint";
}  // namespace LookPoint

/// The depths of the lines the heroes keep to on the farm: DD on the floor, and either on the ledge by the villa,
/// the only depths from which the villa's door lets them in.
namespace Depth {
inline constexpr float kDDFloor = -1.2f, kDDLedge = -1.1f, kKyoLedge = -1.15f;
}

/// Stored as "SavePoint".
namespace Checkpoint {
inline constexpr int kInLab = 3, kScanned = 4, kLabDestroyed = 5, kEscaped = 7, kTowardsFarm = 8;
}

}  // namespace Lab
