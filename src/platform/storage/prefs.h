#pragma once

#include <string>
#include <string_view>

#include "platform/scene/service.h"
#include "platform/storage/json_object.h"

/// What the game remembers between runs: ints and strings by key, in `prefs.json` in the data folder.
/// Changes reach the disk at `Save`, when the application is paused, and when it ends.
class Prefs : public Service {
public:
    Prefs();
    ~Prefs() override;

    bool Has(std::string_view key) const { return m_Values.members.contains(key); }
    /// `fallback` if the key is missing or holds the other type.
    int GetInt(std::string_view key, int fallback = 0) const { return m_Values.Int(key).value_or(fallback); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string value);
    void DeleteAll() { m_Values = {}; }

    /// A save that fails is logged, leaves the old file whole, and is tried again by the next.
    bool Save();

    const JsonObject& All() const { return m_Values; }

private:
    bool LoadOrSetAside(const std::string& path);

    std::string m_Path;
    std::string m_PreviousPath;
    JsonObject m_Values;
    JsonObject m_OnDisk;
    /// A damaged file that could not be moved is still in the way.
    bool m_Blocked = false;
};
