/*
 * Adds the town's classes to the `Types` it is given, in a single call grouped by the part of the
 * town they serve. The heroes come first, then the story's nodes, then the lift and seesaw, the
 * truck, the robots and the rest.
 */
#include "chapters/ch00_02/town/register.h"

#include "chapters/ch00_02/town/bridge.h"
#include "chapters/ch00_02/town/bulb.h"
#include "chapters/ch00_02/town/dd02.h"
#include "chapters/ch00_02/town/garbage_truck.h"
#include "chapters/ch00_02/town/hero_nodes02.h"
#include "chapters/ch00_02/town/impact_sounds.h"
#include "chapters/ch00_02/town/kyo02.h"
#include "chapters/ch00_02/town/kyo_listener02.h"
#include "chapters/ch00_02/town/lift.h"
#include "chapters/ch00_02/town/restaurant_robots.h"
#include "chapters/ch00_02/town/scene02_condition.h"
#include "chapters/ch00_02/town/seesaw.h"
#include "chapters/ch00_02/town/street_robots.h"
#include "platform/content/types.h"

void RegisterTown(Types& types) {
    types.Add<KYO_Character02, KYO_AnimationStateListener02, DD_Character02, DD_AnimationStateListener02>();
    // Scene02Condition is a tree Node, unlike the listeners around it.
    types.Add<Scene02Condition, ChangeCharacter02, ClimbLadder2>();
    // Lift_AnimationStateListener looks up LiftController as its sibling, so the two are needed
    // together.
    types.Add<LiftController, Lift_AnimationStateListener, Seesaw_AnimationStateListener,
              SeesawRobot_AnimationStateListener, Bulb_AnimationStateListener, BulbController>();
    types.Add<GarbageTruckController, GarbageTruck_AnimationStateListener>();
    types.Add<Hopefulrobot_AnimationStateListener, Innocentrobot_AnimationStateListener,
              StubbornRobot_AnimationStateListener, ConfusedRobot_AnimationStateListener>();
    // PacingRobotListener, the base of the first two, is left out: its NextAnimation is pure
    // virtual, so no object can be made of it.
    types.Add<Waiter_AnimationStateListener, Madrobot_AnimationStateListener, Chef_AnimationStateListener>();
    types.Add<Bridge_AnimationStateListener, Audio_AnimationStateListener, FloorCollider, CollisionSound>();
}
