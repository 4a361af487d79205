/*
 * Walks the object towards its target a little each frame, then stops the move and hands over to
 * OnArrival, which subclasses may replace.
 */
#include "chapters/common/walking_listener.h"

#include <cmath>

bool WalkingListener::WalkToTarget() {
    if (!CheckMoving() || !GetTargetPos()) return false;
    const Vec3 here = Position();
    const Vec3 target = GetTargetPos()->Position();

    if (std::abs(target.x - here.x) < tolerance) {
        // Stopped before OnArrival, so that an override can start the next walk without its being
        // cancelled here.
        StopMove();
        OnArrival();
        return true;
    }
    if (facesTarget) m_Animation->flipX = target.x < here.x;
    // At speed 2, a frame of 0.02 s covers at most 0.04. One who does not fly keeps its own y; z
    // never changes.
    Owner().SetPosition(MoveTowards(here, {target.x, flies ? target.y : here.y, here.z}, speed * Time::Delta()));
    if (!walkState.empty()) ChangeToState(walkState, 0, true);
    return true;
}

void WalkingListener::OnArrival() {
    StopState(0);
    if (!idleState.empty()) ChangeToState(idleState, 0, true);
}
