#pragma once
/// Quakes and what they shake, and the props that move by curves: the storage room's first quake and its shelves, the
/// film set's rumbling, the crowbar and the screw that drop, the tool box, the fall into the ruins, the capsule, and
/// the floating capsules and islands.

#include <vector>

#include "chapters/common/reacting_listener.h"
#include "platform/scene/curve.h"

class ClipPlayer;
class RigidBody;

/// Something on a shelf, knocked about by a quake.
class ShakeItem : public Component {
public:
    Vec3 force{0}, torque{0};
    SETTINGS(Component, force, torque)

    void Shake();
    void Wake() {}
    METHODS(Component, Shake, Wake)
};

/// A shelf that tilts in a quake, and knocks its things about.
class ShakePlatform : public Component {
public:
    Vec3 rotateOffset{0};
    std::vector<Ref<ShakeItem>> items;
    SETTINGS(Component, rotateOffset, items)

    void Shake();
};

/// The storage room quakes the first time a hero comes in.
class StorgeRoomShake : public Component {
public:
    std::vector<Ref<ShakePlatform>> items;
    SETTINGS(Component, items)

private:
    void OnTriggerEnter(Shape& other) override;
};

/// The film set, which rumbles every ten seconds while the story lets it.
class FilmsetListener : public ReactingListener {
public:
    bool startShake = false;

    FilmsetListener();

    void Shake();
    METHODS(ReactingListener, Shake)

private:
    void Step() override;

    float m_CurTime = 10;
};

/// As Jamie passes, the film set rumbles once and a crowbar falls.
class TriggerDropItem : public Component {
    void OnTriggerEnter(Shape& other) override;
};

/// Where the screw slips from Kyo's hand.
class TriggerDropScrew : public Component {
    void OnTriggerEnter(Shape& other) override;
};

/// The tool box in Tommy's house, which the key opens.
class ToolBoxListener : public ReactingListener {
public:
    bool opened = false;
    bool hasKey = false;

    ToolBoxListener();
};

/// The fall into the ruins, as one clip of the camera and the heroes.
class AniFallToRuins : public Component {
public:
    static Ref<AniFallToRuins> Get() { return m_Instance; }

    void PlayAnimation(std::string_view aniName);
    bool CheckComplete() const { return m_HasFallToRuns; }
    /// The clip's events: its end, and the moment the bird flies off and lets everyone go.
    void SetComplete() { m_HasFallToRuns = true; }
    void BirdFlyAway();
    METHODS(Component, SetComplete, BirdFlyAway)

private:
    void OnCreate() override;

    static inline Ref<AniFallToRuins> m_Instance;
    Ref<ClipPlayer> m_Ani;
    bool m_HasFallToRuns = false;
};

/// The foot of the slope into the ruins, where the story lets the sleigh ride end.
class RuinsSlopeFoot : public Component {
public:
    void Rest();
    METHODS(Component, Rest)
};

/// The capsule that carries Jamie up out of the laboratory.
class CapcleListener : public ReactingListener {
public:
    Curve curve = Curve::Linear();
    float duration = 2;
    float targetY = -51;
    SETTINGS(ReactingListener, curve, duration, targetY)

    CapcleListener();

    void Move();
    METHODS(ReactingListener, Move)

private:
    void OnCreate() override;
    void Step() override;

    Vec3 m_OrigPos{0};
    float m_Time = 0;
    float m_Dis = 0;
    bool m_Moving = false;
};

/// A capsule that rises into place, then floats.
class CapsuleUp : public Component {
public:
    Curve curve = Curve::Linear();
    float duration = 3;
    float upOffset = 15;
    SETTINGS(Component, curve, duration, upOffset)

    void StartMove() { m_Moving = true; }
    METHODS(Component, StartMove)

private:
    void OnStart() override;
    void Step() override;

    float curveTime = 0;
    Vec3 m_Distance{0};
    Vec3 m_OrignalPos{0};
    bool m_Moving = false;
};

/// Bobs up and down, each one starting a little apart from the others.
class FloatCapsule : public Component {
public:
    float offset = 0.2f;
    float speed = 0.2f;
    SETTINGS(Component, offset, speed)

private:
    void OnStart() override;
    void Step() override;

    float delayFrame = 0;
    Vec3 m_Top{0}, m_Bottom{0};
    int m_Frames = 0;
    int m_Direction = 1;
};

/// Rises and sinks along its curve, over and over.
class FloatingIsland : public Component {
public:
    float delay = 0;
    Curve YCurve = Curve::Linear();
    Vec3 scale{1};
    SETTINGS(Component, delay, YCurve, scale)

private:
    void OnStart() override { _pos = Position(); }
    void Step() override;

    float _curveTime = 0;
    float _time = 0;
    Vec3 _pos{0};
};
