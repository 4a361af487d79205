#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/curve.h"
#include "platform/scene/object.h"

/// Where Kyo is on a ladder, and his motion from rung to rung. His listener is one; the ladder node chooses the rung.
/// A ladder is an object whose children are its rungs, from the bottom up.
class LadderClimber {
public:
    using Rungs = std::vector<Ref<Object>>;

    /// How much of one step is done, over seconds.
    Curve climbUpCurve{{{0, 0}, {0.4f, 1}}};
    Curve climbDownCurve{{{0, 0}, {0.4f, 1}}};

    /// The rung he is at, or moving to.
    int curFloor = 0;
    int floorCount = 0;
    /// False when the top rung is a dead end.
    bool canLeaveLadder = true;

    /// Notes the rungs of the object with that name, if it has any and the name is new.
    void AddLadder(const std::string& name);
    void GetOnLadder(const std::string& name, bool atTop);
    /// Drops whatever step is under way, and heads for the foot of the ladder.
    void StartSlide();
    /// Drops whatever step or slide is under way, and leaves him where he is: for a story that takes him off.
    void StopClimbing();

protected:
    ~LadderClimber() = default;

    /// These move to `curFloor` from the rung below or above it.
    void StartStepUp();
    void StartStepDown();
    /// One frame's motion. Returns true on the frame that a slide reaches the foot.
    bool MoveOnLadder(Object& climber);

private:
    bool StepFrom(int rung, const Curve& curve, Object& climber);

    std::map<std::string, Rungs> ladderDic;
    Rungs m_ClimbPointArray;
    bool m_ClimbUp = false;
    bool m_ClimbDown = false;
    bool m_ClimbDownSlide = false;
    float m_CurTime = 0;
};
