/*
 * Fetches SDL2_mixer's functions by name, once, and notes if one was missing.
 */
#include "platform/audio/sdl_mixer.h"

#include "platform/audio/sound_device.h"
#include "platform/storage/late_library.h"

void* SdlMixer::Find(const char* name) {
    // The name under which every release of SDL2_mixer 2 is installed.
    static const LateLibrary library("libSDL2_mixer-2.0.so.0", "Sounds cannot be played");
    void* function = library.Find(name);
    if (!function) m_Complete = false;
    return function;
}

const SdlMixer& SdlMixer::Get() {
    static const SdlMixer loaded;
    return loaded;
}

std::jthread LoadSoundLibraryAhead() {
    // The result is not needed: the call builds the static that later callers share.
    return std::jthread([] { SdlMixer::Get(); });
}
