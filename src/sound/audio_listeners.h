#pragma once
/// Two ways to carry the scene's ears about. Each moves its own object, which has the `AudioListener`.

#include "platform/scene/component.h"

/// Listens from the point of the stage that the main camera faces.
class AudioListenerController : public Component {
public:
    float defaultZ = 0;
    SETTINGS(Component, defaultZ)

private:
    void Step() override;
};

/// Drifts after the hero under control.
class AudioListenerFollowTarget : public Component {
public:
    /// The share of the remaining way that it covers each frame.
    float step = 0.1f;
    Vec3 offset{0};
    SETTINGS(Component, step, offset)

private:
    void Step() override;

    Ref<Object> m_target;
};
