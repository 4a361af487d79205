/*
 * Adds the scene layer's Pool type to the given Types.
 */
#include "platform/scene/register.h"

#include "platform/content/types.h"
#include "platform/scene/pool.h"

void RegisterScene(Types& types) {
    types.Add<Pool>();
}
