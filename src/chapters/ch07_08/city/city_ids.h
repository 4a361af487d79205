#pragma once
/// The ids by which the city's logic knows what Scene_08 holds. Every prompt here has a trigger of the same id around
/// it, so one number names both.

namespace City {

/// The start of the city: the glass bridge, the slope and the street below.
namespace Street {
inline constexpr int kGlassBridge = 8001, kBridgeTalk = 8003;
inline constexpr int kNewsstand = 8101, kIceCream = 8102, kAsiaBoy = 8103, kElevatorReminder = 8104;
inline constexpr int kElevator = 8105, kHeadsetBoy = 8106, kLittleGirl = 8107, kWhiteBoy = 8108;
inline constexpr int kBlackGirl = 8109, kFatWoman = 8110, kSlopeTalk = 8111;
/// The three e-books of the newsstand.
inline constexpr int kBooks[] = {8120, 8121, 8122};
}  // namespace Street

/// The upper street, the restaurant and the electricity room behind it.
namespace Upper {
inline constexpr int kIntoKitchen = 8201, kBackToStreet = 8202, kUpstairs = 8203, kBackToKitchen = 8204;
inline constexpr int kWaiter = 8205, kKitchenCard = 8206, kCoffee = 8207, kKitchenConsole = 8208;
inline constexpr int kElectricityRoom = 8209, kLowBox = 8210, kHighBox = 8211, kRoomSwitch = 8212, kPower = 8213;
inline constexpr int kLeftLever = 8214, kRightLever = 8215, kLadderFoot = 8216, kLadderTop = 8217;
inline constexpr int kWayBack = 8218, kCliff = 8219;
inline constexpr int kBlackBoy = 8220, kBlondeGirl = 8221, kZacker = 8222, kTruck = 8223;
inline constexpr int kChef = 8224, kVanDriver = 8225, kTruckLeaves = 8226, kStreetTalk = 8227;
/// The remarks of the passers-by, in the order of the story's members that fire them.
inline constexpr int kPasserByTalks[] = {8230, 8233, 8228, 8232, 8229, 8231};
inline constexpr int kJamieLeavesForBlock = 8234, kLastPasserByTalk = 8235, kStreetEnd = 8236;
inline constexpr int kVerticalTile = 8237, kHorizontalTile = 8238, kFallingTile = 8239;
inline constexpr int kRestaurantTalk = 8241, kDrinkMachine = 8243, kWaiterHologram = 8245;
}  // namespace Upper

/// The maglev block, its garden and rooms, and the park beyond.
namespace Block {
inline constexpr int kEntrance = 8301, kRoom1 = 8302, kRoom2 = 8303, kElevator = 8304;
inline constexpr int kJumpPlatform = 8305, kPark = 8306, kSwing = 8307, kMoppingBot = 8308, kMop = 8309;
inline constexpr int kBoxSwitch = 8312, kCircuit = 8315, kElectricBox = 8316, kReceptionist = 8321;
/// DD's six stages up the block, from the bottom.
inline constexpr int kStages[] = {8322, 8323, 8324, 8325, 8326, 8327};
inline constexpr int kTransmitSwitch = 8328, kZee = 8329, kBird = 8330, kOtherJumpBlock = 8331;
inline constexpr int kTopElevator = 8333, kControllerScreen = 8334, kJet = 8335;
inline constexpr int kMeterSwitch = 8340, kBlowerSwitch = 8341, kBlower = 8342, kBall = 8343, kCastBall = 8344;
inline constexpr int kGreenRobot = 8346, kTestField = 8399;
}  // namespace Block

}  // namespace City
