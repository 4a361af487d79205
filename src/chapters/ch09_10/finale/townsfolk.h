#pragma once
/// The finale's townsfolk, who mostly look alive: they idle by weight, talk when the story has them talk, and fall
/// back to an idle after. A few walk, turn to Kyo, perch on DD's screen or leave.

#include <string>
#include <vector>

#include "chapters/common/reacting_listener.h"
#include "chapters/common/wandering_listener.h"

class Character;
class Skeleton;

/// One who idles by weight: each loop end draws the next idle, which carries on if it is the same one.
class IdlingListener : public ReactingListener {
public:
    std::vector<std::string> idleState;
    /// Running sums, one for each idle.
    std::vector<int> idleWeight;
    SETTINGS(ReactingListener, idleState, idleWeight)

    std::string RandomIdleState() const;

protected:
    /// After these, the next idle.
    void IdleAfter(std::initializer_list<const char*> animations);
    Reaction NextIdle();
};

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
class EngineerListener : public IdlingListener {
public:
    float walkSpeed = 2;
    SETTINGS(IdlingListener, walkSpeed)

    bool hasMoving = false;

    EngineerListener();

private:
    void Step() override;
};

/// The white bird, who perches on DD's screen and flies off again.
class WhiteBirdListener : public IdlingListener {
public:
    /// The skeleton with DD's screen.
    Ref<Skeleton> followRenderer;
    SETTINGS(IdlingListener, followRenderer)

    WhiteBirdListener();

private:
    void Perch();
};

class Elliot10Listener : public IdlingListener {
public:
    Elliot10Listener();
};

/// The sailor bot, who always turns to Kyo.
class SailorBotListener : public IdlingListener {
public:
    SailorBotListener();

private:
    void Step() override;

    Ref<Character> m_KYO;
};

/// The boy with the music, who walks off for good after a while.
class GreenBoyListener : public IdlingListener {
public:
    float walkSpeed = 1;
    SETTINGS(IdlingListener, walkSpeed)

    GreenBoyListener();

private:
    void Step() override;

    bool m_Beating = true;
};

class ChefListener : public IdlingListener {
public:
    ChefListener();
};

class ZackListener : public IdlingListener {
public:
    ZackListener();
};

class Chamberlain10Listener : public IdlingListener {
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
