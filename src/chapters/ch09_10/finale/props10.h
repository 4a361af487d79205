#pragma once
/// The finale's small volumes and props, which mostly set flags that its story asks about.

#include <string>
#include <vector>

#include "chapters/common/kyo_ladder.h"
#include "chapters/common/reacting_listener.h"
#include "platform/scene/component.h"

class BoxShape;

/// Says a line once, as Kyo first comes in: his own, or Jamie's, with an animation to go with it. Kyo talks with his
/// body alone while his wheels go on, and Jamie is held in her pose until the story lets her go.
class TriggerDialog10 : public Component, public AnimationObserver {
public:
    int textId = 0;
    /// Kyo or Jamie.
    int targetId = 1;
    std::string ani;
    SETTINGS(Component, textId, targetId, ani)

    void HandleComplete(AnimationState& state, int trackIndex, int loopCount) override;

private:
    void OnStart() override;
    void OnTriggerEnter(Shape& other) override;

    Ref<BoxShape> m_Collider;
};

/// The gramophone in Tommy's house. While its record plays, the music upstairs is heard through the floor.
class GramophoneAnimationStateListener : public ReactingListener {
public:
    bool playing = false;

    GramophoneAnimationStateListener();
};

/// The locker in Tommy's house; once open, the design paper inside can be taken.
class HouseLockerListener : public ReactingListener {
public:
    bool opened = false;

    HouseLockerListener();
};

/// Shows some things while Kyo is inside.
class ActiveField : public Component {
public:
    std::vector<Ref<Object>> tfs;
    SETTINGS(Component, tfs)

private:
    void OnTriggerEnter(Shape& other) override;
    void OnTriggerExit(Shape& other) override;
};

/// Gives whatever falls in a kick and a spin.
class AddForceByTrigger : public Component {
public:
    Vec3 force{0}, torque{0};
    SETTINGS(Component, force, torque)

private:
    void OnTriggerEnter(Shape& other) override;
};

/// A ladder of the finale that Kyo climbs; it makes itself known to his listener by its name.
class Ladder10 : public KyoLadder {};

/// At the top of the ladder up to Kyo's button in the factory: Kyo and Jamie stop following, and Jamie's flight
/// there begins.
class KYOClimbUpChinampa : public Component {
    void OnTriggerEnter(Shape& other) override;
};

/// Where Kyo comes down, Kyo's and Jamie's following is switched off or on again.
class KYOJamieFollowed : public Component {
public:
    bool forbidFollowed = false;
    SETTINGS(Component, forbidFollowed)

private:
    void OnTriggerEnter(Shape& other) override;
};

/// The helmet on Kyo's head: seen from behind while he climbs.
class KYOHelmet : public Component {
public:
    Ref<Object> front, rear;
    bool isOnHead = false;
    SETTINGS(Component, front, rear, isOnHead)

    /// The helmet of the scene, the one whose prompt Kyo takes it by.
    static Ref<KYOHelmet> OfField();

private:
    void Step() override;

    bool m_OnLadder = false;
};
