#pragma once
/// What the game must know of a sound file even when nothing decodes it.

#include <optional>
#include <string>

/// The length in seconds of an Ogg Vorbis file, from its page headers; nothing if it is damaged or is no such file.
std::optional<float> OggDuration(const std::string& path);
