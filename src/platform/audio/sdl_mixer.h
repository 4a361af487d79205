#pragma once
/// SDL2_mixer, loaded at run time. Linked in the usual way, it and the synthesisers, sound servers and file readers
/// that it needs would be loaded before the window opens, and hold up the game's first frame by some 8 ms.

#include <SDL_mixer.h>

class SdlMixer {
    /// The function's address, or null if the library or the function is missing.
    void* Find(const char* name);

    bool m_Complete = true;

public:
    /// Loads the library on first use; a thread that asks meanwhile waits for it.
    static const SdlMixer& Get();
    /// None of the functions may be called unless this holds.
    bool IsComplete() const { return m_Complete; }

#define FUNCTION(name) decltype(&::name) const name = reinterpret_cast<decltype(&::name)>(Find(#name))
    FUNCTION(Mix_CloseAudio);
    FUNCTION(Mix_FreeChunk);
    FUNCTION(Mix_HookMusic);
    FUNCTION(Mix_Init);
    FUNCTION(Mix_LoadWAV_RW);
    FUNCTION(Mix_OpenAudioDevice);
    FUNCTION(Mix_Quit);
#undef FUNCTION
};
