#pragma once

#include <map>
#include <string>
#include <string_view>

#include "interaction/skeleton_animation.h"

/// The base of whatever reacts to the skeleton on its own object. It remembers which animation it last started,
/// notes the events that the story is waiting for, and keeps the state of a walk for subclasses that can walk.
/// An override of `OnStart` or of a handler calls this class's first.
class AnimationStateListener : public Component, public AnimationObserver {
public:
    /// What was last started on track 0, and what before that. Neither changes when an animation merely ends.
    std::string lastState;
    std::string curState;
    /// The same for all the other tracks together.
    std::string subLastState;
    std::string subCurState;

    bool moving = false;
    Ref<Object> targetPos;
    bool finalFlipX = false;
    /// A hero's listener sets this when the animation of taking over control has played.
    bool changeComplete = false;

    void OnStart() override;
    void HandleComplete(AnimationState& state, int trackIndex, int loopCount) override;
    void HandleEvent(AnimationState& state, int trackIndex, const std::string& event) override;

    /// Plays the animation, unless it is the one last started there.
    void ChangeToState(std::string_view stateName, int trackIndex = 0, bool loop = false);
    void ForceChangeToState(std::string_view stateName, int trackIndex = 0, bool loop = false);
    void StopState(int trackIndex = 0);
    /// Takes note of an animation that was started without this listener.
    void RecordState(std::string_view stateName, int trackIndex = 0);

    /// Faces the target and sets `moving`; the subclass does the walking and calls `StopMove` on arrival.
    /// `opposite` walks backwards, and `instantaneous` is there at once.
    void StartMove(Ref<Object> targetPosV, bool finalFlipx = false, bool instantaneous = false, bool opposite = false);
    void StopMove();
    bool CheckMoving() const { return moving; }
    Ref<Object> GetTargetPos() const { return targetPos; }

    Ref<SkeletonAnimation> GetAnimation() const { return m_Animation; }
    void SetAnimation(Ref<SkeletonAnimation> ani) { m_Animation = ani; }

    /// Starts watching for an event of that name, or for an animation of that name to complete. Only one may wait
    /// for a name at a time.
    void RegisterEvent(std::string_view eventName);
    void ProcessEvent(std::string_view eventName);
    bool CheckEventInvoked(std::string_view eventName) const;
    void ClearEventKey(std::string_view eventName);

    METHODS(Component, StopState)

protected:
    Ref<SkeletonAnimation> m_Animation;

private:
    std::map<std::string, bool, std::less<>> m_EventDic;
};
