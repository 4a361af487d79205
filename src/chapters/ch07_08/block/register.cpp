/*
 * Enters the block's electric box listeners and its machines with the type registry, in one call
 * for the box and one for the machines.
 */
#include "chapters/ch07_08/block/register.h"

#include "chapters/ch07_08/block/electric_box.h"
#include "chapters/ch07_08/block/machines.h"
#include "platform/content/types.h"

void RegisterMaglevBlock(Types& types) {
    types.Add<ElectricBoxAnimationStateListener, ElectricBoxCircuitAnimationStateListener,
              ElectricBoxSwitchAnimationStateListener>();
    types.Add<AirblowerListener, AirblowerSwitchListener, AniBlockStageFloat, BlockControllerListener,
              JetFlyToParkListener>();
}
