/// Lamps that the story switches, and flames that flicker.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/trees/node.h"

class Light;

/// Switches the light at "Light/<lightName>", if there is one.
class ChangeLight : public Node {
public:
    std::string lightName;
    bool open = false;
    SETTINGS(Node, lightName, open)
    void Lint() override;

    Status Tick() override;
};

/// Makes the light beside it wander around its authored intensity, range and position.
class FlickeringLight : public Component {
public:
    /// How far it wanders, in tenths of the authored values.
    float scale = 1;
    /// How much of the way to each new target it goes in a second.
    float speed = 1;
    bool MakeSourceStationary = false;
    float positionOffset = 1;
    SETTINGS(Component, scale, speed, MakeSourceStationary, positionOffset)

private:
    void OnStart() override;
    void Step() override;
    void StepIntensityAndRange();
    void StepPosition();

    std::vector<void (FlickeringLight::*)()> mainLoop;
    Ref<Light> light;
    float intensityOrigin = 0, intensityOffset = 0, intensityDelta = 0;
    float rangeOrigin = 0, rangeOffset = 0, rangeTarget = 0, rangeDelta = 0;
    Vec3 positionOrigin{0}, positionDelta{0};
    bool setNewTargets = false;
    float deltaSum = 0;
};
