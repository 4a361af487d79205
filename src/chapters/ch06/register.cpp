#include "chapters/ch06/register.h"

#include "chapters/ch06/dd06.h"
#include "chapters/ch06/hero_nodes06.h"
#include "chapters/ch06/kyo06.h"
#include "chapters/ch06/magnet_bot.h"
#include "chapters/ch06/scene06_condition.h"
#include "chapters/ch06/scene06_condition2.h"
#include "chapters/ch06/theatre.h"
#include "platform/content/types.h"

void RegisterWhaleShip(Types& types) {
    types.Add<KYO_Character06, Ladder06, DD_Character06, BridgeInteractiveCheck>();
    types.Add<ChangeCharacter06, ClimbLadder6, Scene06FollowObject, CharacterParams06>();
    types.Add<MagnetBot, TheaterCameraVignette, TheaterMovie, TheaterJamieListener>();
    types.Add<Scene06Condition, Scene06Condition2>();
}
