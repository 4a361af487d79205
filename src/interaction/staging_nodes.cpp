/*
 * Each step looks up its figures by id through the `SceneController` whenever it ticks, so no
 * reference is held between ticks. `SkeletonMoveTo` can span several ticks, waiting on the
 * `AnimationStateListener` beside the skeleton; the other steps finish in one. The `Lint` methods
 * check the ids and paths that the ticks go on to look up.
 */
#include "interaction/staging_nodes.h"

#include "core/scene_controller.h"
#include "heroes/character.h"
#include "interaction/animation_state_listener.h"
#include "interaction/lint.h"
#include "interaction/scene_trigger.h"

namespace {

constexpr int kWheelsTrack = 1;

Ref<SkeletonAnimation> SkeletonOf(int objectID) {
    return SceneController::Get().GetSkeletonAnimationByID(objectID);
}

}  // namespace

Status SkeletonFlip::Tick() {
    SkeletonAnimation& skeleton = *SkeletonOf(objectID);
    skeleton.flipX = FacesLeftFrom(skeleton.Position().x) != opposite;
    return Status::Success;
}

// Zero means "not given", so a `targetX` of exactly 0 falls through to the next target. From x =
// 5, a `targetX` of 3 gives true, which `Tick` inverts when `opposite` is set. A target at the
// same x counts as being to the right.
bool SkeletonFlip::FacesLeftFrom(float x) const {
    if (targetX != 0) return targetX < x;
    if (targetObjectID != 0) return SkeletonOf(targetObjectID)->Position().x < x;
    if (targetTriggerID != 0) return SceneController::Get().GetTriggerByID(targetTriggerID)->Position().x < x;
    return flip;
}

void SkeletonFlip::Lint() {
    LintSkeleton(objectID);
    if (targetObjectID != 0) LintSkeleton(targetObjectID);
    if (targetTriggerID != 0) LintTrigger(targetTriggerID);
}

Status CheckSkeletonFlip::Tick() {
    return Check(SkeletonOf(objectID)->flipX);
}

void CheckSkeletonFlip::Lint() {
    LintSkeleton(objectID);
}

Status CheckSkeletonHeight::Tick() {
    const Ref<SkeletonAnimation> skeleton = SkeletonOf(id);
    if (!skeleton) return Status::Failure;
    const float y = skeleton->Position().y;
    // A bound that is not checked passes, and both are strict: between 2 and 5, a height of 2
    // fails and 3 succeeds.
    return Check((!checkMore || y > moreNum) && (!checkLess || y < lessNum));
}

void CheckSkeletonHeight::Lint() {
    LintSkeleton(id);
}

Status SkeletonMoveTo::Tick() {
    AnimationStateListener& listener = *SkeletonOf(data.objectID)->Sibling<AnimationStateListener>();
    if (!m_Execute) {
        listener.StartMove(Find(data.positionName), data.finalFlipx, data.instantaneous, data.opposite);
        m_Execute = true;
    }
    if (data.dontNeedWait) return Status::Success;
    // The flag falls once the listener stops moving, so another tick without `SetUp` would start
    // the move afresh.
    m_Execute = listener.CheckMoving();
    return WaitFor(!m_Execute);
}

void SkeletonMoveTo::Lint() {
    LintListener(data.objectID);
    LintPath(data.positionName);
}

Status SplitBody::Tick() {
    for (const auto& [objectID, split] : dataList) {
        Character& hero = *SceneController::Get().GetCharacterByID(objectID);
        hero.splitBody = split;
        if (!split) hero.aniStateListener->StopState(kWheelsTrack);
    }
    return Status::Success;
}

void SplitBody::Lint() {
    for (const Data& entry : dataList) LintSkeleton(entry.objectID);
}

Status SetScale::Tick() {
    Find(targetParentName)->Child(targetName)->SetLocalScale(localScale);
    return Status::Success;
}

void SetScale::Lint() {
    LintPath(targetParentName + "/" + targetName);
}
