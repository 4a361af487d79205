/*
 * A tree node that puts one question, picked by its setting, and gives the answer as its status on
 * a tick.
 */
#pragma once

#include "platform/trees/node.h"

/// The questions that the prologue's story asks.
class Scene00Condition : public Node {
public:
    enum class Condition {
        KYOInteractWithTube,
        DDInteractWithTube,
        KYODiaglogue9,
        KYOOpenDoor,
        DDOpenDoor,
        KYOInteractWithStove,
        NeedChooseLanguage,
    };

    Condition condition = Condition::KYOInteractWithTube;
    SETTINGS(Node, condition)

private:
    Status Tick() override;
};
