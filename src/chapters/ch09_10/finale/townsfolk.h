#pragma once
/// The finale's townsfolk, who mostly look alive: they idle by weight, talk when the story has them talk, and fall
/// back to an idle after. A few walk, turn to Kyo, perch on DD's screen or leave.

#include <string>
#include <vector>

#include "chapters/common/wandering_listener.h"
#include "chapters/common/weighted_idle_listener.h"

class Character;
class Skeleton;

/// A DD-like townsperson who idles and strolls between two marks; one whose marks are the same point stands still.
class NPCDDListener : public WanderingListener {
public:
    float speed = 0;
    SETTINGS(WanderingListener, speed)

    NPCDDListener();

private:
    /// He strolls on, then turns if that took him past a mark.
    void Step() override;
};

/// The engineer, who walks to where the story sends him and tells it when he is there.
class EngineerListener : public WeightedIdleListener {
public:
    float walkSpeed = 2;
    SETTINGS(WeightedIdleListener, walkSpeed)

    bool hasMoving = false;

    EngineerListener();

private:
    void Step() override;
};

/// The white bird, who perches on DD's screen and flies off again.
class WhiteBirdListener : public WeightedIdleListener {
public:
    /// The skeleton with DD's screen.
    Ref<Skeleton> followRenderer;
    SETTINGS(WeightedIdleListener, followRenderer)

    WhiteBirdListener();

private:
    void Perch();
};

class Elliot10Listener : public WeightedIdleListener {
public:
    Elliot10Listener();
};

/// The sailor bot, who always turns to Kyo.
class SailorBotListener : public WeightedIdleListener {
public:
    SailorBotListener();

private:
    void Step() override;

    Ref<Character> m_KYO;
};

/// The boy with the music, who walks off for good after a while.
class GreenBoyListener : public WeightedIdleListener {
public:
    float walkSpeed = 1;
    SETTINGS(WeightedIdleListener, walkSpeed)

    GreenBoyListener();

private:
    void Step() override;

    bool m_Beating = true;
};

class ChefListener : public WeightedIdleListener {
public:
    ChefListener();
};

class ZackListener : public WeightedIdleListener {
public:
    ZackListener();
};

class Chamberlain10Listener : public WeightedIdleListener {
public:
    Chamberlain10Listener();
};

/// Those with one idle of their own to go back to.
class RoadRobotListener : public ReactingListener {
public:
    RoadRobotListener();
};

class RadioRobotListener : public ReactingListener {
public:
    RadioRobotListener();
};

class MemoryKeeperListenery : public ReactingListener {
public:
    MemoryKeeperListenery();
};
