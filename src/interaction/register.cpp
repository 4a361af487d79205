/*
 * Makes the interaction components and nodes known to the given `Types`, one call for each group.
 * A type added to this part of the program has to be included above and listed in one of the calls
 * below.
 */
#include "interaction/register.h"

#include "interaction/animation_nodes.h"
#include "interaction/animation_state_listener.h"
#include "interaction/borders.h"
#include "interaction/busy.h"
#include "interaction/depth_areas.h"
#include "interaction/field_nodes.h"
#include "interaction/hero_triggers.h"
#include "interaction/high_light_trigger.h"
#include "interaction/interactive_each_other_field.h"
#include "interaction/interactive_field_test.h"
#include "interaction/jump_field_test.h"
#include "interaction/kyo_jamie_each_other.h"
#include "interaction/props.h"
#include "interaction/scene_trigger.h"
#include "interaction/staging_nodes.h"
#include "interaction/task_nodes.h"
#include "interaction/trigger_config_parameter.h"
#include "platform/animation/clip_player.h"
#include "platform/content/types.h"
#include "platform/ui/sprite_widget.h"

void RegisterInteraction(Types& types) {
    types.Add<SkeletonAnimation, SkeletonAnimationSlotController, AnimationStateListener>();
    // `SceneTriggerStay` is not in the list, because `SceneTrigger` adds it to its own object in
    // code.
    types.Add<SceneTrigger, TriggerAnimation, TriggerBehavior, TriggerConfigParameter>();
    types.Add<UI_Interactive, InteractiveFieldTest, InteractiveEachOtherField, KYOJamieEachOther>();
    types.Add<JumpFieldTest, JumpTrigger>();
    types.Add<ChangePosZField, ChangePosZTrigger, ChangeZIndexItem, ChangeZIndexTrigger>();
    types.Add<CheckCharacterBorder, DontMove, LookAtDirection, HighLightTrigger, FixBoxColliderNegative, GravitySimu>();

    types.Add<JudgeSavePoint, SavePointOnce, TaskComplete, CompleteTask, RandomExecute, ReturnSuccess>();
    types.Add<PlayAnimation, WaitAnimation, WaitAnimationEvent, SetAnimationTimeScale>();
    types.Add<SkeletonFlip, CheckSkeletonFlip, CheckSkeletonHeight, SkeletonMoveTo, SplitBody, SetScale>();
    types.Add<TriggerControl, IOSSetInteractiveField, IOSLockInteractiveField, IOSInteractiveComplete>();
    types.Add<InterActiveEachOther, PlayerIsFree, WaitPromptReleased>();
    // The one type here that is added under a name written out as text, so renaming the class
    // would leave that name as it is.
    types.AddAs<Busy>("busy");
}
