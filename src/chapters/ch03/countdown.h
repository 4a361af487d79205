#pragma once
/// The escape from the lab: a minute to reach the lift once the lab begins to blow up, and another go after a fade to
/// black if the time runs out.

#include <string>

#include "platform/scene/component.h"
#include "platform/ui/label.h"

/// The countdown on the interface, as minutes and seconds.
class TimerController : public Component {
public:
    Ref<Label> curTime;
    SETTINGS(Component, curTime)

    /// The first explosion's smoke, which a retry clears away; -1 when there is none.
    int resetEffectID = -1;

    void Init(float duration);
    /// "01:00" for a minute: the time shown, in whole seconds.
    static std::string ChangeTimeToString(float time);
    /// The heroes got away in time.
    void Complete();
    void ShowRetry();
    /// Puts the heroes and the lab back as they were when the countdown began, and counts down again.
    void ReStart();
    void ReStart2();
    METHODS(Component, Init, Complete, ShowRetry, ReStart, ReStart2)

private:
    void Step() override;
    void TimeOut();

    bool m_Start = false;
    float m_Duration = 0;
};

/// The escape's first explosion, as the hero comes by: the camera holds still, Kyo takes to the lift's car and DD is
/// thrown about.
class CameraFixXTrigger : public Component {
public:
    /// The hero whose coming sets it off.
    int objectID = 0;
    /// Where the camera holds.
    float Xpos = 0;
    float offsetY = 0;
    SETTINGS(Component, objectID, Xpos, offsetY)

private:
    void OnTriggerEnter(Shape& other) override;
};
