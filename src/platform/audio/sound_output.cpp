/*
 * Passes a voice's calls to the running world's output and keeps the id it answers with; id 0
 * means there is nothing to adjust or stop.
 */
#include "platform/audio/sound_output.h"

#include "platform/audio/audio_manager.h"

namespace {

/// Just long enough not to click.
constexpr float kCut = 0.03f;
constexpr float kSceneEndFade = 0.4f;

}  // namespace

void Voice::Start(const Recording& recording, const VoiceMix& mix) {
    // Without this the earlier recording would play on with its id lost.
    Stop();
    m_Id = Use<AudioManager>().Output().Start(recording, mix);
}

void Voice::Adjust(const VoiceMix& mix) {
    if (m_Id) Use<AudioManager>().Output().Adjust(m_Id, mix);
}

void Voice::Stop() {
    if (m_Id) Use<AudioManager>().Output().Stop(m_Id, SceneIsOver() ? kSceneEndFade : kCut);
    m_Id = 0;
}
