#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/content/data.h"
#include "platform/ui/input.h"
#include "playtest/session.h"

/// Something a player can tell by looking.
using Condition = std::function<bool()>;

/// The one who plays a route: a finger, a few keys, and limited patience. It has no other way into the game.
class Player {
public:
    explicit Player(Session& session) : m_Session(session) {}

    /// Where `shot` steps save their pictures; empty for nowhere.
    std::string shotsDir;
    /// Where the game begins when it is started.
    std::string firstScene;

    /// Positions are pixels from the screen's bottom left.
    void Tap(Vec2 position);
    /// Puts the finger down, slides it for `slideSeconds`, rests for `restSeconds`, and lifts it.
    void Drag(Vec2 from, Vec2 to, float slideSeconds, float restSeconds, float pressure = Touch::kLight);
    void Press(Key key, float seconds);
    /// Starts the game again, after it has quit or while it runs: it ends as at a quit, and keeps what it saved.
    void StartAgain();

    /// Lets a frame pass, unless a step under way has run out of time or reached its `until`.
    void Wait();
    void Wait(float seconds);
    /// Waits for as long as `obstacle` names something that is in the way. If time runs out, that is the reason given.
    void WaitOut(const std::function<std::string()>& obstacle);

    /// Plays one step, for `timeout` seconds at most, and leaves off as soon as `until` holds, if there is one.
    void Attempt(const Data& step, float timeout, const Condition& until, Action play);
    /// Ends the route, naming the steps under way.
    [[noreturn]] void GiveUp(const std::string& reason) const;

private:
    struct Goal {
        Data step;
        double deadline;
        Condition until;
    };
    struct GoalReached {
        size_t depth;
    };

    void RunFrame();

    Session& m_Session;
    /// The outermost first.
    std::vector<Goal> m_Goals;
    std::string m_Obstacle;
};

/// Content as one line of YAML, for messages.
std::string Spell(const Data& data);
