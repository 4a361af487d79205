#pragma once
/// Reading and writing the player's files so that a crash or a full disk never leaves half of one.

#include <optional>
#include <string>
#include <string_view>

/// The whole file, or nothing if it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

bool FileExists(const std::string& path);

/// Gives `path` these bytes or leaves it as it was, creating its folder if need be. With `previousPath`, the file that
/// is replaced lives on under that name. A failure is logged.
[[nodiscard]] bool ReplaceFile(const std::string& path, std::string_view bytes, const std::string& previousPath = {});

/// Makes every replacement from now on pause between its steps and say when it begins, so that a test can kill the
/// game in the middle of a save. Only test programs call it.
void PauseInsideReplacements(int milliseconds);
