#pragma once

#include "platform/trees/node.h"

/// The questions that chapter 07's story asks, from the forest to the tent, and the steps that it takes. A step is
/// taken only if its test holds, and on every tick that it does.
class Scene07Condition : public Node {
public:
    // clang-format off
    enum class Condition {
        ClimbLadder, OnTheLadder, OnTheUpField, OnTheDownField, KYOPickUp, KYOPickUp2, KYOPickUp3, KYOPutDown,
        KYOPutDown2, KYOPutDown3, DDPickUp, DDPickUp2, DDPickUp3, DDPutDown, DDPutDown2, DDPutDown3, KYOHoldTinyObject,
        DDHoldTinyObject, InitStart, RestoreScale, SowSeed, UpSlope, DownSlope, Watering, OperaterPipeMachine,
        LinkWaterPipe, LinkLightPipe, KYOThrowAway, DDThrowAway, HasWatering, HasLighting, CompleteWatering,
        CompleteLighting, CheckLinkWaterPipe, CheckSowSeed, InteractCowBoy, InitRiver, BuildBridge, InteractSuck,
        InitRoom, EnterTent, PickUpLeaf, ClimbRoof, CheckOnTentSofa, RescueJamie, CheckHoldLeaf,
        PutDownTubeOnCliffEdge, PutDownTubeOnConsole, CheckHoldTube, EnterRiver, InteractSuckInRiver, Debarkation,
        TriggerDialogPrologue, TriggerDialogGarden, CheckLinkLightPipe, KYOPickUp5, CheckWaterPipeLunched,
        JamieSitOnDD, CheckLifterRised, DDRiseLifter, KYOJump, TriggerDialogCowboy, TriggerDialogOwl,
        TriggerDialogTent, JamieSleepOnDD, DDPickUp4, RescueJamieSuccess, EnterNextScene, EnterTentInit,
        ClimbRoofInit, KYOReadTentMail, CheckTentMailClosed, CheckDDNearWatering, OutTent,
    };
    // clang-format on

    Condition condition = Condition::ClimbLadder;
    SETTINGS(Node, condition)

private:
    Status Tick() override;
};
