/*
 * Adds the river's component types to the registry in one call, with one group for each header
 * that declares them.
 */
#include "chapters/ch07_08/river/register.h"

#include "chapters/ch07_08/river/bridge_tile.h"
#include "chapters/ch07_08/river/river_folk.h"
#include "chapters/ch07_08/river/suck_bot.h"
#include "platform/content/types.h"
#include "platform/trees/behaviour_tree.h"

void RegisterRiver(Types& types) {
    types.Add<BridgeTile, CheckOnBridge, CheckRiverBorder>();
    types.Add<SuckAnimationStateListener, TriggerSuckDialogInRiver>();
    types.Add<CowBoyAnimationStateListener, OwlListener, NearRiver>();
}
