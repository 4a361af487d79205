/// Volumes that retune the camera when someone walks in. Nothing is put back when they leave.
#pragma once

#include "platform/scene/component.h"

class Character;

/// Gives the camera a new height and depth, or a new way of following, when the hero it follows comes in.
class CameraTrigger : public Component {
public:
    float speed = 0;
    bool changeY = false;
    float targetY = 0;
    bool changeZ = false;
    float targetZ = 0;
    /// Sets `followY` and `offsetY`, in place of easing to the targets.
    bool changeCameraMode = false;
    bool followY = false;
    float offsetY = 0;
    /// Unless 0, the one who counts, whomever the camera follows.
    int SpecialObjectID = 0;
    SETTINGS(Component, speed, changeY, targetY, changeZ, targetZ, changeCameraMode, followY, offsetY, SpecialObjectID)

    void OnTriggerEnter(Shape& other) override;

private:
    bool Counts(const Shape& shape) const;
};

/// The same, but only if the player is pushing a certain way.
class ConditionCameraTrigger : public CameraTrigger {
public:
    enum class CameraTriggerCondition { ClimbUp, ClimbDown, Left, Right };

    CameraTriggerCondition condition = CameraTriggerCondition::ClimbUp;
    SETTINGS(CameraTrigger, condition)

    bool checkCondition() const;
    void OnTriggerEnter(Shape& other) override;
};

/// Switches the follow on or off when anything comes in.
class CameraFollow : public Component {
public:
    bool follow = false;
    SETTINGS(Component, follow)

    void OnTriggerEnter(Shape& other) override;
};

/// Moves the borders of the view, and the walls that go with them, when the hero under control comes in.
class CameraBorderController : public Component {
public:
    Ref<Object> leftBorder, leftObstacle, rightBorder, rightObstacle;
    bool triggerOnce = false;
    bool changeLeftBorder = false;
    Vec3 leftBorderPos{0}, leftObstaclePos{0};
    bool changeRightBorder = false;
    Vec3 rightBorderPos{0}, rightObstaclePos{0};
    SETTINGS(Component, leftBorder, leftObstacle, rightBorder, rightObstacle, triggerOnce, changeLeftBorder,
             leftBorderPos, leftObstaclePos, changeRightBorder, rightBorderPos, rightObstaclePos)

    void OnTriggerEnter(Shape& other) override;
};

/// Moves the borders when Kyo or Jamie comes in. With any other `characterId`, every scene trigger counts.
class TriggerCameraBorder : public Component {
public:
    Ref<Object> leftTf, rightTf;
    Vec3 leftBorderPos{0}, rightBorderPos{0};
    int characterId = 0;
    SETTINGS(Component, leftTf, rightTf, leftBorderPos, rightBorderPos, characterId)

    void OnTriggerEnter(Shape& other) override;

private:
    bool Counts(const Shape& shape) const;

    Ref<Character> m_Char;
};
