/*
 * Moves a climber from rung to rung along a curve, or slides him down to the foot. `GetOnLadder`
 * has to come first, as it fills the rungs that all motion reads. `curFloor` is the destination of
 * a step, set before the step starts, and its neighbour is where the step began. `MoveOnLadder`
 * then advances whichever motion is flagged, one frame at a time.
 */
#include "heroes/ladder_climber.h"

#include "platform/scene/clock.h"

namespace {

constexpr float kSlideSpeed = 3;

}  // namespace

void LadderClimber::AddLadder(const std::string& name) {
    // A ladder registered twice keeps the rungs it was first given.
    if (ladderDic.contains(name)) return;
    // An object without children is not noted, so `GetOnLadder` faults on it just as on a missing
    // one.
    const Ref<Object> ladder = Find(name);
    if (ladder && !ladder->Children().empty()) ladderDic[name] = {ladder->Children().begin(), ladder->Children().end()};
}

void LadderClimber::GetOnLadder(const std::string& name, bool atTop) {
    if (!ladderDic.contains(name)) AddLadder(name);
    if (!ladderDic.contains(name)) ThrowFault("no ladder \"{}\" with rungs", name);
    m_ClimbPointArray = ladderDic[name];
    floorCount = int(m_ClimbPointArray.size());
    curFloor = atTop ? floorCount - 1 : 0;
}

void LadderClimber::StartStepUp() {
    // A step up comes from the rung below, and rung 0 has none, so the call then starts nothing.
    m_ClimbUp = curFloor > 0;
    m_CurTime = 0;
}

void LadderClimber::StartStepDown() {
    // With five rungs, a `curFloor` of 4 has no rung above to come from, and no step starts.
    m_ClimbDown = curFloor + 1 < floorCount;
    m_CurTime = 0;
}

void LadderClimber::StartSlide() {
    m_ClimbUp = m_ClimbDown = false;
    m_ClimbDownSlide = true;
}

void LadderClimber::StopClimbing() {
    m_ClimbUp = m_ClimbDown = m_ClimbDownSlide = false;
    m_CurTime = 0;
}

/// Returns whether the step is still under way.
bool LadderClimber::StepFrom(int rung, const Curve& curve, Object& climber) {
    const Vec3 to = At(m_ClimbPointArray, curFloor)->Position();
    // Read before the time advances, so the first frame of a step shows the curve at zero.
    const float done = curve.Evaluate(m_CurTime);
    m_CurTime += Time::Delta();
    // The node may have chosen the next rung already, if the animation is shorter than the curve.
    const bool underWay = m_CurTime <= curve.Duration() && rung >= 0 && rung < floorCount;
    climber.SetPosition(underWay ? glm::mix(m_ClimbPointArray[rung]->Position(), to, done) : to);
    return underWay;
}

bool LadderClimber::MoveOnLadder(Object& climber) {
    if (m_ClimbUp) m_ClimbUp = StepFrom(curFloor - 1, climbUpCurve, climber);
    if (m_ClimbDown) m_ClimbDown = StepFrom(curFloor + 1, climbDownCurve, climber);
    if (!m_ClimbDownSlide) return false;

    const Vec3 foot = At(m_ClimbPointArray, 0)->Position();
    climber.SetPosition(MoveTowards(climber.Position(), foot, kSlideSpeed * Time::Delta()));
    // Arrival is judged by height alone; setting the position afterwards also settles the other
    // two axes.
    if (climber.Position().y > foot.y) return false;
    climber.SetPosition(foot);
    m_ClimbDownSlide = false;
    curFloor = 0;
    return true;
}
