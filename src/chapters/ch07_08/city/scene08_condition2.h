#pragma once

#include "platform/trees/node.h"

/// The city's other questions and steps: the sky bridge's tiles, the errands on the street, the garden, the block and
/// the jet to the park.
class Scene08Condition2 : public Node {
public:
    // clang-format off
    enum class Condition {
        InteractSkyBridgeVerticalTile, AniSkyBridgeVerticalTile2, InteractSkyBridgeHorizontalTile,
        AniSkyBridgeHorizontalTile1, InteractSkyBridgeFallTile, AniSkyBridgeFallTile1, InteractGardenBird,
        InteractOnotherJumpBlock, ActionClimbBlockInit, InteractTopElevator, ActionEnterParkInit,
        ActionBackStreetFromElectricityRoomInit, ActionSkyBridgeFallTileFall, InteractElectricMeterSwitch,
        CheckElectricMeterSwitchOn, CheckNewsstandSelectBook, CheckWhiteBoyLendBook, CheckElevatorRemind,
        ActionWhiteBoyMove, CheckAsiaBoyHasBook, CheckAsiaBoyHasIcecream, ActionSubmitIcecream, ActionSubmitBook,
        InteractAirblowerSwitch, InteractAirblower, ActionPushAirblower, InteractCastBall, ActionCameraFollow,
        CheckHasInteractRestaurantCard, CheckHasInteractRestaurantConsole, CheckHasInteractRestaurantCoffee,
        InteractGreenRobot, InteractFinalControllerScreen, TriggerDialogRestaurant, InteractDrinkMachine,
        AciontEnterBlockRoom2Init, TriggerWaiterHologram,
    };
    // clang-format on

    Condition condition = Condition::InteractSkyBridgeVerticalTile;
    SETTINGS(Node, condition)

private:
    Status Tick() override;
};
