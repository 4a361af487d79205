#pragma once

#include "platform/trees/node.h"

/// The finale's other questions and steps: the talks of the memory city, Tommy's drawing board, the engineer, the
/// laboratory's battery and buttons, the fall into the ruins, the robot arm, Jamie's flights back, the corridor's
/// checkpoint and the end of the game. Only the fall waits, until it has been seen to its end.
class Scene10Condition2 : public Node {
public:
    // clang-format off
    enum class Condition {
        InteractTricornRobot, InteractRectangularRobot, InteractRobotArm, InteractConsole, InteractMemoryLight,
        InteractMemoryMachine, TriggerDialogRadioRobot, TriggerDialogYard, HouseCupInteracted, AirplaneInteracted,
        InteractDrawingBoard, TommyPreMoving, CheckHasInteractDrawingBoard, SwitchTommyFollowState,
        TriggerDialogPassByBillboard, InteractEngineer, InteractEngineerWithDesginPaper, CheckEngineerHasGuided,
        InteractBatterySwitch, CheckBatteryOn, LockBattery, KYOPutTheButton, JamiePutTheButton, CheckBatteryLocked,
        InteractSafeBox, InteractRuinsDD, CheckDDPartCleaned, CheckDDFalling, EnterCorridorInit, CheckJamieHasSelected,
        InteractStorageRobot, InteractRobotArmSwitch, InteractRobotArm2, CheckRobotArmOn, CheckTryBackWarehouse,
        CheckRobotArmReady, TriggerJamieBack1, TriggerJamieBack2, TriggerDialogEllitHuman, InteractEllitHuman,
        SelectYellowPecil, SelectOrangePecil, SelectBluePecil, CheckHouseLockerOpened, CheckTommyHandOverKey,
        AniFallToRuins, AniFallToRuinsEnd, ActionDDHelpedDown, InteractInnocentroBot, TriggerDialogSailorBot,
        InteractSailorBot, ActionBackTommyHouseInit, InteractRoadRobot, CheckJamieSwitchOn, CheckKYOSwitchOn,
        ActionCorridorDialogEnd, ActionJamieDestoryHoldObject, TriggerDialogDropScrew, JumpToMainScene, KYOHugDD,
        KYOGetHelmet, CheckHelmetOnHead, CheckHasInteractShuttle, CameraBlur, CheckEnterCorridor, PreEnterCorridor,
        KYOEnterCorridorInit, KYOEnterCorridorPostProcess, ActionCapcleUp, CheckStrongBoxHasKey,
    };
    // clang-format on

    Condition condition = Condition::InteractTricornRobot;
    SETTINGS(Node, condition)

private:
    Status Tick() override;
};
