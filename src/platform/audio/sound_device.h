#pragma once
/// The machine's loudspeakers.

#include <thread>

/// Makes the running world audible. Where there is no sound device it says so in the log, and the game plays silently.
bool OpenSoundDevice();

/// Loads the sound's libraries on a thread of their own, so that they load while the window opens. Opening the device
/// waits only for what is not yet loaded. The thread ends with its handle.
std::jthread LoadSoundLibraryAhead();
