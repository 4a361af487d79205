#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/service.h"

/// The list of scenes in `scenes.yaml`, and going from one to another.
class Scenes : public Service {
public:
    struct Entry {
        std::string name;
        /// Empty for a scene whose index is only reserved.
        std::string file;
        Origin origin;
    };

    Scenes();

    /// The running callback goes on to its end; then nothing more of this scene runs, and the next frame is the new
    /// one's. An unknown scene is a content fault and leads to the main menu; a reserved one only leads there.
    static void Load(std::string_view name);
    static void Load(int index);

    const std::vector<Entry>& List() const { return m_List; }
    const Entry* Find(std::string_view name) const;
    /// Whether it is listed, but not in this version of the game.
    bool IsReserved(std::string_view name) const;
    const std::string& Current() const { return m_Current; }
    /// What was last asked for, whether or not it could be loaded.
    const std::string& LastRequested() const { return m_LastRequested; }
    /// How many scenes have been loaded in this run.
    int LoadCount() const { return m_LoadCount; }

    /// Replaces the scene now, if one was requested. The world calls this at the end of each frame.
    void ChangeIfRequested();

private:
    void Request(const Entry* entry);

    std::vector<Entry> m_List;
    std::string m_MainMenu;
    std::string m_Current;
    std::string m_LastRequested;
    std::optional<Entry> m_Next;
    int m_LoadCount = 0;
};
