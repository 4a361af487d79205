/*
 * Gives the walker one order, then answers Running until Rests holds for her; m_Execute is cleared
 * on success so that a later run gives the order again.
 */
#include "chapters/ch09_10/finale/move_to_place.h"

#include <utility>

#include "interaction/skeleton_animation.h"
#include "platform/scene/clock.h"

Status MoveToPlace::Tick() {
    const Ref<Character> walker = Walker();
    if (!walker) return WithoutWalker();
    if (!std::exchange(m_Execute, true)) {
        m_OrderFrame = Time::FrameCount();
        if (const Ref<Object> place = Find(positionName)) walker->MoveToPoint(place->Position());
    }
    if (!Rests(*walker)) return Status::Running;
    m_Execute = false;
    if (checkFinalFlip) walker->ani->flipX = finalFlip;
    return Status::Success;
}
