/*
 * Turns what a skeleton's tracks report into flags that the story can poll, and remembers what was
 * last started on them. OnStart finds the skeleton and subscribes to it. Completions and events
 * then both pass through ProcessEvent, which marks a name only if RegisterEvent has entered it in
 * m_EventDic.
 */
#include "interaction/animation_state_listener.h"

#include "core/ids.h"

void AnimationStateListener::OnStart() {
    m_Animation = Sibling<SkeletonAnimation>();
    m_Animation->State().Subscribe(*this);
}

void AnimationStateListener::HandleComplete(AnimationState& state, int trackIndex, int) {
    ProcessEvent(state.Current(trackIndex));
}

void AnimationStateListener::HandleEvent(AnimationState&, int, const std::string& event) {
    ProcessEvent(event);
}

void AnimationStateListener::ChangeToState(std::string_view stateName, int trackIndex, bool loop) {
    // Compares with the record, not with the track, so an animation that has ended is not started
    // again under the same name until StopState or another start changes the record. Tracks 1 and
    // 2 share subCurState: after "a" on track 1, asking for "a" on track 2 does nothing.
    if (stateName != (trackIndex == 0 ? curState : subCurState)) ForceChangeToState(stateName, trackIndex, loop);
}

void AnimationStateListener::ForceChangeToState(std::string_view stateName, int trackIndex, bool loop) {
    // The name may be a view of one of the records that are about to shift.
    const std::string name(stateName);
    RecordState(name, trackIndex);
    m_Animation->State().SetAnimation(trackIndex, name, loop);
}

void AnimationStateListener::StopState(int trackIndex) {
    (trackIndex == 0 ? lastState : subLastState).clear();
    (trackIndex == 0 ? curState : subCurState).clear();
    m_Animation->State().ClearTrack(trackIndex);
}

void AnimationStateListener::RecordState(std::string_view stateName, int trackIndex) {
    std::string& last = trackIndex == 0 ? lastState : subLastState;
    std::string& current = trackIndex == 0 ? curState : subCurState;
    // With "walk" as current, recording "idle" leaves "walk" in last and "idle" in current.
    last = std::exchange(current, std::string(stateName));
}

void AnimationStateListener::StartMove(Ref<Object> targetPosV, bool finalFlipx, bool instantaneous, bool opposite) {
    targetPos = targetPosV;
    finalFlipX = finalFlipx;
    const Vec3 target = targetPos->Position();

    if (instantaneous) {
        Owner().SetPosition(target);
        // Jamie would fly straight back to the point that is being followed.
        if (m_Animation->globalID == kJamie) Find("Scene/DynamicObjects/Points/JamieTarget")->SetPosition(target);
        m_Animation->flipX = finalFlipX;
        return;
    }

    const float dx = target.x - Position().x;
    // Within 1 of the target on x the old facing stays. With the target at 3 and the robot at 5,
    // dx is -2 and flipX becomes true.
    if (std::abs(dx) > 1) m_Animation->flipX = dx < 0;
    if (opposite) m_Animation->flipX = !m_Animation->flipX;
    moving = true;
}

void AnimationStateListener::StopMove() {
    moving = false;
    m_Animation->flipX = finalFlipX;
}

void AnimationStateListener::RegisterEvent(std::string_view eventName) {
    if (!m_EventDic.emplace(eventName, false).second) ThrowFault("\"{}\" is already being waited for", eventName);
}

void AnimationStateListener::ProcessEvent(std::string_view eventName) {
    // A name that nobody registered is dropped here, so the map grows only through RegisterEvent.
    if (const auto found = m_EventDic.find(eventName); found != m_EventDic.end()) found->second = true;
}

bool AnimationStateListener::CheckEventInvoked(std::string_view eventName) const {
    const auto found = m_EventDic.find(eventName);
    // Reading does not reset the flag; it stays true until ClearEventKey removes the entry.
    return found != m_EventDic.end() && found->second;
}

void AnimationStateListener::ClearEventKey(std::string_view eventName) {
    m_EventDic.erase(std::string(eventName));
}
