/*
 * Adds the forest's heroes, animation listeners, tube and story classes to the registry that the
 * caller passes in, and keeps no state of its own.
 */
#include "chapters/ch07_08/forest/register.h"

#include "chapters/ch07_08/forest/dd07.h"
#include "chapters/ch07_08/forest/following07.h"
#include "chapters/ch07_08/forest/growing.h"
#include "chapters/ch07_08/forest/hero_listeners07.h"
#include "chapters/ch07_08/forest/kyo07.h"
#include "chapters/ch07_08/forest/pipes.h"
#include "chapters/ch07_08/forest/scene07_condition.h"
#include "heroes/parameter_config.h"
#include "platform/animation/clip_player.h"
#include "platform/content/types.h"

void RegisterForest(Types& types) {
    types.Add<KYO_Character07, KYO_AnimationStateListener07, DD_Character07, DD_AnimationStateListener07>();
    types.Add<Scene07FollowObject, ChangeCharacter07, ChangeCameraYData07>();
    types.Add<LifterAnimationStateListener, CulturedishListener, TreeAnimationStateListener, TreeGrassListener>();
    types.Add<DrawBezierTube, PipeMachineAnimationStateListener>();
    // CharacterJump07 is declared with the heroes' listeners, since it launches them as
    // GravityJumpers, but is listed here beside the story's conditions.
    types.Add<Scene07Condition, CharacterJump07>();
}
