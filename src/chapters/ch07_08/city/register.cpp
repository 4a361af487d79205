/*
 * Registers the city's component classes, heroes, bridges, elevators, props and story conditions
 * alike, with the Types object it is given. The work is a single function without state of its
 * own.
 */
#include "chapters/ch07_08/city/register.h"

#include "chapters/ch07_08/city/elevators.h"
#include "chapters/ch07_08/city/heroes08.h"
#include "chapters/ch07_08/city/hologram.h"
#include "chapters/ch07_08/city/listeners08.h"
#include "chapters/ch07_08/city/props.h"
#include "chapters/ch07_08/city/scene08_condition.h"
#include "chapters/ch07_08/city/scene08_condition2.h"
#include "chapters/ch07_08/city/sky_bridge.h"
#include "chapters/ch07_08/city/sky_bridge_tiles.h"
#include "platform/content/types.h"

// The lists are written by hand, so a new component of the city needs its header above and its
// name in one of these calls. The grouping follows subject: heroes first, then movement, bridges,
// elevators, props, volumes and conditions.
void RegisterCity(Types& types) {
    types.Add<KYO_Character08, DD_Character08, KYO_AnimationStateListener08, DD_AnimationStateListener08>();
    types.Add<Scene08FollowObject, ChangeCharacter08, ClimbLadder8, CharacterJump08>();
    types.Add<SkyBridgeTile, CheckOnSkyBridge, SkyBridgeListener, GlassBridgeTile, BridgeConsoleAnimationStateListener,
              InSkyBridgeAreaForDD>();
    types.Add<HologramControl, ElevatorAnimationStateListener, OfficeElevatorListener>();
    types.Add<AniSkyBridgeVerticalTile, AniSkyBridgeHorizontalTile, AniSkyBridgeFallTile>();
    types.Add<ToyPlane, Ladder08, SwingAnimationStateListener, TriggerStreetLamp, TrucktListener, DrinksmachineListener,
              FlowerpotAnimationStateListener, EnterCity, FinalControllerScreenListener, FloatLight>();
    types.Add<UpdateCameraLeftBorder, TriggerIceCreamThaw, TriggerUpslopeEnd, ElevatorRemindListener>();
    types.Add<SetLocatioinState08, CheckLocatioinState08, Scene08Condition, Scene08Condition2>();
}
