/*
 * Hands the prologue's scripted classes to the type registry in one call, components and tree
 * nodes alike.
 */
#include "chapters/ch00_02/prologue/register.h"

#include "chapters/ch00_02/prologue/change_character00.h"
#include "chapters/ch00_02/prologue/dd00.h"
#include "chapters/ch00_02/prologue/kyo00.h"
#include "chapters/ch00_02/prologue/opening_controller.h"
#include "chapters/ch00_02/prologue/props.h"
#include "chapters/ch00_02/prologue/scene00_condition.h"
#include "chapters/ch00_02/prologue/wind.h"
#include "platform/content/types.h"

void RegisterPrologue(Types& types) {
    types.Add<KYO_Character00, KYO_AnimationStateListener00, DD_Character00, DD_AnimationStateListener00>();
    types.Add<Tube_AnimationStateListener, Toptube_AnimationStateListener, Scene00SoundEventListener,
              DisableIntroduction>();
    // windcontrol is absent because it is abstract; only the classes derived from it can be
    // created.
    types.Add<windcomes, nowind, windscale, OpeningController>();
    types.Add<Scene00Condition, ChangeCharacter00>();
}
