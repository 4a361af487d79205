#include "chapters/ch07_08/block/register.h"

#include "chapters/ch07_08/block/electric_box.h"
#include "platform/content/types.h"

void RegisterMaglevBlock(Types& types) {
    types.Add<ElectricBoxAnimationStateListener, ElectricBoxCircuitAnimationStateListener,
              ElectricBoxSwitchAnimationStateListener>();
}
