#pragma once
/// What a skeleton is playing on each of its tracks, and telling others about it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/scene/signal.h"

class AnimationState;
class Rig;
struct Animation;

/// Notifications are synchronous. As each begins, `state.Current(trackIndex)` is the animation that it concerns,
/// whatever other observers have done. Handlers may set and clear animations.
class AnimationObserver {
public:
    /// Once, when an animation is set.
    virtual void HandleStart(AnimationState& /*state*/, int /*trackIndex*/) {}
    /// Once: when it is replaced, cleared, or runs out. While it is being replaced, nothing else can be set on its
    /// track.
    virtual void HandleEnd(AnimationState& /*state*/, int /*trackIndex*/) {}
    /// On every loop, counted from 1, with the bones in their final pose.
    virtual void HandleComplete(AnimationState& /*state*/, int /*trackIndex*/, int /*loopCount*/) {}
    virtual void HandleEvent(AnimationState& /*state*/, int /*trackIndex*/, const std::string& /*event*/) {}

protected:
    ~AnimationObserver() = default;
};

class AnimationState {
public:
    static constexpr int kTrackCount = 4;

    float timeScale = 1;

    /// Replaces what the track plays. An unknown name is reported and changes nothing.
    void SetAnimation(int trackIndex, std::string_view name, bool loop);
    /// Track 0 keeps its pose; a higher track gives its bones back to those below.
    void ClearTrack(int trackIndex);
    void ClearTracks();

    /// The name of the animation on the track, or "".
    const std::string& Current(int trackIndex) const;
    bool IsEmpty(int trackIndex) const { return Current(trackIndex).empty(); }

    /// Lasts as long as the observer does.
    template <class Observer>
    void Subscribe(Observer& observer) {
        Subscribe(observer, observer);
    }
    void Unsubscribe(const Referable& observer) { m_Notices.Unsubscribe(observer); }

    /// Plays on by that many seconds, at `timeScale`.
    void Update(float seconds);

private:
    friend class Skeleton;
    friend class SkeletonPose;

    /// A moment of an animation, which is all it takes to pose the bones later.
    struct Frame {
        const Animation* animation = nullptr;
        double time = 0;
    };

    enum class Stage : std::uint8_t { Idle, Playing, Ending, BeingReplaced };

    struct Track {
        /// Outlasts the animation's end, since its pose stays.
        Frame shown;
        Frame fadingFrom;
        /// How much of `fadingFrom` still shows, falling from 1 to 0.
        float fade = 0;
        Stage stage = Stage::Idle;
        bool loop = false;
        int loopCount = 0;
        std::uint32_t nextEvent = 0;
        /// The revision at which the track was last set or stopped.
        std::uint64_t changedAt = 0;
        /// What `Current` answers while an observer hears of an animation that has already gone.
        const Animation* announced = nullptr;

        bool IsOver() const { return stage == Stage::Idle || stage == Stage::Ending; }
    };

    struct Notice {
        enum Kind { Start, End, Complete, Event } kind;
        int trackIndex;
        const Animation* animation;
        int loopCount = 0;
        const std::string* event = nullptr;
    };

    void Subscribe(Referable& owner, AnimationObserver& observer);
    void Deliver(const Notice& notice, AnimationObserver& observer);
    void Notify(const Notice& notice);
    void Advance(int trackIndex, float seconds);

    void End(int trackIndex);
    void ForgetFinishedPoses();

    const Rig* m_Rig = nullptr;
    /// Rises whenever the pose may have changed.
    std::uint64_t m_Revision = 1;
    int m_TracksUsed = 0;
    int m_Nesting = 0;
    std::array<Track, kTrackCount> m_Tracks;
    Signal<const Notice&> m_Notices;
};
