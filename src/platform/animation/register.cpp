/*
 * Registers `ClipPlayer` with the given `Types`.
 */
#include "platform/animation/register.h"

#include "platform/animation/clip_player.h"
#include "platform/content/types.h"

void RegisterAnimation(Types& types) {
    types.Add<ClipPlayer>();
}
