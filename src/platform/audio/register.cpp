/*
 * Registers the listener, filter and source with the given `Types`.
 */
#include "platform/audio/register.h"

#include "platform/audio/sound_source.h"
#include "platform/content/types.h"

void RegisterAudio(Types& types) {
    types.Add<AudioListener, HighPassFilter, SoundSource>();
}
