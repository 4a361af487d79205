#include "chapters/ch06/register.h"

#include "chapters/ch06/scene06_condition2.h"
#include "platform/content/types.h"

void RegisterWhaleShip(Types& types) {
    types.Add<Scene06Condition2>();
}
