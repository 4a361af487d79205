#pragma once
/// The whale ship's ids: its triggers, prompts, skeletons and items. A trigger and a prompt of one place often share
/// a number.

namespace Ship {

/// Things the heroes carry, named by their triggers.
namespace Item {
inline constexpr int kPipe17 = 17, kPipe18 = 18, kPipe19 = 19;
inline constexpr int kDoorBar = 6102;
inline constexpr int kBox = 6301;
inline constexpr int kSteelBridge = 6302;
/// The two halves of the pipe in the memory, which Kyo joins.
inline constexpr int kSteelPipe = 6303, kMemoryPipe = 6304;
inline constexpr int kSaucer = 6401, kKitchenDecoy1 = 6402, kCactus = 6403, kKitchenDecoy2 = 6404, kSponge = 6405;
inline constexpr int kNapkin1 = 6407, kNapkin2 = 6408, kNapkin3 = 6409;
inline constexpr int kBurger = 6411;
inline constexpr int kCrate = 6413;
inline constexpr int kHat = 6702, kSafeKey = 6703, kLaunchCard = 6704;
}  // namespace Item

/// Places: a trigger, and the prompt of the same number where there is one.
namespace Place {
inline constexpr int kElectricRoomDoor = 6101;
inline constexpr int kComputer = 6205;
inline constexpr int kRobotArm = 6207;
/// The steel bridge's second prompt, at its far end.
inline constexpr int kBridgeFarEnd = 6305;
inline constexpr int kMagnetBot = 6306;
/// Where DD lays the bridge: facing right in the first, left in the second.
inline constexpr int kBridgeRight = 6311, kBridgeLeft = 6312;
inline constexpr int kArcade = 6324;
inline constexpr int kTimeRobot = 6325;
inline constexpr int kMemoryMachine = 6326;
inline constexpr int kArcadeTicket = 6329;
inline constexpr int kRestaurantDoor = 6321;
inline constexpr int kNapkinBox = 6406;
inline constexpr int kCook = 6410;
inline constexpr int kWayToGuard = 6412;
inline constexpr int kRestaurantExit = 6415;
inline constexpr int kGuard = 6416;
inline constexpr int kCockpitDoor = 6417;
inline constexpr int kLounge = 6501;
inline constexpr int kConsole = 6502;
inline constexpr int kCockpitWayBack = 6503;
inline constexpr int kSafe = 6505;
inline constexpr int kShip = 6603;
inline constexpr int kCaptain = 6604;
}  // namespace Place

/// Volumes that set a remark or a step going the first time a hero comes.
namespace Zone {
inline constexpr int kWhale = 6103, kDoorBar = 6104, kPoster = 6105;
inline constexpr int kJamieAtPipes = 6206, kJamieLeaves = 6208;
inline constexpr int kElevator = 6315;
inline constexpr int kArcade = 6323, kTimeRobot = 6327;
inline constexpr int kRestaurant = 6414;
}  // namespace Zone

/// Ladder triggers, at a foot or a top.
namespace Ladder {
inline constexpr int kFoot0 = 6201, kTop0 = 6202, kFoot1 = 6203, kTop1 = 6204, kFoot2 = 6504;
}  // namespace Ladder

/// The three pipes of the electric room, each with the prompts where it is taken, fitted and asked about, and the
/// trigger of the socket that it fits.
struct Pipe {
    int id;
    int pickUpField;
    int installField;
    int checkField;
    int socket;
};
inline constexpr Pipe kPipes[] = {{17, 16, 21, 22, 22}, {18, 17, 20, 23, 21}, {19, 18, 19, 24, 20}};

/// The pipe whose free end has that trigger, if it is one.
inline constexpr const Pipe* PipeOf(int id) {
    for (const Pipe& pipe : kPipes) {
        if (pipe.id == id) return &pipe;
    }
    return nullptr;
}

/// Skeletons.
namespace Cast {
inline constexpr int kSwitchMachine = 6212;
inline constexpr int kTimeRobot = 6325, kMemoryMachine = 6326, kArcadeMachine = 6328;
inline constexpr int kGuard = 6416;
inline constexpr int kShip = 6603;
}  // namespace Cast

}  // namespace Ship
