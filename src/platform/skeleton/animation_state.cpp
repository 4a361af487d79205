/*
 * Runs the tracks of a skeleton and tells observers what happens on them. SetAnimation and
 * ClearTrack change a track at once, while Update moves the fades and lets Advance play on,
 * sending events, completions and ends. Notices go out in the middle of these methods and handlers
 * may call back in, so a track is stamped with a new revision whenever it is set or stopped, and
 * the code compares stamps after a notice before it goes on.
 */
#include "platform/skeleton/animation_state.h"

#include <algorithm>
#include <utility>

#include "platform/skeleton/rig.h"

namespace {

/// Handlers that set animations from one another's notifications are cut off at this depth.
constexpr int kDeepestChain = 12;
/// In seconds. Every loop on the way is notified, so an absurd time scale must not ask for millions of them.
constexpr float kLongestUpdate = 60;

}  // namespace

void AnimationState::SetAnimation(int trackIndex, std::string_view name, bool loop) {
    Track& track = At(m_Tracks, trackIndex);
    const Animation* animation = m_Rig->FindAnimation(name);
    if (!animation) return ReportFault("rig \"{}\" has no animation \"{}\"", m_Rig->name, name);
    // Reached from a handler of the End notice sent below. The outer call is about to overwrite
    // the track, so anything set here would be lost.
    if (track.stage == Stage::BeingReplaced) return;
    if (m_Nesting >= kDeepestChain) return ReportFault("animation \"{}\" is set by handlers that never settle", name);

    if (track.stage == Stage::Playing) {
        track.stage = Stage::BeingReplaced;
        Notify({Notice::End, trackIndex, track.shown.animation});
    }
    // An object's very first pose has nothing to fade from.
    const bool fades = animation->fade > 0 && (track.shown.animation || trackIndex > 0);
    // A fade still at 1 has not moved since the last change, so what the track now shows was never
    // seen. Setting "walk" and then "run" over "idle" within one frame therefore fades from
    // "idle".
    const bool fadeJustBegan = track.fade == 1;
    track = {.shown = {animation, 0},
             .fadingFrom = fadeJustBegan ? track.fadingFrom : track.shown,
             .fade = fades ? 1.0f : 0.0f,
             .stage = Stage::Playing,
             .loop = loop,
             .changedAt = ++m_Revision};
    m_TracksUsed = std::max(m_TracksUsed, trackIndex + 1);
    Notify({Notice::Start, trackIndex, animation});
}

void AnimationState::ClearTrack(int trackIndex) {
    Track& track = At(m_Tracks, trackIndex);
    // Lets Current answer from the track itself, even when a handler does the clearing.
    track.announced = nullptr;
    if (track.stage == Stage::Playing) End(trackIndex);
    // Asked afresh, since a handler of the End notice may have set a new animation, which must
    // stay.
    if (track.stage == Stage::Idle && trackIndex > 0 && track.shown.animation) {
        track.fadingFrom = std::exchange(track.shown, {});
        track.fade = 1;
        ++m_Revision;
    }
}

void AnimationState::ClearTracks() {
    for (int i = 0; i < m_TracksUsed; ++i) ClearTrack(i);
}

void AnimationState::End(int trackIndex) {
    Track& track = m_Tracks[trackIndex];
    track.stage = Stage::Ending;
    const std::uint64_t changedAt = track.changedAt = ++m_Revision;
    Notify({Notice::End, trackIndex, track.shown.animation});
    // A different stamp means that a handler has set something new, whose stage must not be
    // overwritten.
    if (track.changedAt == changedAt) track.stage = Stage::Idle;
}

// Playing tracks keep their place and lose only their fade. A finished track 0 is left with no
// pose, so the next animation set on it starts without fading.
void AnimationState::ForgetFinishedPoses() {
    for (Track& track : m_Tracks) {
        if (track.IsOver()) track.shown = {};
        track.fade = 0;
    }
    ++m_Revision;
}

const std::string& AnimationState::Current(int trackIndex) const {
    static const std::string kNone;
    const Track& track = At(m_Tracks, trackIndex);
    if (track.announced) return track.announced->name;
    // The stage has to be asked too, because a finished animation stays in "shown" for its pose.
    return track.stage == Stage::Idle || !track.shown.animation ? kNone : track.shown.animation->name;
}

void AnimationState::Update(float seconds) {
    seconds = std::min(seconds * timeScale, kLongestUpdate);
    // Turns away zero, negative and NaN steps alike, so time never runs backwards.
    if (!(seconds > 0)) return;
    const std::uint64_t began = m_Revision;
    for (int i = 0; i < m_TracksUsed; ++i) {
        Track& track = m_Tracks[i];
        // What a lower track's handler has just set begins with the next frame, as it does on that track.
        if (track.changedAt > began) continue;
        if (track.fade > 0) {
            const Animation* incoming = track.shown.animation;
            // An animation shorter than its fade is faded in over its length. An incoming fade of
            // 0 does not reach the division, since SetAnimation then leaves the track's fade at 0.
            const float span = incoming ? std::min(incoming->fade, incoming->length) : Animation::kUsualFade;
            track.fade = std::max(0.0f, track.fade - seconds / span);
            ++m_Revision;
        }
        if (track.stage == Stage::Playing) Advance(i, seconds);
    }
}

void AnimationState::Advance(int trackIndex, float seconds) {
    Track& track = m_Tracks[trackIndex];
    const Animation& animation = *track.shown.animation;
    // Compares stamps rather than animations, since a handler may have set the same one again.
    const auto stillPlaying = [&track, changedAt = track.changedAt] { return track.changedAt == changedAt; };

    // Each pass takes off one length. At 0.9 of a 1 s loop, a step of 1.3 gives 2.2, then 1.2,
    // then 0.2: two completions, and the pose ends at 0.2. The slack can call an end slightly
    // early, hence the floor at 0.
    for (double time = track.shown.time + seconds;; time = std::max(0.0, time - animation.length)) {
        const bool atEnd = time + kTimeSlack >= animation.length;
        track.shown.time = atEnd ? animation.length : time;
        ++m_Revision;

        // Stops at the first event still to come, so the events must be in order of time.
        while (track.nextEvent < animation.events.size() &&
               animation.events[track.nextEvent].time <= time + kTimeSlack) {
            Notify({.kind = Notice::Event,
                    .trackIndex = trackIndex,
                    .animation = &animation,
                    .event = &animation.events[track.nextEvent++].name});
            if (!stillPlaying()) return;
        }
        if (!atEnd) return;

        Notify({Notice::Complete, trackIndex, &animation, ++track.loopCount});
        if (!stillPlaying()) return;
        if (!track.loop) return End(trackIndex);
        track.nextEvent = 0;
    }
}

void AnimationState::Subscribe(Referable& owner, AnimationObserver& observer) {
    m_Notices.Subscribe(owner, [this, &observer](const Notice& notice) { Deliver(notice, observer); });
}

void AnimationState::Notify(const Notice& notice) {
    ++m_Nesting;
    m_Notices.Emit(notice);
    --m_Nesting;
    m_Tracks[notice.trackIndex].announced = nullptr;
}

void AnimationState::Deliver(const Notice& notice, AnimationObserver& observer) {
    // Set again for each observer, because a handler before it may have sent notices on this
    // track, and Notify clears this when it is done.
    m_Tracks[notice.trackIndex].announced = notice.animation;
    switch (notice.kind) {
        case Notice::Start: return observer.HandleStart(*this, notice.trackIndex);
        case Notice::End: return observer.HandleEnd(*this, notice.trackIndex);
        case Notice::Complete: return observer.HandleComplete(*this, notice.trackIndex, notice.loopCount);
        case Notice::Event: return observer.HandleEvent(*this, notice.trackIndex, *notice.event);
    }
}
