/*
 * Enters chapter 03's components and tree nodes for the lab, the farm and the villa into the
 * registry it is handed. It keeps nothing itself; the whole work is one run of `Add` calls,
 * grouped roughly by the part of the story they serve.
 */
#include "chapters/ch03/register.h"

#include "chapters/ch03/chamberlain.h"
#include "chapters/ch03/countdown.h"
#include "chapters/ch03/dd03.h"
#include "chapters/ch03/dd_listener03.h"
#include "chapters/ch03/elevator.h"
#include "chapters/ch03/farm_pan.h"
#include "chapters/ch03/hero_nodes03.h"
#include "chapters/ch03/jamie03.h"
#include "chapters/ch03/kyo03.h"
#include "chapters/ch03/kyo_listener03.h"
#include "chapters/ch03/lab_props.h"
#include "chapters/ch03/plate.h"
#include "chapters/ch03/scene03_condition.h"
#include "chapters/ch03/turtle.h"
#include "chapters/ch03/villa_props.h"
#include "platform/content/types.h"

// A new type of this chapter needs its place in one of these lists as well as its header above,
// since `Add` takes the types as template arguments and must see them declared.
void RegisterLabAndFarm(Types& types) {
    types.Add<KYO_Character03, KYO_AnimationStateListener03, DD_Character03, DD_AnimationStateListener03>();
    types.Add<Scene03FollowObject, Scene03CameraAnim, KYOCameraYPosition>();
    types.Add<JamieoutController, Jamie_AnimationStateListener, DiyJamieController, AssembleJamie>();
    types.Add<Turtle_AnimationStateListener, TurtleUI_AnimationStateListener>();
    types.Add<RobotHeadController, Scanning_AnimationStateListener>();
    types.Add<JamieScreen_AnimationStateListener, JamieScreenController_AnimationStateListener,
              Screen_AnimationStateListener, HelpScreen_AnimationStateListener, TV03_AnimationStateListener>();
    types.Add<Shield_AnimationStateListener, Machine_AnimationStateListener, destroy_AnimationStateListener,
              lab04_AnimationStateListener, lab04_kjdb_AnimationStateListener, superarmor_AnimationStateListener,
              Ptczg_AnimationStateListener>();
    // `BrushedProp` is not listed: its constructor is protected, and it serves only as the base of
    // the cactus and the chimes.
    types.Add<Coat_AnimationStateListener, Hat_AnimationsStateListener, bird_AnimationStateListener,
              Cactus_AnimationStateListener, Chimes_AnimationStateListener>();
    // `Scene03Condition` is a tree `Node`, not a `Component`; both kinds go through the same
    // `Add`.
    types.Add<Scene03Condition, ChangeCharacter03, ClimbLadder3>();
    types.Add<MovingPlateController, FollowMovingPlate>();
    types.Add<ElevatorController, Lifter_AnimationStateListener, TimerController, CameraFixXTrigger>();
}
