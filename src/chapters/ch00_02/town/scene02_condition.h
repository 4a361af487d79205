/*
 * Declares the tree node that stands for one question or step of the town's story. The `condition`
 * setting says which one, and Tick gives the answer as a Status, so one class serves many places
 * in the tree.
 */
#pragma once

#include "platform/trees/node.h"

/// The questions that the town's story asks, and the steps that it takes. A step is taken only if its test holds,
/// and on every tick that it does.
class Scene02Condition : public Node {
public:
    // clang-format off
    enum class Condition {
        // No numbers are given, so each value is its place in the list: ClimbLadder is 0 and
        // OnTheLadder is 1. A name put in the middle shifts all those after it. A new name also
        // needs a case in Tick, or the node just reports failure.
        ClimbLadder, OnTheLadder, OnTheUpField, OnTheDownField, EnterRestaurant, ExitRestaurant, EnterRestaurantSecond,
        ExitRestaurantSecond, PickUpScrew, ThrowAwayScrew, EnterShip, ExitShip, JudgeGarbageMove, EnterShipBoard,
        ExitShipBoard, EnterShipControlRoom, ExitShipControlRoom, InsertTheKey, CantReachTheKey, CompleteFirstPuzzle,
        SayHelloToSeeseaRobot, LeftSeeseaRobot, EnterShop, ExitShop, OpenBoardBulb, OpenLightTalk, RunAwayFromSeeSaw,
        HoldLift, UnHoldLift, InteractiveWithLift, JudgeLiftUp, KYOPlaySeasaw, LeftSeasaw, NeedStirSeasaw,
        KYONotPlaySeasaw, DDPlaySeesaw, DDJumpFromLift, KYOOnTheSeesaw, DDCanJumpToSeesaw, DDJumpLeftSeesaw,
        SeesawLeftDown, WaitKYOLand, KYOPickUpBulb, KYOHaveBulb, DDOpenBulb, DDCloseBulb, DDOpenElectricSwitch,
        EnterShopSecondFloor, ExitShopSecondFloor, KYOGetWire, HappyRobotHome, JudgeHappyRobotWire, KYOSetWire,
        OpenGate, EnterGate, ChangeCameraBorder, OpenWindow, KYOChatWithKYO, KYOChatWithWaiter, WaiterCompleteChat,
        KYOChatWithChef, KYOAskPhoto, KYOChatWithConfusedRobot, KYOChatWithStubbornRobot, KYOChatWithMadRobot,
        MadRobotCompleteChat, KYOChatWithInnocentRobot, InnocentRobotCompleteChat, KYOStirDuck, KYOReadMail,
        KYOInteractKYO, ChatWithGarbage, KYOHaveGarbage, InitSavePoint3, InitSavePoint4, InitSavePoint4_2,
        ChatWithHopefulRobot, HopefulRobotCompleteChat, KYOChatWithDD, Surf, JumpToScene_03, PickUpKey,
        TalkWithSeesawRobot, HasInteractWithSeesaw, KYOHaveTinyObject, JumpToThankScene, KYOHaveKey, PlayWithCar,
        HasInserttheKey, LookupKYO2, KYOGetEye, KYOInstallEye, KYOHoldEye, ChefHaveEye, KYOReadMail2, KYOHoldTinyObject,
        GarbageTruckHasKey, DDholdBulb,
    };
    // clang-format on

    Condition condition = Condition::ClimbLadder;
    // A node whose settings leave this out asks ClimbLadder.
    SETTINGS(Node, condition)

private:
    // Takes no arguments, so whatever a case needs to know comes from `condition` and from shared
    // objects.
    Status Tick() override;
};
