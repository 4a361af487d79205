/*
 * Switches named lamps for the story, and makes others flicker. The flicker runs in fixed beats:
 * each beat moves the light by deltas worked out when a target was last chosen. `setNewTargets` is
 * shared by both steps, and the range alone decides when it is set again.
 */
#include "camera/lights.h"

#include <cmath>

#include "interaction/lint.h"
#include "platform/render/light.h"

namespace {

/// The flicker's own beat, in seconds.
constexpr float kTick = 0.02f;

float Within(float offset) {
    return Random::Range(-offset, offset);
}

}  // namespace

Status ChangeLight::Tick() {
    // A missing lamp is passed over and the node still succeeds, so the tree goes on.
    if (const Ref<Object> lamp = Find("Light/" + lightName)) lamp->Get<Light>()->SetEnabled(open);
    return Status::Success;
}

void ChangeLight::Lint() {
    LintPath("Light/" + lightName);
}

void FlickeringLight::OnStart() {
    light = Sibling<Light>();
    intensityOrigin = light->intensity;
    rangeOrigin = light->range;
    positionOrigin = Position();
    setNewTargets = true;
    // From here the settings are in working units, so this must run once, before the offsets. A
    // scale of 1 becomes 0.1, and an intensity of 2 then wanders between 1.8 and 2.2. A speed of 1
    // becomes 0.02 of the way per beat, or 50 beats to a target.
    scale *= 0.1f;
    speed *= kTick;
    intensityOffset = intensityOrigin * scale;
    rangeOffset = rangeOrigin * scale;
    positionOffset *= scale * 0.1f;
    mainLoop = {&FlickeringLight::StepIntensityAndRange};
    if (!MakeSourceStationary) mainLoop.push_back(&FlickeringLight::StepPosition);
}

void FlickeringLight::Step() {
    if (deltaSum >= kTick) {
        for (const auto step : mainLoop) (this->*step)();
        // The remainder is kept: at 100 frames a second, about every second frame has a beat. No
        // frame has more than one.
        deltaSum -= kTick;
    }
    deltaSum += Time::Delta();
}

void FlickeringLight::StepIntensityAndRange() {
    if (setNewTargets) {
        intensityDelta = (intensityOrigin + Within(intensityOffset) - light->intensity) * speed;
        rangeTarget = rangeOrigin + Within(rangeOffset);
        rangeDelta = (rangeTarget - light->range) * speed;
    }
    light->intensity += intensityDelta;
    light->range += rangeDelta;
    // A fast flicker can step right over its target, and would then grow or fade without end.
    const float left = rangeTarget - light->range;
    setNewTargets = std::abs(left) < scale * 5 || left * rangeDelta < 0;
}

void FlickeringLight::StepPosition() {
    // The range step has just set this flag in the same beat, so the position stays still until
    // the range first arrives.
    if (setNewTargets) {
        const Vec3 direction = Normalized({Within(1), Within(1), Within(1)});
        positionDelta = (positionOrigin + direction * positionOffset - Position()) * speed;
    }
    Owner().Translate(positionDelta);
}
