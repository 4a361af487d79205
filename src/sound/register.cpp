/*
 * Adds the sound and video components and story nodes to the type registry, and ties the room
 * effect to the scene's state.
 */
#include "sound/register.h"

#include "core/scene_controller.h"
#include "platform/audio/audio.h"
#include "platform/audio/sound_source.h"
#include "platform/content/types.h"
#include "platform/ui/label.h"
#include "platform/video/video_player.h"
#include "sound/audio_listeners.h"
#include "sound/audio_triggers.h"
#include "sound/full_screen_video.h"
#include "sound/sound_nodes.h"
#include "sound/video_player_subtitle.h"

void RegisterSound(Types& types) {
    types.Add<AudioListenerController, AudioListenerFollowTarget, PlayAudioBySkeleton, TriggerPlayAudio>();
    types.Add<AudioReverb, PlayMusic, SetAudioListenerTarget, SetSoundSection, StopMusic>();
    types.Add<FullScreenVideoContrller, PlayVideo, VideoPlayerSubtitle>();

    // A function is passed instead of a value, so the flag that AudioReverb sets is read at each
    // call.
    Audio::RouteThroughRoomWhen([] { return SceneController::Get().inTheRoom; });
}
