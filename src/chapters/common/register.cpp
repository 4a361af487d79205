/*
 * Tells the type registry which components the chapters share, in one function for whoever fills
 * the registry to call.
 */
#include "chapters/common/register.h"

#include "chapters/common/change_character.h"
#include "chapters/common/dd_character.h"
#include "chapters/common/dd_listener.h"
#include "chapters/common/gravity_jump.h"
#include "chapters/common/jamie_listener.h"
#include "chapters/common/kyo_character.h"
#include "chapters/common/kyo_ladder.h"
#include "chapters/common/kyo_listener.h"
#include "chapters/common/walking_listener.h"
#include "chapters/common/wandering_listener.h"
#include "chapters/common/zones.h"
#include "platform/content/types.h"

// A new shared component is added to one of these lists, with its header included above. The
// grouping into three calls carries no meaning for the code here; DialogueTrigger, for one, comes
// from zones.h.
void RegisterChaptersCommon(Types& types) {
    types.Add<KyoCharacter, KyoListener, DDCharacter, DDListener, WalkingListener, WanderingListener, ChangeCharacter,
              KyoLadder, DialogueTrigger>();
    types.Add<Jamie_AnimationStateListener04, Jamie_AnimationStateListener06, Jamie_AnimationStateListener07,
              Jamie_AnimationStateListener08>();
    types.Add<CharacterJump>();
}
