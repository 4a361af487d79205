/*
 * Adds the street's listeners and the mop's catch to the type table it is given, grouped by the
 * header that they come from. A new listener needs both its include and a place in one of these
 * lists. The shared bases CityBystander and ChattyBystander are not added themselves.
 */
#include "chapters/ch07_08/street/register.h"

#include "chapters/ch07_08/street/errands.h"
#include "chapters/ch07_08/street/little_girl.h"
#include "chapters/ch07_08/street/mopping_bot.h"
#include "chapters/ch07_08/street/passers_by.h"
#include "chapters/ch07_08/street/street_people.h"
#include "platform/content/types.h"

void RegisterCityStreets(Types& types) {
    types.Add<BlackBoyAnimationStateListener, BlondeGirlAnimationStateListener, BlackGirlAnimationStateListener,
              FatWomanAnimationStateListener, HeadsetBoyConsoleAnimationStateListener, VandriverListener,
              GreenRobotListener>();
    types.Add<ReceptionistListener, ZeeListener, ElliotListener>();
    types.Add<NewsstandAnimationStateListener, WhiteBoyConsoleAnimationStateListener, AsiaBoyAnimationStateListener,
              AsiaRoomAnimationStateListener>();
    types.Add<LittleGirlConsoleAnimationStateListener, MoppingBotAnimationStateListener, MopDrop>();
    types.Add<NpcOnStreetListener, GardenBirdListener>();
}
