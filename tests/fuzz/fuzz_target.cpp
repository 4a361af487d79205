/*
 * Gives the fuzz targets their folders, files, game options and way to abort, all below one
 * temporary folder that lasts as long as the process.
 */
#include "fuzz_target.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/scene/log.h"
#include "platform/storage/temporary_folder.h"

namespace fs = std::filesystem;

std::string FreshFolder(std::string_view name) {
    static const TemporaryFolder scratch;
    const fs::path folder = fs::path(scratch.Path()) / name;
    // Empties what the last input left, so no world may still be using this folder.
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

void WriteFile(const std::string& folder, std::string_view name, std::string_view text) {
    const fs::path file = fs::path(folder) / name;
    fs::create_directories(file.parent_path());
    // The stream is a temporary, so the file is flushed and closed before the caller reads it.
    std::ofstream(file, std::ios::binary) << text;
}

GameOptions FuzzOptions(const std::string& dataDir, std::vector<std::string> contentDirs) {
    GameOptions options;
    options.world.dataDir = dataDir;
    options.world.contentDirs = std::move(contentDirs);
    return options;
}

WorldOptions BareWorld(const std::string& dataDir, std::vector<std::string> contentDirs) {
    return FuzzOptions(dataDir, std::move(contentDirs)).world;
}

void Broken(std::string_view what) {
    // A string_view need not end in a zero, hence the explicit length.
    std::fprintf(stderr, "broken: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetLevel(Log::Level::Silent);
    const Game once(FuzzOptions(FreshFolder("data")));
    return 0;
}
