/*
 * Keeps a uniquely named folder for as long as an object lives, and fills it with files.
 */
#include "platform/storage/temporary_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : m_Path(fs::temp_directory_path() / "cogmates-XXXXXX") {
    // `mkdtemp` overwrites the six X's in `m_Path` itself, which then holds the real name.
    if (!mkdtemp(m_Path.data())) throw std::runtime_error("cannot make " + m_Path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(m_Path, ignored);
}

void TemporaryFolder::Write(const std::string& name, const std::string& text) const {
    const fs::path file = fs::path(m_Path) / name;
    // The name may hold folders: for "a/b.txt", "a" is made first.
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}
