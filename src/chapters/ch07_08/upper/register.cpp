/*
 * Registers the upper street's component types in two calls: the eight of the electricity room
 * first, then Zacker's listener on its own.
 */
#include "chapters/ch07_08/upper/register.h"

#include "chapters/ch07_08/upper/electricity_room.h"
#include "chapters/ch07_08/upper/zacker.h"
#include "platform/content/types.h"

void RegisterUpperStreet(Types& types) {
    types.Add<SwitchAnimationStateListener, PowerAnimationStateListener, PowerMachineAnimationStateListener,
              ElectricConsoleListener, ElectricityBox, ElectricityRoomDoorListener, ElectricMeterListener,
              ElectricMeterSwitchListener>();
    types.Add<ZackerAnimationStateListener>();
}
