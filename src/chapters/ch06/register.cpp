/*
 * Makes the chapter's component classes known to the content system by adding them to the Types
 * registry it is given. It keeps no state and creates no components; the include list is long
 * because each class must be fully declared where it is added.
 */
#include "chapters/ch06/register.h"

#include "chapters/ch06/cinema.h"
#include "chapters/ch06/crew.h"
#include "chapters/ch06/dd06.h"
#include "chapters/ch06/dd_listener06.h"
#include "chapters/ch06/guard.h"
#include "chapters/ch06/hero_nodes06.h"
#include "chapters/ch06/kitchen.h"
#include "chapters/ch06/kyo06.h"
#include "chapters/ch06/kyo_listener06.h"
#include "chapters/ch06/magnet_bot.h"
#include "chapters/ch06/memory_room.h"
#include "chapters/ch06/napkin_box.h"
#include "chapters/ch06/pipes.h"
#include "chapters/ch06/scene06_condition.h"
#include "chapters/ch06/scene06_condition2.h"
#include "chapters/ch06/theatre.h"
#include "platform/content/types.h"

void RegisterWhaleShip(Types& types) {
    types.Add<KYO_Character06, KYO_AnimationStateListener06, Ladder06, DD_Character06, DD_AnimationStateListener06,
              BridgeInteractiveCheck>();
    types.Add<ChangeCharacter06, ClimbLadder6, Scene06FollowObject, CharacterParams06>();
    // DrawBezierPipeline brings its scene references through SETTINGS; its Drawn snapshot is
    // private working state and is not registered.
    types.Add<DrawBezierPipeline, PipeMachineListener06, MagnetBot>();
    types.Add<TheaterCameraVignette, TheaterMovie, TheaterJamieListener>();
    types.Add<MemoryBox, MemoryMachineListener06, TimeRobotListener, ArcadegameListener, TriggerDialog06>();
    // The restaurant's group: the restaurant steps look up NapkinBoxListener, UI_Hamburg and the
    // inspector's listener on scene objects.
    types.Add<NapkinBoxListener, NapkinListener, SpongeListener, UI_Hamburg, Chef_AnimationStateListener06,
              Inspector_AnimationStateListener06>();
    types.Add<ShipCaptainListener, RestRoomPlayerListner, ShipConsoleListener, ShipSafeBoxAnimationStateListener06,
              WhaleAnimationStateListener06, RobotArmListener06, BirdRobot>();
    types.Add<Scene06Condition, Scene06Condition2>();
}
