/*
 * Registers every component class that restaurant.h declares with the registry it is given, in one
 * call.
 */
#include "chapters/ch07_08/restaurant/register.h"

#include "chapters/ch07_08/restaurant/restaurant.h"
#include "platform/content/types.h"

void RegisterRestaurant(Types& types) {
    types.Add<WaiterAnimationStateListener, CoffeeCupAnimationStateListener, CoffeeMachineAnimationStateListener,
              GlassDoorAnimationStateListener, RestaurantConsoleListener, RestaurantCard, WaiterFinalListener>();
}
