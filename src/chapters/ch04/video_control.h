#pragma once
/// A film shown over the whole screen in the marsh, by name: it loads into the scene's full-screen player, shows once
/// its first frames are ready, and is hidden again at its end.

#include <string>

#include "platform/trees/node.h"

class FullScreenVideoContrller;

class VideoControl : public Node {
public:
    std::string videoName;
    SETTINGS(Node, videoName)

private:
    Status Tick() override;

    bool m_Execute = false;
    Ref<FullScreenVideoContrller> m_Ctrl;
};
