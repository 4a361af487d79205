#include "chapters/ch00_02/town/register.h"

#include "chapters/ch00_02/town/bulb.h"
#include "chapters/ch00_02/town/dd02.h"
#include "chapters/ch00_02/town/hero_nodes02.h"
#include "chapters/ch00_02/town/kyo02.h"
#include "chapters/ch00_02/town/kyo_listener02.h"
#include "chapters/ch00_02/town/lift.h"
#include "chapters/ch00_02/town/scene02_condition.h"
#include "chapters/ch00_02/town/seesaw.h"
#include "platform/content/types.h"

void RegisterTown(Types& types) {
    types.Add<KYO_Character02, KYO_AnimationStateListener02, DD_Character02, DD_AnimationStateListener02>();
    types.Add<Scene02Condition, ChangeCharacter02, ClimbLadder2>();
    types.Add<LiftController, Lift_AnimationStateListener, Seesaw_AnimationStateListener,
              SeesawRobot_AnimationStateListener, Bulb_AnimationStateListener, BulbController>();
}
