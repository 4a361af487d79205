#pragma once
/// What the fuzz targets share. Each target is one reader of what comes from outside the game, fed whatever bytes
/// the fuzzer makes up; it must never crash, hang, overrun or grow without bound, whatever they are.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/game.h"

/// The fuzzer's bytes as text.
inline std::string_view TextOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// An empty folder of this name, made afresh for each input. It keeps its path from one input to the next, since
/// the game keeps the name of every content file that it reads for as long as it runs.
std::string FreshFolder(std::string_view name);
/// Writes `text` to `folder/name`, making the folders between.
void WriteFile(const std::string& folder, std::string_view name, std::string_view text);

/// Options for a game over `contentDirs` (the game's own if none) that keeps its files in `dataDir`.
GameOptions FuzzOptions(const std::string& dataDir, std::vector<std::string> contentDirs = {});
/// A world without the game's types, which is all that most readers need, and far quicker to make than a `Game`.
WorldOptions BareWorld(const std::string& dataDir, std::vector<std::string> contentDirs = {});

/// Stops a target at once: what it met breaks a promise that the reader makes.
[[noreturn]] void Broken(std::string_view what);

/// Silences the game's log, which would otherwise fill the fuzzer's output and slow it down, and makes a game once,
/// so that what registering it declares for good (the preferences' int keys) holds in bare worlds too.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
