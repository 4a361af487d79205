#pragma once

#include "platform/trees/node.h"

/// Small steps of the whale ship's story, beginning with the way aboard from the trip selection.
class Scene06Condition2 : public Node {
public:
    enum class Condition { TripSelectPlayVideo = 8, TripSelectComplete = 9 };

    Condition condition = Condition::TripSelectPlayVideo;
    SETTINGS(Node, condition)

private:
    Status Tick() override;
};
