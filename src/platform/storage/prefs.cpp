#include "platform/storage/prefs.h"

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include "platform/host/host.h"
#include "platform/scene/log.h"
#include "platform/scene/world.h"
#include "platform/storage/files.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string>& IntKeys() {
    static std::vector<std::string> keys;
    return keys;
}

bool Exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

/// Why something that is in the way of the file is not one.
const char* NotAFile(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(fs::symlink_status(path, ignored)) ? "is a folder, not a file" : "is not a file";
}

/// What makes a file that parsed unfit to be trusted; empty if nothing does.
std::string Oddity(const std::optional<JsonObject>& values) {
    if (!values) return "is damaged: it is not one object of ints and strings, each named once";
    for (const std::string& key : IntKeys()) {
        if (values->members.contains(key) && !values->Int(key))
            return fmt::format("is damaged: \"{}\" is not an int", key);
    }
    return {};
}

}  // namespace

void Prefs::DeclareInt(std::string_view key) {
    if (std::ranges::find(IntKeys(), key) == IntKeys().end()) IntKeys().emplace_back(key);
}

Prefs::Prefs()
    : m_Path(fs::path(World::Get().Options().dataDir) / "prefs.json"),
      m_PreviousPath(fs::path(m_Path).replace_extension("previous.json")),
      m_TemporaryPath(m_Path + ".new") {
    m_PreviousBlocked = !ClearTheWay(m_PreviousPath);
    m_Blocked = !ClearTheWay(m_TemporaryPath);
    // A missing file is a fresh start, even if a previous one lies beside it: the player may have deleted it.
    if (!Exists(m_Path)) return;
    if (LoadOrSetAside(m_Path)) {
        m_OnDisk = m_Values;
    } else if (FileExists(m_PreviousPath) && LoadOrSetAside(m_PreviousPath)) {
        Log::Warning("Carrying on from {}", m_PreviousPath);
        Save();
    }
}

Prefs::~Prefs() {
    // The game is over: a failure now is for the log alone.
    m_ToldSaveFailed = true;
    Save();
}

bool Prefs::LoadOrSetAside(const std::string& path) {
    std::optional<JsonObject> values;
    if (FileExists(path)) values = JsonObject::ParseExactly(ReadWholeFile(path).value_or(""));
    if (const std::string oddity = FileExists(path) ? Oddity(values) : NotAFile(path); !oddity.empty()) {
        if (!SetAside(path, oddity)) m_Blocked = true;
        return false;
    }
    m_Values = std::move(*values);
    return true;
}

bool Prefs::SetAside(const std::string& path, std::string_view why) {
    std::string aside = path + ".damaged";
    for (int copy = 2; Exists(aside); ++copy) aside = fmt::format("{}.damaged{}", path, copy);
    std::error_code error;
    fs::rename(path, aside, error);
    if (error) {
        Log::Error("{} {}, and could not be set aside: {}", path, why, error.message());
        return false;
    }
    Log::Warning("{} {}; it is kept as {}", path, why, aside);
    return true;
}

bool Prefs::ClearTheWay(const std::string& path) {
    return !Exists(path) || FileExists(path) || SetAside(path, NotAFile(path));
}

void Prefs::TellSaveFailed() {
    if (std::exchange(m_ToldSaveFailed, true)) return;
    // The host is the phone's own voice: what it shows is not one of the game's texts.
    Use<Host>().Show("Your progress could not be saved. Check the space and the permissions of the game's folder.");
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) const {
    return m_Values.String(key).value_or(std::string(fallback));
}

void Prefs::SetInt(std::string_view key, int value) {
    m_Values.members.insert_or_assign(std::string(key), value);
}

void Prefs::SetString(std::string_view key, std::string value) {
    m_Values.members.insert_or_assign(std::string(key), std::move(value));
}

bool Prefs::Save() {
    if (m_Values.members == m_OnDisk.members) return true;
    // What stands in the way has been named once already.
    const std::string text = m_Values.Text();
    if (m_Blocked || !ReplaceFile(m_Path, text + '\n', m_PreviousBlocked ? "" : m_PreviousPath)) {
        TellSaveFailed();
        return false;
    }
    m_OnDisk = m_Values;
    Log::Info("Saved {}", text);
    return true;
}
