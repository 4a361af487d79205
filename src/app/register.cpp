/*
 * Fills the world's Types service by calling one registration function for each module, with the
 * same Types object passed to all of them. The platform's modules come first, then the core,
 * menus, interaction, heroes and camera, then what the chapters share and the chapters themselves,
 * and last the sound and the interface. The Game constructor runs it once, after the base world is
 * built and the host has its options. That puts it before the program parses content ahead or
 * loads its first scene.
 */
#include "app/register.h"

#include "camera/register.h"
#include "chapters/ch00_02/prologue/register.h"
#include "chapters/ch00_02/shop/register.h"
#include "chapters/ch00_02/slide/register.h"
#include "chapters/ch00_02/town/register.h"
#include "chapters/ch03/register.h"
#include "chapters/ch04/register.h"
#include "chapters/ch06/register.h"
#include "chapters/ch07_08/block/register.h"
#include "chapters/ch07_08/city/register.h"
#include "chapters/ch07_08/forest/register.h"
#include "chapters/ch07_08/restaurant/register.h"
#include "chapters/ch07_08/river/register.h"
#include "chapters/ch07_08/street/register.h"
#include "chapters/ch07_08/tent/register.h"
#include "chapters/ch07_08/upper/register.h"
#include "chapters/ch09_10/finale/register.h"
#include "chapters/ch09_10/snow/register.h"
#include "chapters/common/register.h"
#include "core/menus/register.h"
#include "core/register.h"
#include "heroes/register.h"
#include "interaction/register.h"
#include "interface/register.h"
#include "platform/animation/register.h"
#include "platform/audio/register.h"
#include "platform/content/types.h"
#include "platform/physics/register.h"
#include "platform/render/register.h"
#include "platform/scene/register.h"
#include "platform/skeleton/register.h"
#include "platform/trees/register.h"
#include "platform/ui/register.h"
#include "platform/video/register.h"
#include "sound/register.h"

void RegisterGame() {
    // Held by reference, so that each call below adds to the service itself and not to a copy.
    Types& types = Use<Types>();

    RegisterScene(types);
    RegisterPhysics(types);
    RegisterRender(types);
    RegisterAudio(types);
    RegisterVideo(types);
    RegisterWidgets(types);
    RegisterSkeleton(types);
    RegisterAnimation(types);
    RegisterTrees(types);
    RegisterCore(types);
    RegisterMenus(types);
    RegisterInteraction(types);
    RegisterHeroes(types);
    RegisterCamera(types);

    // What the chapters have in common goes in ahead of the single chapters. A new chapter needs
    // both its header above and its call in this group.
    RegisterChaptersCommon(types);
    RegisterPrologue(types);
    RegisterTown(types);
    RegisterShop(types);
    RegisterLabAndFarm(types);
    RegisterGarbageMarsh(types);
    RegisterWhaleShip(types);
    RegisterForest(types);
    RegisterRiver(types);
    RegisterTent(types);
    RegisterCity(types);
    RegisterCityStreets(types);
    RegisterUpperStreet(types);
    RegisterMaglevBlock(types);
    RegisterRestaurant(types);
    RegisterSlide(types);
    RegisterSnow(types);
    RegisterFinale(types);
    RegisterSound(types);
    RegisterInterface(types);
}
