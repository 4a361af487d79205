#pragma once
/// The ship's cinema: the old time robot who runs the memory machine, the arcade machine, and volumes where someone
/// remarks on what comes in.

#include <string>
#include <vector>

#include "chapters/common/reacting_listener.h"
#include "chapters/common/zones.h"

class TheaterMovie;

/// The time robot. Before the heroes' visit to the memory it idles beside the screen; its turn stops the film and
/// the machine, and it walks to its place by the seats, where it idles from then on.
class TimeRobotListener : public ReactingListener {
public:
    /// The running sums of the weights of its idles.
    std::vector<int> idleWeight;
    float speed = 1;
    Ref<TheaterMovie> theaterMovie;
    SETTINGS(ReactingListener, idleWeight, speed, theaterMovie)

    std::vector<std::string> idleState;
    /// Its place by the seats.
    Vec3 m_targetPos{109, 13.674f, 0};

    TimeRobotListener();

    std::string RandomIdleState() const;

private:
    void OnCreate() override;
    void Step() override;

    void BeginTurn();
    void EndTurn();
    void IdleLoop() { ForceChangeToState(RandomIdleState(), Track(), true); }
};

/// The arcade machine: it starts, shows its win again and again, and shuffles over after the first.
class ArcadegameListener : public ReactingListener {
public:
    bool hasWin = false;

    ArcadegameListener();
};

/// A remark on whatever comes in: every time, or only the first.
class TriggerDialog06 : public DialogueTrigger {
public:
    void PlayDialog() { Say(); }
};
