/*
 * Hands the shop's components, animation listeners and story node to the type registry in one
 * call. ControlShopLight is a tree node, yet it goes through the same Add() as the components.
 */
#include "chapters/ch00_02/shop/register.h"

#include "chapters/ch00_02/shop/claw.h"
#include "chapters/ch00_02/shop/dd_triggers.h"
#include "chapters/ch00_02/shop/shop_power.h"
#include "chapters/ch00_02/shop/shop_robots.h"
#include "chapters/ch00_02/shop/switchboard.h"
#include "platform/content/types.h"

void RegisterShop(Types& types) {
    types.Add<ShopElectricController, ControlShopLight, Scene02AnimationListener>();
    types.Add<DD_ControlBulb, DD_DontFollowTrigger, DD_FollowTrigger>();
    types.Add<KYOproduct_AnimationStateListener, KYOtherealone_AnimationStateListener,
              HappyRobot_AnimationStateListener, Wardrobe_AnimationStateListener, shop2fdoor_AnimationStateListener>();
    types.Add<ElectricButtonsController, ElectricButtonState, PawController, Paw_AnimationStateListener>();
}
