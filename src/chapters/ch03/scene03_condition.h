#pragma once

#include "platform/trees/node.h"

/// The questions that chapter 03's story asks, and the steps that it takes: in the lab, on the way out of it, while
/// Jamie is put together again, and on the farm. A step is taken only if its test holds, and on every tick that it
/// does.
class Scene03Condition : public Node {
public:
    // clang-format off
    enum class Condition {
        ClimbLadder, OnTheLadder, OnTheUpField, OnTheDownField, EnterLabFromCorrider, EnterLabFromCorrider_02,
        DDControlPlate, EnterStoreHouse, EnterLabFromStorHouse, ChangeCameraPos, EnterBedRoom, EnterLabFromBedRoom,
        KYOPickUp, KYOThrowAway, InterActWithControl, JudgeHoldIpad, InterActWithCover, DDHoldRobotHead, TriggerTV,
        InterActWithTV, KYOReadCard, TriggerLift, TriggerLookDown, DDPickUp, DDThrowAway, DDReadCard,
        PressElevatorOutside, GetElevatorPanel, ElevatorUp, ElevatorDown, RemoveTube, JudgeDDMove, DDMoveRight,
        KYOPickUp2, KYOThrowAway2, InitLabout, LaboutKYOPickUp, LaboutDDPickUp, LaboutKYOThrowAway,
        LaboutDDThrowAway, LaboutKYOInterActWithJamie, KYOHoldObject, LaboutDDInterActWithJamie, DDHoldObject,
        GoBackSaveJamie, TriggerCamAni, CamAniComplete, EnterVilla, ExitVilla, InteractWithTurtle,
        WhetherTurtleStartUp, InteractWithCoat, InteractWithHat, InteractWithTurtleControl, TurtleStartUp,
        CloseTurtleControlUI, WhetherKnowCode, HasInputCode, CloseTurtleUI, WhetherSuitUp, CanPutDownClothes,
        KYOPickUpBear, DDPickUpBear, JamieStopOnDDHead, SkyCinimatic, EnterLabFromCorrider_03,
        EnterLabFromCorrider_04, InitLab01, PushBoomButton, KYOPickupJamie, DDPickupJamie, KYOLookAtChamberlain,
        ChatWithJamie, PlayFishTank, KYOOrDDHoldHead, EnterLabFromCorrider_05, PlayBoots, JudgeBootsLeft,
        TriggerTimer, InitVilla, PlayBird, LookAtFarm, HasScan, MovingPlateDirection, EnterLabFromCorrider_06,
        InitSky, BackToVilla, JumpToScene_04, JudgeMachineStart, ElevatorDDPlayAnimation, JamieRevive, KYOReadMail,
        KYOReadDiary, LookAtthePhoto, InteractWithFarmerRobot, FindTurtle, ChangeBedRoomBackground,
        KYOHoldRobotHead, HasSaveChamberlain, Dialogue88,
    };
    // clang-format on

    Condition condition = Condition::ClimbLadder;
    SETTINGS(Node, condition)

private:
    Status Tick() override;
};
