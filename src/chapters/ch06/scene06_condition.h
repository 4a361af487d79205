#pragma once

#include "platform/trees/node.h"

/// The questions that the whale ship's story asks, and the steps that it takes. A step is taken only if its test
/// holds, and on every tick that it does. Nothing here waits: the trees tick a node again until it succeeds.
class Scene06Condition : public Node {
public:
    // clang-format off
    enum class Condition {
        ClimbLadder, OnTheLadder, OnTheUpField, OnTheDownField, KYOPickUp, KYOPickUp2, KYOPickUp3, KYOThrowAway,
        KYOPutDown2, KYOPutDown3, DDPickUpObject, DDThrowAway, DDPutDown, KYOHoldTinyObject, DDHoldTinyObject,
        PickUpDoorknob, EnterElectricRoom, CheckPipeline, KYOPrePickUpPipeline, KYOPickUpPipeline, KYOInstallPipeline,
        OpenComputer, InteractRototArm, EnterTheater, BackTheater, DDPickUpObject2, DDPickUpObject3, DDPutDown2,
        DDPutDown3, DDRescueKYO, DDPreRescueKYO, EnterRestaurant, PickUpCactus, KYOInteractNapkinBox, PickUpSponge,
        PickUpNapkin1, PickUpNapkin2, PickUpNapkin3, InteractChefRobot, HasInteractInspector, ChefCookNapkin,
        EnterInspector, InteractInspector, DDHoldHamburg, KYOHoldHamburg, InspectorHoldHamburg, EnterShipCockpit,
        BackShipCockpit, EnterShipLounge, LaunchShip, DriveShip, CheckShipLunched, OpenShipSafeBox, InitStart,
        InitElectricRoom, InitCinema, InitBackTheater, InitRestaurant, InitShipCockpit, ProcessEnterTheater,
        ProcessBackTheater, DDPutDownSteelBridge, TriggerWhaleDialog, TriggerDialogPickDoorknob, CheckPipelineResult,
        CheckPipe1, CheckPipe2, InstallPipe1, InstallPipe2, TriggerDialogJamiePipeline, CheckPipelineComplete,
        EnterCinemaInit, TriggerDialogArcade, InteractArcade, InteractTimeRobot, InteractMemoryMachine,
        CheckKYORescued, KYORescuedReady, TriggerDialogTimeRobot, DDPickUpObject4, DDPickUpCactus, DDPickUpNapkin1,
        DDPickUpNapkin2, DDPickUpNapkin3, TriggerDialogRestaurant, TriggerDialogReceipt, CheckNapkinBoxEmpty,
        DDInteractNapkinBox, BackRestaurant, CheckHumburgComplete, TriggerDialogPoster, CheckPipeLineCameraBack,
        TriggerDialogInstallPipeFail, TriggerElectricJamieGoAway, InteractMagnetBot, TriggerArcadegameTicket,
        JamieFlyToTheaterSeat, OpenHumburg, InteractCaptainPlayer, EnterElectricRoomInit, KYODriveShipOver,
        EnterNextScene, JamieCanFollow,
    };
    // clang-format on

    Condition condition = Condition::ClimbLadder;
    SETTINGS(Node, condition)

private:
    Status Tick() override;
};
