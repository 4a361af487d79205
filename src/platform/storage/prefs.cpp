#include "platform/storage/prefs.h"

#include <filesystem>

#include "platform/scene/log.h"
#include "platform/scene/world.h"
#include "platform/storage/files.h"

namespace fs = std::filesystem;

Prefs::Prefs()
    : m_Path(fs::path(World::Get().Options().dataDir) / "prefs.json"),
      m_PreviousPath(fs::path(m_Path).replace_extension("previous.json")) {
    // A missing file is a fresh start, even if a previous one lies beside it: the player may have deleted it.
    if (!FileExists(m_Path)) return;
    if (LoadOrSetAside(m_Path)) {
        m_OnDisk = m_Values;
    } else if (FileExists(m_PreviousPath) && LoadOrSetAside(m_PreviousPath)) {
        Log::Warning("Carrying on from {}", m_PreviousPath);
        Save();
    }
}

Prefs::~Prefs() {
    Save();
}

bool Prefs::LoadOrSetAside(const std::string& path) {
    if (auto values = JsonObject::Parse(ReadWholeFile(path).value_or(""))) {
        m_Values = std::move(*values);
        return true;
    }

    std::string aside = path + ".damaged";
    for (int copy = 2; FileExists(aside); ++copy) aside = fmt::format("{}.damaged{}", path, copy);
    std::error_code error;
    fs::rename(path, aside, error);
    if (error) {
        m_Blocked = true;
        Log::Error("{} is damaged and could not be set aside: {}", path, error.message());
    } else {
        Log::Warning("{} is damaged; it is kept as {}", path, aside);
    }
    return false;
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
    if (m_Blocked) {
        Log::Error("Could not save {}: a damaged file is in the way", m_Path);
        return false;
    }
    if (!ReplaceFile(m_Path, m_Values.Text() + '\n', m_PreviousPath)) return false;
    m_OnDisk = m_Values;
    return true;
}
