#pragma once

#include "platform/trees/node.h"

/// Small steps of the whale ship's story, among them the way aboard from the trip selection.
class Scene06Condition2 : public Node {
public:
    enum class Condition {
        TriggerDialogElevator = 0,
        ActionUpdateKYOAniState = 1,
        ActionJamieFixed = 2,
        ActionJamieNOFixed = 3,
        ActionLunchShipInit = 4,
        ActionShipShake = 5,
        TripSelectPlayVideo = 8,
        TripSelectComplete = 9,
        ActionKyoLastGround = 10,
    };

    Condition condition = Condition::TripSelectPlayVideo;
    SETTINGS(Node, condition)

private:
    Status Tick() override;
};
