#include "chapters/ch09_10/finale/register.h"

#include "chapters/ch09_10/finale/hero_nodes10.h"
#include "chapters/ch09_10/finale/heroes10.h"
#include "chapters/ch09_10/finale/jamie10.h"
#include "chapters/ch09_10/finale/jamie_listener10.h"
#include "chapters/ch09_10/finale/scene10_condition.h"
#include "chapters/ch09_10/finale/scene10_condition2.h"
#include "platform/content/types.h"

void RegisterFinale(Types& types) {
    types.Add<KYO_Character10, DD_Character10, Jamie_Character10, JamieFlyTime, Jamie_AnimationStateListener10>();
    types.Add<Scene10Condition, Scene10Condition2, ChangeCharacter10, ClimbLadder10, Jamie10MoveOffset, Jamie10MoveTo,
              JamieCanFollow>();
    types.Add<ChangeCameraVerticalBorder10>();
}
