/// A screen in the world that shows what another camera sees, whatever the shape of the window.
#pragma once

#include "platform/scene/component.h"

class Camera;

/// It keeps that camera's viewport on a rectangle centred on its own object. Nothing can stand in front of it.
class Monitor : public Component {
public:
    Ref<Camera> camera;
    Vec2 size{1};
    SETTINGS(Component, camera, size)

private:
    void LateStep() override;
};
