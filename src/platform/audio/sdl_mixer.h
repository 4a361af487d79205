#pragma once
/// SDL2_mixer, loaded at run time. Linked in the usual way, it and the synthesisers, sound servers and file readers
/// that it needs would be loaded before the window opens, and hold up the game's first frame by some 8 ms.

#include <SDL_mixer.h>

#include "platform/storage/late_library.h"

class SdlMixer {
    /// The function's address, or null if the library or the function is missing.
    void* Find(const char* name);

    bool m_Complete = true;

public:
    /// Loads the library on first use; a thread that asks meanwhile waits for it.
    static const SdlMixer& Get();
    /// None of the functions may be called unless this holds.
    bool IsComplete() const { return m_Complete; }

    LATE_FUNCTION(Mix_CloseAudio);
    LATE_FUNCTION(Mix_FreeChunk);
    LATE_FUNCTION(Mix_HookMusic);
    LATE_FUNCTION(Mix_Init);
    LATE_FUNCTION(Mix_LoadWAV_RW);
    LATE_FUNCTION(Mix_OpenAudioDevice);
    LATE_FUNCTION(Mix_Quit);
};
