#pragma once

#include "platform/trees/node.h"

/// The questions that the finale's story asks, and the steps that it takes, from the warehouse through Tommy's house,
/// the memory city, the factory and the ruins to the laboratory and the way back to DD. A step is taken only if its
/// test holds, and on every tick that it does.
class Scene10Condition : public Node {
public:
    // clang-format off
    enum class Condition {
        ClimbLadder, OnTheLadder, OnTheUpField, OnTheDownField, KYOPickUp, KYOPickUp2, KYOPickUp3, KYOPutDown,
        KYOPutDown2, KYOPutDown3, KYOThrowAway, DDPickUp, DDPickUp2, DDPickUp3, DDPutDown, DDPutDown2, DDPutDown3,
        DDThrowAway, KYOHoldTinyObject, DDHoldTinyObject, StartInit, EnterWarehouse, JamieInteractKYO, JamieLeaveKYO,
        EnterStorageRoom, LoadStorageRoomInit, EnterTommyHouse, EnterTommyUpstair, BackTommyHouse, InteractTommy,
        CheckTommyFollow, InteractGramophone, InteractCup, InteractSofa, InteractAirplane, InteractStrongbox,
        CheckGramophonePlaying, OutTommyHouse, LoadTommyHouseInit, InteractBlackboard, LeaveKYO, EnterStorageRoomInit,
        EnterTommyUpstairInit, EnterMemoryCity, EnterMemoryCityInit, InteractRadioRobot, InteractGarbage, KYOHoldScrew,
        InteractGarbageGirl, InteractWaiter, InteractZackChef, KYOFalling, EnterYard, OutTommyHouseInit, JamiePickUp,
        JamieDiscard, JamieHoldTinyObject, JamieHoldObject, CheckHasInteractGramophone, CheckHasInteractCup,
        CheckHasInteractSofa, CheckHasInteractAirplane, CheckHasInteractStrongbox, KYOHoldRightBoxKey,
        JamieHoldRightBoxKey, InteractShuttle, CheckDesignPaperPicked, EnterFactoryInit, LoadFactoryInit,
        CollectorTrigger, InteractCollector, InteractDDPartCase, KYOHoldDDPard, EnterRuinsInit, LoadCorridorInit,
        CorridorPostprocessing, InteractFilmset, EnterLaboratory, EnterLaboratoryInit, BackCorridor, BackCorridorInit,
        InteractLaboratorySwitch, InteractCapsule, SelectJamieBackCorridor, SelectHumanBackCorridor,
        SelectHumanBackCorridorInit, BackStorgeRoomJamie, BackStorgeRoomHuman, BackStorgeRoomJamieInit,
        BackStorgeRoomHumanInit, BackWarehouse, BackWarehouseHuman, KYOHoldStick, JamieHoldStick, BackWarehouseInit,
        BackWarehouseHumanInit, RescueDD, CheckSelectHuman, BackDD, BackDDHuman, TriggerJamieTruck, JamieTruckEnd,
        LoadMemoryCityInit,
    };
    // clang-format on

    Condition condition = Condition::ClimbLadder;
    SETTINGS(Node, condition)

private:
    Status Tick() override;
};
