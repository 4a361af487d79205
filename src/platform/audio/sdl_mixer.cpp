#include "platform/audio/sdl_mixer.h"

#include <dlfcn.h>

#include "platform/audio/sound_device.h"
#include "platform/scene/log.h"

void* SdlMixer::Find(const char* name) {
    static void* const library = [] {
        // The name under which every release of SDL2_mixer 2 is installed.
        void* handle = dlopen("libSDL2_mixer-2.0.so.0", RTLD_LAZY);
        if (!handle) Log::Error("Sounds cannot be played: {}", dlerror());
        return handle;
    }();
    if (void* function = library ? dlsym(library, name) : nullptr) return function;
    m_Complete = false;
    return nullptr;
}

const SdlMixer& SdlMixer::Get() {
    static const SdlMixer loaded;
    return loaded;
}

std::jthread LoadSoundLibraryAhead() {
    return std::jthread([] { SdlMixer::Get(); });
}
