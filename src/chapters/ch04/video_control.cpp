/*
 * Plays one named film through the scene's shared full-screen player: the first tick loads it,
 * later ticks wait for `end`, and the last clears the clip and sound and hides the player.
 */
#include "chapters/ch04/video_control.h"

#include "platform/audio/sound_source.h"
#include "platform/video/video_player.h"
#include "sound/full_screen_video.h"

Status VideoControl::Tick() {
    if (!m_Execute) {
        Object& screen = *Find("Scene_04")->Child("FullScreen");
        m_Ctrl = screen.Get<FullScreenVideoContrller>();
        // The player is shared, so an `end` left from an earlier film would finish this one at
        // once.
        m_Ctrl->end = false;
        m_Ctrl->mediaSource->SetClip("Videos/" + videoName);
        if (m_Ctrl->audioSource) m_Ctrl->audioSource->sound = "Videos/A_" + videoName;
        screen.SetActive(true);
        m_Execute = true;
    }
    // The picture shows only once there is something to see.
    if (m_Ctrl->video && m_Ctrl->mediaSource->IsPrepared() && !m_Ctrl->video->IsActive())
        m_Ctrl->video->SetActive(true);
    if (!m_Ctrl->end) return Status::Running;
    m_Ctrl->mediaSource->SetClip("");
    if (m_Ctrl->audioSource) m_Ctrl->audioSource->sound.clear();
    m_Ctrl->Owner().SetActive(false);
    if (m_Ctrl->video) m_Ctrl->video->SetActive(false);
    return Status::Success;
}
