/*
 * Adds the snow's component classes to a Types, grouped as heroes with their listeners, sleigh
 * run, bonfire, props and conditions. The classes are passed as template arguments, so their
 * headers are included here.
 */
#include "chapters/ch09_10/snow/register.h"

#include "chapters/ch09_10/snow/campfire.h"
#include "chapters/ch09_10/snow/change_character09.h"
#include "chapters/ch09_10/snow/dd_listener09.h"
#include "chapters/ch09_10/snow/heroes09.h"
#include "chapters/ch09_10/snow/jamie_listener09.h"
#include "chapters/ch09_10/snow/kyo_listener09.h"
#include "chapters/ch09_10/snow/scene09_condition.h"
#include "chapters/ch09_10/snow/skiing.h"
#include "chapters/ch09_10/snow/snow_props.h"
#include "platform/content/types.h"

void RegisterSnow(Types& types) {
    // Heroes and listeners belong together: DD's and Kyo's listeners each look for their chapter's
    // character class beside them on creation.
    types.Add<KYO_Character09, KYO_AnimationStateListener09, DD_Character09, DD_AnimationStateListener09,
              Jamie_AnimationStateListener09, Scene09FollowObject>();
    types.Add<UISkiingJumpController, SkiingObstable>();
    types.Add<BonFire, LightAnimation, RemindFire, BurnerAnimationStateListener, GasBotAnimationStateListener,
              GasStandAnimationStateListener>();
    types.Add<CleaningBotListener, SkyFollow09, TriggerEnterRoom>();
    types.Add<Scene09Condition, Scene09CheckBonFireCount, ChangeCharacter09>();
}
