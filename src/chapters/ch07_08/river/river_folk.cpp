/*
 * Moves the cowboy to his target and ties his sounds to his animations, sends the owl back to
 * idling after each animation listed, and switches the ambience at the river's edge. The cowboy's
 * walk is started unlooped in Step and replayed from its own completion.
 */
#include "chapters/ch07_08/river/river_folk.h"

#include <cmath>

#include "core/ids.h"
#include "heroes/weighted_idle.h"
#include "interaction/body.h"
#include "platform/audio/audio.h"
#include "platform/skeleton/animation_state.h"

namespace {

constexpr float kArrival = 0.02f;
/// He plays to the heroes over the music.
constexpr float kMusicUnderGuitar = 0.4f;

}  // namespace

CowBoyAnimationStateListener::CowBoyAnimationStateListener() {
    OnAnimationStart({
        {{"talk01", "sad"}, SoundHere("CowBoyTalk1"), Silence("CowBoyPlaying")},
        {"talk02", SoundHere("CowBoyTalk2")},
        {"staywithguitar03", SoundHere("CowBoyTalkWithGuitar")},
        {"play02", SoundHere("CowBoyPlaying"), [] { Audio::SetCategoryVolume("Music", kMusicUnderGuitar); }},
        {"play03", [] { Audio::SetCategoryVolume("Music", 1); }, Silence("CowBoyPlaying")},
    });
    OnAnimationComplete({
        // Straight onto the skeleton: his listener keeps the walk as what he last started.
        {"walk", [this] { m_Animation->State().SetAnimation(0, walkState, false); }},
        {{"talk01", "sad", "talk02", "staywithguitar03"}, ThenLoop("stay01")},
    });
}

// Distance counts along x only, and copysign gives the step the direction of the target whatever
// the sign of dx.
void CowBoyAnimationStateListener::Step() {
    if (!moving || !targetPos) return;
    const float dx = targetPos->Position().x - Position().x;
    if (std::abs(dx) < kArrival) StopMove();
    // He takes the step of the frame in which he arrives, too.
    Owner().Translate({std::copysign(speed * Time::Delta(), dx), 0, 0});
    ChangeToState(walkState, 0, false);
}

OwlListener::OwlListener() {
    OnAnimationComplete({
        {{"stay01", "stay02", "stay03", "stay3", "talk01", "talk02", "talk2", "talk3"}, ThenIdle()},
    });
}

void NearRiver::OnTriggerEnter(Shape& other) {
    if (m_NearRiver || !IsKyoOrDDBody(other)) return;
    Audio::PlayAmbience("AMB_NearRiver");
    m_NearRiver = true;
}

// One flag serves both heroes and does not count them. With both inside, the first to leave brings
// the forest back, and the second one's exit does nothing.
void NearRiver::OnTriggerExit(Shape& other) {
    if (!m_NearRiver || !IsKyoOrDDBody(other)) return;
    Audio::PlayAmbience("AMB_Forest");
    m_NearRiver = false;
}
