#pragma once
/// The numbers by which chapter 04's story knows its cast, its zones and its prompts: the sky ride down to the
/// garbage marsh, the yards, the collector's ground, the marsh and the collector's hall.

namespace Marsh {

/// Skeletons and characters, besides the heroes and Jamie.
namespace Cast {
inline constexpr int kInjuredRobot = 3;
inline constexpr int kFirstLift = 4;
inline constexpr int kCollector = 5;
inline constexpr int kTurtleShell = 6;
inline constexpr int kMicrophone = 12;
inline constexpr int kMicDoor = 13;
inline constexpr int kLiftDoor = 14;
inline constexpr int kGarbageBox = 15;
inline constexpr int kGateDoor = 17;
inline constexpr int kLowerLift = 28;
/// The sky turtle that carries the three of them down at the start.
inline constexpr int kSkyTurtle = 30;
/// The collector's pilot, who walks out of it at the end.
inline constexpr int kWalkingCollector = 40;
}  // namespace Cast

/// Trigger volumes.
namespace Zone {
/// Where DD reaches Kyo stuck in the marsh.
inline constexpr int kMarsh = 3;
inline constexpr int kUpperYard = 4;
inline constexpr int kInjuredRobot = 5;
inline constexpr int kScaresInjuredRobot = 6;
inline constexpr int kCrushesInjuredRobot = 7;
inline constexpr int kSurveyInjuredRobot = 8;
inline constexpr int kFirstLiftFoot = 9;
inline constexpr int kFirstLiftHandle = 10;
inline constexpr int kFirstLiftDeck = 11;
inline constexpr int kCollectorGround = 12;
inline constexpr int kInjuredRobotLater = 13;
inline constexpr int kBackForDD = 14;
inline constexpr int kCollectorGroundKyo = 15;
/// Beyond it the laser can do no more harm.
inline constexpr int kLaserHarmless = 16;
inline constexpr int kTurtleShell = 17;
inline constexpr int kRaisedStage = 18;
inline constexpr int kFleeDown = 19;
inline constexpr int kTalkingRobot1 = 20;
inline constexpr int kTalkingRobot2 = 21;
inline constexpr int kTalkingRobot3 = 22;
inline constexpr int kTalkingRobot4 = 23;
inline constexpr int kTalkingRobot5 = 24;
inline constexpr int kMicButton = 25;
inline constexpr int kGarbageButton = 26;
inline constexpr int kWellCoverHeld = 27;
inline constexpr int kWellRight = 28;
inline constexpr int kWell = 29;
inline constexpr int kGarbageBag = 30;
inline constexpr int kTurtleFoot = 31;
inline constexpr int kJamieRemark = 32;
inline constexpr int kShieldUp = 33;
inline constexpr int kCantGoLeft = 34;
inline constexpr int kWellRightFar = 35;
inline constexpr int kLowerLiftButton = 36;
inline constexpr int kLowerLiftFound = 37;
inline constexpr int kGate = 60;
inline constexpr int kGarbagePathStart = 61;
inline constexpr int kGarbagePathEnd = 62;
inline constexpr int kNoWayBack = 63;
inline constexpr int kPipe = 64;
inline constexpr int kHallThrow = 65;
inline constexpr int kFinalWord = 69;
}  // namespace Zone

/// Interactive fields.
namespace Field {
inline constexpr int kTurtleShell = 205;
inline constexpr int kGarbageButton = 207;
inline constexpr int kWellCover = 208;
inline constexpr int kGarbageBag = 209;
}  // namespace Field

/// The things that DD carries, by the ids of their triggers.
namespace Item {
inline constexpr int kTurtleShell = 17;
inline constexpr int kWellCover = 29;
inline constexpr int kGarbageBag = 30;
/// The pieces of garbage that the heroes catch and throw back in the last fight: Kyo's two, and DD's.
inline constexpr int kKyoCatch1 = 66;
inline constexpr int kKyoCatch2 = 67;
inline constexpr int kDDCatch = 68;
}  // namespace Item

}  // namespace Marsh
