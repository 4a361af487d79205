#pragma once
/// The magnet bot of the memory. It sleeps until DD takes the steel bridge, then paces between two borders. Kyo,
/// with a metal pipe in his hands, is pulled up onto its magnet; DD sends it to a place where it lets him drop, and
/// then it walks off for good.

#include "chapters/common/reacting_listener.h"
#include "platform/scene/curve.h"

class MagnetBot : public ReactingListener {
public:
    /// How Kyo drops when the magnet lets go.
    Curve kyoFallCurve = Curve::Linear();
    float moveSpeed = 1;
    SETTINGS(ReactingListener, kyoFallCurve, moveSpeed)

    bool hasWakeup = false;
    /// It has begun to set Kyo down, and walks off with a rattle.
    bool hasComplete = false;

    MagnetBot();

    void Wakeup();
    void PreRescueKYO();
    void RescueKYO();
    void StopMoving() { m_Moving = false; }
    void KYOFallFinished();
    METHODS(ReactingListener, Wakeup, PreRescueKYO, RescueKYO, StopMoving)

private:
    void OnTriggerEnter(Shape& other) override;
    void Step() override;

    void Walk();
    void Rattle(const char* sound);
    void ReleaseKyo();
    void WalkOff();

    bool m_Moving = false;
};
