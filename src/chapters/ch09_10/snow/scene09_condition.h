#pragma once

#include "platform/trees/node.h"

/// The questions that the snow chapter's story asks, and the steps that it takes. A step is taken only if its test
/// holds. Only the start of the sleigh run reports failure after it has acted.
class Scene09Condition : public Node {
public:
    // clang-format off
    enum class Condition {
        ClimbLadder, OnTheLadder, OnTheUpField, OnTheDownField, KYOPickUp, KYOPickUp2, KYOPickUp3, KYOPutDown,
        KYOPutDown2, KYOPutDown3, KYOThrowAway, DDPickUp, DDPickUp2, DDPickUp3, DDPutDown, DDPutDown2, DDPutDown3,
        DDThrowAway, KYOHoldTinyObject, DDHoldTinyObject, SleighTrigger, SleighInit, InitRoom, DDSit, InteractGasBot,
        CheckGasBotStand, CheckDDSitByFire, CheckFired, InteractBonFire, FireStoke, DDProtectKYO, KYORescueJamie,
        GoBackRescueJamie, PrepareJamiePushDD, RemindFire, CheckRemindFire, KYOPickUpCup, TriggerDialogSnow,
        TriggerFindJamie, TriggerDialogSnowField, TriggerDialogGasStation, TriggerDialogCleaningBot,
        InteractCleaningBot, CondoleDD, JamieFollow, TriggerJamieBackSeekDD, EnterRoomInit, EnterNextScene,
        ActionJamieCanFollow, InteractBonFireEnd,
    };
    // clang-format on

    Condition condition = Condition::ClimbLadder;
    SETTINGS(Node, condition)

private:
    Status Tick() override;
};

/// Whether the bonfire has been stoked that many times.
class Scene09CheckBonFireCount : public Node {
public:
    float stokeCount = 0;
    SETTINGS(Node, stokeCount)

private:
    Status Tick() override;
};
