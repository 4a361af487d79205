/*
 * Starts skeleton animations for the story and holds it until they, or an event, are over. The
 * nodes reach a skeleton by its id through the SceneController and keep little between ticks:
 * PlayAnimation one flag, WaitAnimationEvent the listener it registered with.
 */
#include "interaction/animation_nodes.h"

#include "core/scene_controller.h"
#include "interaction/animation_state_listener.h"
#include "interaction/lint.h"

Status PlayAnimation::Tick() {
    SceneController& scene = SceneController::Get();
    // The flag is still true only when the last tick ended in waiting, so the list is started once
    // and later ticks just poll.
    if (!m_Execute) {
        for (const AnimationData& entry : animationDataList) {
            scene.PlayAnimation(entry.objectID, entry.animationName, entry.loop, !entry.dontChangeIfPlaying,
                                entry.timeScale == 0 ? 1 : entry.timeScale, entry.trackIndex);
        }
    }
    // Asked in the same tick as the start, so a list with no waitComplete entry ends at once.
    m_Execute = std::ranges::any_of(animationDataList, [&](const AnimationData& entry) {
        return entry.waitComplete && !scene.CompleteAnimation(entry.objectID, entry.animationName);
    });
    return WaitFor(!m_Execute);
}

void PlayAnimation::Lint() {
    for (const AnimationData& entry : animationDataList) {
        LintAnimation(entry.objectID, entry.animationName);
        if (entry.waitComplete) LintListener(entry.objectID);
    }
}

Status WaitAnimation::Tick() {
    const SceneController& scene = SceneController::Get();
    // An empty list satisfies all_of, so the node then ends on its first tick.
    return WaitFor(std::ranges::all_of(animationDataList, [&](const AnimationData& entry) {
        return entry.animationName.empty() ? scene.DefaultAnimation(entry.objectID)
                                           : scene.CompleteAnimation(entry.objectID, entry.animationName);
    }));
}

void WaitAnimation::Lint() {
    for (const AnimationData& entry : animationDataList) {
        if (entry.animationName.empty()) {
            LintSkeleton(entry.objectID);
        } else {
            LintAnimation(entry.objectID, entry.animationName);
            LintListener(entry.objectID);
        }
    }
}

Status WaitAnimationEvent::Tick() {
    // Registers once for each wait, because a second RegisterEvent for a pending name is a fault.
    // The entry begins as false, so an event fired before this tick does not count.
    if (!m_Listener) {
        const Ref<AnimationStateListener> listener =
            SceneController::Get().GetSkeletonAnimationByID(objectID)->stateListener;
        listener->RegisterEvent(eventName);
        m_Listener = listener;
    }
    if (!m_Listener->CheckEventInvoked(eventName)) return Status::Running;
    StopWaiting();
    return Status::Success;
}

void WaitAnimationEvent::StopWaiting() {
    // Frees the name for the next wait, after success and abort alike. The listener is null if the
    // node had not registered yet.
    if (m_Listener) m_Listener->ClearEventKey(eventName);
    m_Listener = nullptr;
}

void WaitAnimationEvent::Lint() {
    LintListener(objectID);
}

Status SetAnimationTimeScale::Tick() {
    SceneController::Get().GetSkeletonAnimationByID(id)->State().timeScale = timeScale;
    return Status::Success;
}

void SetAnimationTimeScale::Lint() {
    LintSkeleton(id);
}
