/// How the story's trees direct the main camera.
#pragma once

#include <string>

#include "platform/scene/maths.h"
#include "platform/trees/node.h"

class CameraFollowEnable : public Node {
public:
    bool follow = false;
    SETTINGS(Node, follow)

    Status Tick() override;
};

class CameraShake : public Node {
public:
    int amplitude = 1;
    int waveLength = 1;
    SETTINGS(Node, amplitude, waveLength)

    Status Tick() override;
};

/// Takes the camera to a position: at once, or over `changeTime` seconds.
class ChangeCameraPosition : public Node {
public:
    Vec3 position{0};
    /// Only for a cut; zero leaves the rotation as it is.
    Vec3 rotation{0};
    bool followEnableWhenComplete = false;
    float changeTime = 0;
    /// Succeeds while the move goes on. The node's next run then only reports on that move.
    bool dontNeedWait = false;
    SETTINGS(Node, position, rotation, followEnableWhenComplete, changeTime, dontNeedWait)

    void SetUp() override { m_Execute = m_Complete = false; }
    Status Tick() override;

private:
    void Cut();

    bool m_Execute = false;
    bool m_Complete = false;
};

/// Eases the camera's height and depth, and waits for it.
class ChangeCameraPositionYZ : public Node {
public:
    float speed = 0;
    bool changeY = false;
    float targetY = 0;
    bool changeZ = false;
    float targetZ = 0;
    SETTINGS(Node, speed, changeY, targetY, changeZ, targetZ)

    void SetUp() override { m_Execute = m_Complete = false; }
    Status Tick() override;

private:
    bool m_Execute = false;
    bool m_Complete = false;
};

/// Follows the hero under control, or else a named object; with no such object, nothing.
class ChangeCameraTarget : public Node {
public:
    std::string targetName;
    bool followCharacter = false;
    SETTINGS(Node, targetName, followCharacter)
    void Lint() override;

    Status Tick() override;
};

/// Follows a skeleton that has a point for it.
class SetCameraTarget : public Node {
public:
    int objectID = 0;
    SETTINGS(Node, objectID)
    void Lint() override;

    Status Tick() override;
};

class SetCameraBorder : public Node {
public:
    Vec3 leftPos{0}, rightPos{0};
    SETTINGS(Node, leftPos, rightPos)

    Status Tick() override;
};

class SetFOV : public Node {
public:
    float fov = 0;
    SETTINGS(Node, fov)

    Status Tick() override;
};

class PlayCameraAnimation : public Node {
public:
    std::string animationName;
    SETTINGS(Node, animationName)

    Status Tick() override;
    void Lint() override;
};

class WaitCameraAnimation : public Node {
public:
    std::string animationName;
    SETTINGS(Node, animationName)

    Status Tick() override;
    void Lint() override;
};
