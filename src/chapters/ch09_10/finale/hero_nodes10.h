#pragma once
/// The finale's hero switch, its ladders, and the volumes that move the camera's top and bottom.

#include "chapters/common/change_character.h"
#include "heroes/climb_ladder.h"
#include "heroes/follow_object.h"

class CameraController;
class Jamie_Character10;

/// Kyo's partner is DD, or Jamie once the switch button shows her, in either of her forms. From any partner the
/// switch goes back to Kyo; nobody switches on a ladder.
class ChangeCharacter10 : public ChangeCharacter {
    bool Refuses() const override;
    bool Switch() override;

    void BackToKyo(int from);
    void ToDD();
    void ToHuman();
    /// Returns false when she takes over at once, in the middle of something that she and Kyo do together.
    bool ToJamie();
};

class ClimbLadder10 : public ClimbLadder {
public:
    ClimbLadder10();
};

/// A volume that gives the camera, and Jamie, new heights to keep between as the hero under control comes in.
class ChangeCameraVerticalBorder10 : public Component {
public:
    Vec3 topPos{0}, bottomPos{0};
    SETTINGS(Component, topPos, bottomPos)

private:
    void OnCreate() override;
    void OnTriggerEnter(Shape& other) override;

    Ref<CameraController> m_CameraController;
    Ref<Jamie_Character10> m_Jamie;
};

/// Following in the finale: nobody follows while the story holds him or while Jamie carries Kyo, and with
/// `judgeHeight` nobody follows up or down more than a storey.
class Scene10FollowObject : public FollowObject {
public:
    bool judgeHeight = false;
    SETTINGS(FollowObject, judgeHeight)

private:
    void Step() override;
};
