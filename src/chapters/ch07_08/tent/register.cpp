/*
 * Adds the tent's three component types to the registry in one call.
 */
#include "chapters/ch07_08/tent/register.h"

#include "chapters/ch07_08/tent/leaf.h"
#include "platform/content/types.h"

void RegisterTent(Types& types) {
    types.Add<LeafAnimationStateListener, TentMail, LightListener>();
}
