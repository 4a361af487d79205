/*
 * Starts a film and lets a story node wait for it through a flag that the player's end signal
 * sets.
 */
#include "sound/full_screen_video.h"

#include "platform/audio/sound_source.h"
#include "platform/video/video_player.h"

void FullScreenVideoContrller::OnStart() {
    mediaSource->ended.Subscribe(*this, &FullScreenVideoContrller::EndPlay);
}

void FullScreenVideoContrller::Play() {
    mediaSource->Play();
    // Asked only after Play, which opens the file; a player without a file reports no sound.
    if (audioSource && !mediaSource->HasSound()) audioSource->Play();
}

Status PlayVideo::Tick() {
    if (!m_Execute) {
        m_Ctrl = FindController();
        m_Target = m_Ctrl->Owner();
        // A hidden video would never end.
        m_Target->SetActive(true);
        // Cleared before playing, since a flag left from an earlier showing would end the wait at
        // once.
        m_Ctrl->end = false;
        m_Ctrl->Play();
        m_Execute = true;
    }
    if (!m_Ctrl->end) return Status::Running;
    if (endDisable) m_Target->SetActive(false);
    return Status::Success;
}

Ref<FullScreenVideoContrller> PlayVideo::FindController() const {
    const Ref<Object> object = Find(path);
    if (!object || !object->Get<FullScreenVideoContrller>())
        ThrowFault("there is no full-screen video at \"{}\"", path);
    return object->Get<FullScreenVideoContrller>();
}
