#pragma once
/// The people and machines of the finale's memory city and ruins: the girl and her litter-bin robot, who pass the
/// screw between them; the waiter; the collector who sweeps up DD's part; DD as he is remembered there; and the ruins'
/// ground, which shakes until it falls away.

#include "chapters/common/reacting_listener.h"
#include "chapters/common/wandering_listener.h"

class CameraController;
class CapsuleMover;

/// A little robot that rolls after whoever has the screw, swallows it when it lies loose, and spits it out again.
class GarbageListener : public ReactingListener {
public:
    float speed = 2;
    float gravity = 30;
    Ref<Object> screw;
    SETTINGS(ReactingListener, speed, gravity, screw)

    /// It rolls to the screw and swallows it.
    bool suckItem = false;

    GarbageListener();

    /// Rolls after the one who has the screw; none to stop.
    void SetFollowTarget(Ref<Object> target) { followTarget = target; }
    METHODS(ReactingListener, SetFollowTarget)

private:
    void OnCreate() override;
    void Step() override;

    void Follow();
    /// Returns whether it is swallowing the screw this frame, and so does not move.
    bool Fetch();
    void Leak();

    Ref<Object> followTarget;
    Ref<CapsuleMover> m_Controller;
    Vec3 m_Velocity{0};
    /// It has spat the screw out once; later it goes to the girl instead.
    bool hasSuck = false;
};

/// The girl who wanders her street. Her robot brings her the screw, and she throws it back down.
class GarbageGirlListener : public WanderingListener {
public:
    Ref<Object> screw;
    float gravity = 30;
    Ref<GarbageListener> garbage;
    SETTINGS(WanderingListener, screw, gravity, garbage)

    GarbageGirlListener();

private:
    void OnCreate() override;
    void Wander(float speed) override;
    void ThrowScrew();

    Ref<CapsuleMover> m_Controller;
    Vec3 m_Velocity{0};
};

/// The waiter who paces outside the restaurant. He never runs; a talk ends whatever he was doing.
class WaiterListener : public WanderingListener {
public:
    WaiterListener();
};

/// The collector, who recites his poem, and sweeps DD's part clean for Kyo.
class CollectorListener : public ReactingListener {
public:
    bool ddPartCleaned = false;

    CollectorListener();
};

/// DD as the memory shows him: he walks up, plays with a bird, and looks for it in vain.
class RuinsDD : public ReactingListener {
public:
    float speed = 2;
    SETTINGS(ReactingListener, speed)

    /// He has given up looking, and the fall into the ruins can come.
    bool falling = false;

    RuinsDD();

private:
    void Step() override;
};

/// The ground of the ruins: while it moves the camera shakes without a break, until it falls.
class RuinsGroundListener : public ReactingListener {
public:
    RuinsGroundListener();

private:
    void Step() override;

    Ref<CameraController> m_CC;
    bool m_Shake = false;
};
