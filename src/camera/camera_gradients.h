/// Stretches of a level along which the camera changes as a hero walks: it zooms, leads, climbs or draws back.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/curve.h"

class CameraController;
class Character;

/// Zooms along a curve between two marks, and takes the nearer end's value on leaving them.
class CameraGradientFOV : public Component {
public:
    Curve curve = Curve::Linear();
    Ref<Object> leftPos, rightPos;
    float leftFOV = 0, rightFOV = 0;
    /// DD unless set.
    Ref<Character> cha;
    SETTINGS(Component, curve, leftPos, rightPos, leftFOV, rightFOV, cha)

    float distance = 0;
    float fovDistance = 0;
    /// Quiet until the hero comes between the marks.
    bool locked = true;

private:
    void OnStart() override;
    void LateStep() override;
};

/// Zooms evenly while the hero under control is between two marks.
class CameraGradientZ : public Component {
public:
    Ref<Object> leftPos, rightPos;
    float minFOV = 0, maxFOV = 0;
    SETTINGS(Component, leftPos, rightPos, minFOV, maxFOV)

    Ref<Character> cha;
    float distance = 0;
    float fovDistance = 0;

private:
    void OnStart() override;
    void LateStep() override;
};

/// Blends the camera's lead, height and depth between two marks, and eases to the nearer end's on leaving them.
class CameraGradientOffsetBase : public Component {
public:
    Ref<Object> leftTf, rightTf;
    float leftCameraY = 0, rightCameraY = 0;
    float leftOffsetX = 0, rightOffsetX = 0;
    bool moveZ = false;
    float leftCameraZ = 0, rightCameraZ = 0;
    SETTINGS(Component, leftTf, rightTf, leftCameraY, rightCameraY, leftOffsetX, rightOffsetX, moveZ, leftCameraZ,
             rightCameraZ)

    Ref<CameraController> cameraController;
    /// Quiet until whoever it watches comes between the marks.
    bool locked = true;
    float distance = 0;

protected:
    void OnStart() override;
    void Watch(Vec3 position);

private:
    void Leave(float offsetX, float cameraY, float cameraZ);
};

class CameraGradientOffset : public CameraGradientOffsetBase {
public:
    /// DD unless set.
    Ref<Character> cha;
    SETTINGS(CameraGradientOffsetBase, cha)

private:
    void LateStep() override;
};

class CameraGradientOffsetTarget : public CameraGradientOffsetBase {
public:
    /// Unless set, the hero who is first seen under control.
    Ref<Object> target;
    SETTINGS(CameraGradientOffsetBase, target)

private:
    void LateStep() override;
};

/// Blends the camera's height and depth while a hero is between two marks: the one first seen under control.
class ChangeCameraInRegion : public Component {
public:
    Ref<Object> leftTf, rightTf;
    /// The camera's position at each mark; x plays no part.
    Vec3 cameraLeft{0}, cameraRight{0};
    SETTINGS(Component, leftTf, rightTf, cameraLeft, cameraRight)

private:
    void LateStep() override;

    Ref<Character> m_Cha;
    /// How far the camera's goal moves for each unit that the hero walks.
    Vec3 m_CameraStep{0};
};

/// A rail for the camera: its height by its x, between the curve's first and last keys.
class CameraTrack : public Component {
public:
    Curve curve;
    SETTINGS(Component, curve)

    void SetCurve(Vec2 left, Vec2 right);
    METHODS(Component, SetCurve)

private:
    void OnStart() override;
    void LateStep() override;
    void MeasureCurve();

    float m_LeftPoint = 0, m_RightPoint = 0;
};

/// A point for the camera to look at, which crosses its own stretch as the hero under control crosses another.
class CameraPointController : public Component {
public:
    float pointLeftBorder = 0, pointRightBorder = 0;
    float characterLeftBorder = 0, characterRightBorder = 0;
    SETTINGS(Component, pointLeftBorder, pointRightBorder, characterLeftBorder, characterRightBorder)

    /// Puts it where it belongs now, as every frame does.
    void Place();

private:
    void Step() override { Place(); }

    float m_CharacterPointPercent = 0;
};
