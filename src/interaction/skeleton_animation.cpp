#include "interaction/skeleton_animation.h"

#include "core/scene_controller.h"
#include "interaction/animation_state_listener.h"

void SkeletonAnimation::OnCreate() {
    Skeleton::OnCreate();
    // One that is hidden before it starts is played, and waited for, in the very call that shows it.
    stateListener = Sibling<AnimationStateListener>();
    if (IsValid()) SceneController::Get().AddAnimationDic(*this);
}

void SkeletonAnimation::OnStart() {
    stateListener = Sibling<AnimationStateListener>();
}

void SkeletonAnimationSlotController::OnStart() {
    const Ref<Skeleton> skeleton = Sibling<Skeleton>();
    if (!skeleton) return;
    for (const std::string& slot : skeleton->SlotNames()) {
        if (std::ranges::count(enableSlotList, slot) == 0) skeleton->SetAttachment(slot, "");
    }
}
