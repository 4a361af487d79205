/*
 * Saves a file by writing the new bytes to a neighbour ending in `.new`, syncing it and renaming
 * it over the old name, so that a reader finds the old contents or the new. The descriptor class
 * turns failed system calls into exceptions, which `ReplaceFile` catches, logs and turns into
 * false. A copy of the previous file is made by the same routine calling itself, before the
 * rename. The length of the test pause is shared by the whole process and is zero until set.
 */
#include "platform/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/scene/log.h"

namespace fs = std::filesystem;

namespace {

/// An open file or folder whose failures throw.
class Descriptor {
public:
    // If `open` fails, the constructor throws and the destructor does not run, so a negative
    // number is never closed. The mode 0644 counts only when the flags let the file be created.
    Descriptor(const fs::path& path, int flags) : m_Number(Checked(open(path.c_str(), flags | O_CLOEXEC, 0644))) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(m_Number); }

    // `write` may take fewer bytes than it is offered: if it takes 4 of 10, the loop offers the
    // other 6. A call that a signal interrupted is made again.
    void Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = write(m_Number, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) continue;
            bytes.remove_prefix(static_cast<size_t>(Checked(written)));
        }
    }

    void Sync() const { Checked(fsync(m_Number)); }

private:
    // A template because `open` and `fsync` return an int but `write` a wider signed type.
    template <class Result>
    static Result Checked(Result result) {
        if (result < 0) throw std::system_error(errno, std::generic_category());
        return result;
    }

    int m_Number;
};

std::chrono::milliseconds pauseInsideReplacements{0};

void PauseIfAsked() {
    if (pauseInsideReplacements.count()) std::this_thread::sleep_for(pauseInsideReplacements);
}

}  // namespace

void PauseInsideReplacements(int milliseconds) {
    pauseInsideReplacements = std::chrono::milliseconds(milliseconds);
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file || !FileExists(path)) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

bool FileExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool ReplaceFile(const std::string& path, std::string_view bytes, const std::string& previousPath) {
    const std::string temporary = path + ".new";
    // The file that a failure is about.
    std::string writing = temporary;
    if (pauseInsideReplacements.count()) Log::Info("Replacing {}", path);
    try {
        // Made absolute first, so that a bare file name also has a parent folder to create and,
        // later, to sync.
        const fs::path folder = fs::absolute(path).parent_path();
        fs::create_directories(folder);

        const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        // Written in halves so that a pause can fall on a half-written file: 5 bytes go as 2 and
        // then 3.
        file.Write(bytes.substr(0, bytes.size() / 2));
        PauseIfAsked();
        file.Write(bytes.substr(bytes.size() / 2));
        PauseIfAsked();
        // Must come before the rename, or a power cut could leave the final name on bytes that
        // never reached the disk.
        file.Sync();
        PauseIfAsked();

        // Copied, not moved: there is no moment at which `path` is missing.
        if (!previousPath.empty() && FileExists(path)) {
            const std::optional<std::string> previous = ReadWholeFile(path);
            // That copy names its own failure.
            if (previous && !ReplaceFile(previousPath, *previous)) {
                unlink(temporary.c_str());
                return false;
            }
        }
        PauseIfAsked();
        writing = path;
        // Both names are in one folder, hence the rename replaces the old file in a single step.
        fs::rename(temporary, path);
        PauseIfAsked();
        // The rename is a change to the folder, which needs a sync of its own to outlast a power
        // cut.
        Descriptor(folder, O_RDONLY | O_DIRECTORY).Sync();
        return true;
    } catch (const std::system_error& error) {
        Log::Error("Could not save {}: {}", writing, error.code().message());
        unlink(temporary.c_str());
        return false;
    }
}
