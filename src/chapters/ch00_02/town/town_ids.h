#pragma once
/// The ids by which the town's logic knows what Scene_02 holds.

namespace Town {

/// Skeletons.
namespace Cast {
inline constexpr int kTruck = 6, kBulb = 8, kBoardButton = 9;
inline constexpr int kSeesaw = 12, kSeesawRobot1 = 13, kSeesawRobot2 = 14, kLift = 15;
inline constexpr int kHappyRobotHome = 16, kHappyRobot = 17, kMainSwitch = 18, kGateButton = 19, kGate = 20;
inline constexpr int kSecondKyo = 21, kChef = 23, kWaiter = 24, kMadRobot = 27, kInnocentRobot = 28, kHopefulRobot = 31;
}  // namespace Cast

/// Scene triggers. One that is named for a platform is where Kyo passes it by instead of landing on it.
namespace Zone {
inline constexpr int kKyoReach = 3;
// The street and the ship.
inline constexpr int kTruck = 30, kScrew = 31, kKey = 32, kUnderKey = 60, kKeyhole = 61, kPastBridge = 10;
inline constexpr int kShipDoor = 46, kShipExit = 47, kDeckDoor = 48, kDeckExit = 49;
inline constexpr int kControlRoomDoor = 50, kControlRoomExit = 51;
inline constexpr int kConfusedRobot = 75, kStubbornRobot = 76, kInnocentRobot = 78, kHopefulRobot = 83;
inline constexpr int kDuck = 79, kLetter = 80, kCar = 89;
inline constexpr int kNoThrowing[] = {64, 88, 100};
// The restaurant.
inline constexpr int kRestaurantDoor = 42, kRestaurantExit = 43, kRestaurantStairsUp = 44, kRestaurantStairsDown = 45;
inline constexpr int kWaiter = 69, kChef = 70, kFirstChair = 71, kPhoto = 74, kMadRobot = 77;
inline constexpr int kEyeDrawer = 91, kEye = 92, kEyeSocket = 93;
// The square.
inline constexpr int kBoardButton = 4, kUnderBoard = 5, kRobotsLeave = 6, kSeesawLeft = 7, kSeesawRight = 8;
inline constexpr int kSeesawForDD = 9, kRobotsLeft = 11, kRobotsRight = 12, kRobotsAtBoard = 86, kBulb = 13;
inline constexpr int kLift = 15, kLiftHandle = 33, kLiftLever = 34, kLiftEdge = 35;
// The shop, and beyond it.
inline constexpr int kShopDoor = 40, kShopExit = 41, kShopStairsUp = 52, kShopStairsDown = 53, kMainSwitch = 39;
inline constexpr int kWire = 36, kHappyRobotHome = 37, kHappyRobot = 38, kSecondLetter = 94;
inline constexpr int kBox = 14, kShelf0 = 17, kShelf1 = 18, kShelf2 = 19, kShelf3 = 66, kShelf4 = 82;
inline constexpr int kCurtain = 67, kSecondKyo = 68, kSecondKyoTouch = 81, kSecondKyoInSight = 90;
inline constexpr int kGateButton = 63, kGate = 65, kOutlook = 84, kSlope = 85;
}  // namespace Zone

/// Interactive fields that the logic opens and closes. Those it only listens for stand beside their tests.
namespace Field {
inline constexpr int kTruck = 103, kScrew = 203, kKeyOutOfReach = 204, kKey = 206, kEye = 224, kEyeSocket = 225;
inline constexpr int kSitLeft = 209, kSitRight = 210, kSeesawForDD = 211, kGetOffLeft = 212, kGetOffRight = 213;
}  // namespace Field

/// The hints of the in-game menu that the logic completes.
namespace MenuHint {
inline constexpr int kScrew = 2, kFeedTruck = 4;
}  // namespace MenuHint

namespace Checkpoints {
inline constexpr int kPastBridge = 3, kHasBulb = 4, kShopLit = 5;
}  // namespace Checkpoints

}  // namespace Town
