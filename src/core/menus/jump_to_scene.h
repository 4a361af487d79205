#pragma once

#include "core/scene_controller.h"
#include "platform/scene/component.h"
#include "platform/scene/scenes.h"

/// An empty scene between two chapters, which leads straight on to the one that `SceneController` names.
class JumpToScene : public Component {
    void OnCreate() override {
        const std::string& name = SceneController::Get().jumpToSceneName;
        Scenes::Load(name.empty() ? "MainScene" : name);
    }
};
