/*
 * Hands the heroes' components and story steps to `Types`, in one call that covers the whole
 * folder's registered types.
 */
#include "heroes/register.h"

#include "heroes/body_constraint.h"
#include "heroes/climb_ladder.h"
#include "heroes/control_nodes.h"
#include "heroes/follow_object.h"
#include "heroes/hero_switch.h"
#include "heroes/input_controller.h"
#include "heroes/ios_move_controller.h"
#include "heroes/jump_controller.h"
#include "heroes/move_nodes.h"
#include "heroes/one_way_platform.h"
#include "heroes/parameter_config.h"
#include "heroes/touch_pads.h"
#include "heroes/wf_test.h"
#include "platform/content/types.h"

void RegisterHeroes(Types& types) {
    types.Add<InputController, LeftTouchController, RightTouchController, IOSMoveController, PressureTouchTrigger>();
    types.Add<Character, FollowObject, JumpController, ParameterConfig, SkeletonUtilityBodyConstraint, WFTest>();
    types.Add<JamieFollowController, JamieTargetTrigger>();
    // Just the concrete platforms are listed: `OneWayPlatform` and `HeroPlatform` have pure
    // virtual methods, so no object of those types can be made.
    types.Add<AdjustJumpPos, AdjustJumpPos06, AdjustJumpPosByObj>();
    types.Add<CantChangeCharacter, CantChangeCharacterSubTrigger>();

    types.Add<InputTest, WaitInputTest, SetEButton, IOSCanMove, CanChangeCharacter, SetCurCharacter, CurCharacter,
              CheckCurentCharacter, CanChangeState, IdleDontChangeState, LockBody, LockControl, VisualTinyObject,
              CheckHoldId, CheckDistance, SetFollowTarget, CharacterControllerBugFix, SetCharacterController,
              ChangeJamieState>();
    // `LadderClimber` and `ScriptedJumper` have no place here, as they are neither components nor
    // nodes but plain bases for a hero's listener.
    types.Add<MoveToPosition, JamieMoveToPosition, DDJumpToTarget, ClimbLadder>();
}
