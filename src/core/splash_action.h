#pragma once

#include "core/scene_splash.h"
#include "platform/trees/node.h"

/// Runs a fade and waits for its end, at which it can bring up the retry panel.
class SplashAction : public Node {
public:
    SceneSplash::FadeMode mode = SceneSplash::FadeMode::SceneStart;
    bool UIEnable = false;
    bool showRetry = false;
    bool active = false;
    SETTINGS(Node, mode, UIEnable, showRetry, active)

private:
    void SetUp() override { m_Execute = m_Complete = false; }
    Status Tick() override;
    void Finish();

    bool m_Execute = false;
    bool m_Complete = false;
};
