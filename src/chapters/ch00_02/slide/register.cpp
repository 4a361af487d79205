/*
 * Makes the slope's seven concrete components known to the type registry; the shared bases
 * SlidingHero, SlidingListener and SlipTrigger are left out, being built only through these.
 */
#include "chapters/ch00_02/slide/register.h"

#include "chapters/ch00_02/slide/scene0201_controller.h"
#include "chapters/ch00_02/slide/slide_listeners.h"
#include "chapters/ch00_02/slide/sliding_heroes.h"
#include "chapters/ch00_02/slide/slip_triggers.h"
#include "platform/content/types.h"

void RegisterSlide(Types& types) {
    types.Add<Scene0201Controller, KYO_Slip_Trigger, DD_Slip_Trigger>();
    types.Add<KYO_Character02_01, DD_Character02_01, KYO_AnimationStateLisener02_01, DD_AnimationStateLisener02_01>();
}
