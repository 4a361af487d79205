#pragma once

#include "platform/trees/node.h"

/// The questions that the city's story asks, and the steps that it takes, from the glass bridge to the park. A step is
/// taken only if its test holds, and on every tick that it does.
class Scene08Condition : public Node {
public:
    // clang-format off
    enum class Condition {
        // The ladder of the electricity room, and carrying.
        ClimbLadder, OnTheLadder, OnTheUpField, OnTheDownField, KYOPickUp, KYOPickUp2, KYOPickUp3, KYOPutDown,
        KYOPutDown2, KYOPutDown3, KYOThrowAway, DDPickUp, DDPickUp2, DDPickUp3, DDPutDown, DDPutDown2, DDPutDown3,
        DDThrowAway, KYOHoldTinyObject, DDHoldTinyObject,
        // The glass bridge, the slope and the elevator up to the street.
        StartInit, BuildGlassBridge, InitSlope, InteractRoom, CheckInteractRoom1, CheckInteractRoom2,
        CheckInteractRoom3, ElevatorRemind, InteractElevator, StreetInit,
        // The restaurant.
        EnterKitchen, BackStreet, Upstair, BackKitchen, InteractWaiter, CheckWaiterTalkState0, CheckWaiterTalkState1,
        CheckWaiterTalkState2, KYOPickKitchenCard, CheckKYOPickKitchenCard, KYOOverturnCoffee, InteractKitchenConsole,
        KichenConsoleStart, CheckKYOControlKitchenCard, CheckDDControlKitchenCard,
        // The electricity room, the cliff and the block.
        EnterElectricityRoom, ElectricityRoomSwithOff, ElectricityRoomPowerOff, InteractPowerMachineLeft,
        InteractPowerMachineRight, CheckPowerMachineInterrupt, BackStreetFromElectricityRoom, JumpOffTheCliff,
        InitGarden, EnterMaglevBlock, EnterMaglevBlockRoom1, EnterMaglevBlockRoom2, InteractElevatorInBlock,
        JumpPlatform, CheckKYOJumpPlatform, CheckDDJumpPlatfrom, EnterPark, InteractSwing, LoadSlopeInit,
        // The people of the street.
        InteractHeadsetBoy, CharacterTalkHeadsetBoy, HeadsetBoyTalkCharacter, InteractLittleGirl, LittleGirlStay,
        RoleTalkToGirl, GirlTalkToRole, InteractWhiteBoy, RoleTalkToWhiteBoy, WhiteBoyTalkToRole, InteractNewsstand,
        NewsstandPlayAnimation, InteractBlackGirl, RoleTalkToBlackGirl, BlackGirlTalkToRole, InteractFatWoman,
        CheckInteractBlackGirl, InteractAsiaBoy, RoleTalkToAsiaBoy, AsiaBoyTalkToRole, ElevatorJamieInit,
        InteractBlackBoy, RoleTalkToBlackBoy, BlackBoyTalkToRole, InteractBlondeGril, RoleTalkToBlondeGirl,
        BlondeGirlTalkToRole, InteractZacker, RoleTalkToZacker, ZackerTalkToRole, CheckZackerAngry,
        CheckPowerMachineOff, InteractMoppingBot, CheckMoppingBotHasMop, RoleTalkToMopBot, MopBotTalkToRole,
        // The electric box, the receptionist and the climb up the block.
        InteractElectricBoxCircuit, SwitchElectricBoxCircuit, OpenElectricBox, InteractSwitchElectricBox,
        SwitchElectricBox, InteractReceptionist, RoleTalkToReceptionist, ReceptionistTalkToRole, Test, ClimbStage1,
        ClimbStage2, ClimbStage3, ClimbStage4, ClimbStage5, ClimbStage6, TransmitSwitch, CheckKYOOnHead,
        // Remarks on the way, and the end of the chapter.
        TriggerDialogBridge, TriggerDialogSlope, CheckInteractFatWoman, CheckIceCreamThaw, UnLockZackerState,
        TriggerBackByTruck, InteractChef, InteractVandriver, TriggerTruckGoAway, TriggerDialogOnStreet,
        TriggerDialogNPC1, TriggerDialogNPC2, TriggerDialogNPC3, TriggerDialogNPC4, TriggerDialogNPC5,
        TriggerDialogNPC6, TriggerDialogJamieGoBlock, TriggerDialogNPC7, TriggerDialogStreetEnd, InteractZee,
        CheckMoppingBotPressed, CheckElectricBoxLinked, KYOSeparateFormDD, EnterNextScene,
        SwitchElectricBoxCircuitComplete,
    };
    // clang-format on

    Condition condition = Condition::ClimbLadder;
    SETTINGS(Node, condition)

private:
    Status Tick() override;
};
