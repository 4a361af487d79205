#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

/// A stretch of ground with sounds of its own, which a hero's `ParameterConfig` takes on entering it.
class TriggerConfigParameter : public Component {
public:
    /// The ids of the `ParameterConfig`s it applies to.
    std::vector<int> triggerList;
    std::string audioFallToGround;
    std::string audioWalk;
    SETTINGS(Component, triggerList, audioFallToGround, audioWalk)
    void Lint() override;

private:
    void OnTriggerEnter(Shape& other) override;
};
