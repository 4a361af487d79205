/*
 * Adds VideoPlayer to the `Types` that the caller passes in.
 */
#include "platform/video/register.h"

#include "platform/content/types.h"
#include "platform/video/video_player.h"

void RegisterVideo(Types& types) {
    types.Add<VideoPlayer>();
}
