#pragma once
/// The long look from the yard outside the lab to the farm, and the heights at which the camera sees each floor of
/// the lab.

#include "platform/scene/component.h"
#include "platform/scene/curve.h"

/// A point that slides towards the farm, taking the camera with it. Part-way there the heroes and Jamie are moved to
/// the farm while the view is between places.
class Scene03CameraAnim : public Component {
public:
    /// How far the point moves in each frame, by the time since the pan began: a step, not a place.
    Curve curve;
    /// Seconds into the pan at which the heroes are moved.
    float eventTime = 0;
    SETTINGS(Component, curve, eventTime)

    void StartMove(Vec3 startPos);
    void TriggerEvent();
    METHODS(Component, StartMove, TriggerEvent)

private:
    void Step() override;

    double m_StartTime = 0;
    float m_Duration = 0;
    bool m_EventComplete = false;
};

/// A stretch of the lab's floors: when Kyo comes onto it, the camera's height for him there.
class KYOCameraYPosition : public Component {
public:
    float yNum = 0;
    SETTINGS(Component, yNum)

private:
    void OnTriggerEnter(Shape& other) override;
};
