/*
 * Hands the finale's components, animation listeners and story-tree nodes to the type registry
 * that the caller passes in. The types go in as template arguments, so every one of them needs its
 * header included above, and a class that is renamed or removed stops the build here. Nothing is
 * created or kept; the function only makes a run of Add calls, grouped roughly by the part of the
 * story they serve.
 */
#include "chapters/ch09_10/finale/register.h"

#include "chapters/ch09_10/finale/choice10.h"
#include "chapters/ch09_10/finale/hero_listeners10.h"
#include "chapters/ch09_10/finale/hero_nodes10.h"
#include "chapters/ch09_10/finale/heroes10.h"
#include "chapters/ch09_10/finale/human10.h"
#include "chapters/ch09_10/finale/jamie10.h"
#include "chapters/ch09_10/finale/jamie_listener10.h"
#include "chapters/ch09_10/finale/laboratory_props.h"
#include "chapters/ch09_10/finale/memory_city_people.h"
#include "chapters/ch09_10/finale/memory_props.h"
#include "chapters/ch09_10/finale/props10.h"
#include "chapters/ch09_10/finale/ruins_props.h"
#include "chapters/ch09_10/finale/scene10_condition.h"
#include "chapters/ch09_10/finale/scene10_condition2.h"
#include "chapters/ch09_10/finale/tommy.h"
#include "chapters/ch09_10/finale/townsfolk.h"
#include "platform/content/types.h"

// A new finale type needs two edits here: its header above and its name in one of these calls. The
// odd spellings, such as StorgeRoomShake or CapcleListener, are the real class names and must
// match their declarations.
void RegisterFinale(Types& types) {
    types.Add<KYO_Character10, KYO_AnimationStateListener10, DD_Character10, DD_AnimationStateListener10>();
    types.Add<Jamie_Character10, Jamie_AnimationStateListener10, JamieFlyTime>();
    // Add takes more than one kind of class: Scene10Condition is a behaviour tree Node, while
    // ShakeItem and CapsuleUp further down are Components.
    types.Add<Scene10Condition, Scene10Condition2, ChangeCharacter10, ClimbLadder10, Jamie10MoveOffset, Jamie10MoveTo,
              JamieCanFollow>();
    types.Add<Human_Character10, HumanFollow, HumanJumpTrigger, HumanListener10, JamieHuman10Listener, HumanCanFollow,
              JamieHumanMoveTo>();
    types.Add<JamieSelect, PencilBoxUI, TommyAnimationStateListener>();
    types.Add<GarbageListener, GarbageGirlListener, WaiterListener, CollectorListener, RuinsDD, RuinsGroundListener>();
    types.Add<NPCDDListener, EngineerListener, WhiteBirdListener, Elliot10Listener, SailorBotListener, GreenBoyListener,
              ChefListener, ZackListener, Chamberlain10Listener, RoadRobotListener, RadioRobotListener,
              MemoryKeeperListenery>();
    types.Add<BatteryTrigger, BatteryListenery, BatterySwitchListener, KYOPutTheButtonListenery,
              JamiePutTheButtonListenery, LaboratorySwitchListener, RobotArmListener, ShuttleListener, SafeBoxListener,
              ConsoleListener, DesignPaperListener, FlyRobot, FlyRobotFollow>();
    types.Add<MemoryNPC, MemoryNPCDisAppear, MemoryWhaleShipListener, MemoryLightListener, MemoryMachinePrinter>();
    // Some of these lean on each other: StorgeRoomShake holds ShakePlatforms, which hold
    // ShakeItems, and CapsuleUp switches on a FloatCapsule.
    types.Add<ShakeItem, ShakePlatform, StorgeRoomShake, FilmsetListener, TriggerDropItem, TriggerDropScrew,
              ToolBoxListener, AniFallToRuins, RuinsSlopeFoot, CapcleListener, CapsuleUp, FloatCapsule,
              FloatingIsland>();
    types.Add<TriggerDialog10, GramophoneAnimationStateListener, HouseLockerListener, ActiveField, AddForceByTrigger,
              KYOClimbUpChinampa, KYOJamieFollowed, KYOHelmet, Ladder10, ChangeCameraVerticalBorder10,
              Scene10FollowObject>();
}
