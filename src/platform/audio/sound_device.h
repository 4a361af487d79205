#pragma once
/// The machine's loudspeakers.

/// Makes the running world audible. Where there is no sound device it says so in the log, and the game plays silently.
bool OpenSoundDevice();
