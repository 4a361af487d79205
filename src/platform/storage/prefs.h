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

    /// Names a key that the game only ever stores an int under, so that a file holding anything else there is
    /// known to be damaged. Declared once, as the game is registered.
    static void DeclareInt(std::string_view key);

    bool Has(std::string_view key) const { return m_Values.members.contains(key); }
    /// `fallback` if the key is missing or holds the other type.
    int GetInt(std::string_view key, int fallback = 0) const { return m_Values.Int(key).value_or(fallback); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string value);
    void DeleteAll() { m_Values = {}; }

    /// A save that fails is logged, leaves the old file whole, and is tried again by the next. The first that fails
    /// is also told to the player, through the host.
    bool Save();

    const JsonObject& All() const { return m_Values; }

private:
    bool LoadOrSetAside(const std::string& path);
    /// Moves a damaged file, or a folder, out of the way of `path`. False if it is still there.
    bool SetAside(const std::string& path, std::string_view why);
    /// True if nothing but a file could be at `path`; if something else is, it is moved aside, or else named once.
    bool ClearTheWay(const std::string& path);
    void TellSaveFailed();

    std::string m_Path;
    std::string m_PreviousPath;
    std::string m_TemporaryPath;
    JsonObject m_Values;
    JsonObject m_OnDisk;
    /// A damaged file or a folder that could not be moved is still in the way of the file or its temporary copy.
    bool m_Blocked = false;
    /// Then saves go on, but keep no previous copy.
    bool m_PreviousBlocked = false;
    bool m_ToldSaveFailed = false;
};
