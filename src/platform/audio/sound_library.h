#pragma once
/// The authored sounds and their categories, each read when it is first asked for.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/settings.h"

class Data;

struct SoundCategory {
    float volume = 1;
    /// How much its sounds echo when they start in a room.
    float roomEcho = 0.25f;
    RECORD(Within(volume, 0, 1), Within(roomEcho, 0, 1))

    /// What the story has turned it down to.
    float sceneVolume = 1;
};

struct SoundFile {
    std::string name;
    std::string path;
    float seconds = 0;
};

struct SoundItem {
    /// Several are played in turn.
    std::vector<std::string> file;
    /// What its objects are named after; by default, the file.
    std::string clip;
    std::string category = "Effects";
    bool loop = false;
    /// How many may play at once; by default one of a loop, and four of any other.
    int limit = 0;
    float volume = 1;
    float pitch = 1;
    /// Each playing is up to this fraction higher or lower.
    float vary = 0;
    /// The distance at which it can no longer be heard.
    float range = 32;
    /// Gives its objects a `HighPassFilter` with this cutoff.
    float highPass = 0;
    RECORD(file, clip, category, loop, Within(limit, 0, 64), Within(volume, 0, 1), Within(pitch, 0.05, 20), vary,
           Within(range, 0, 1e6), Within(highPass, 0, 20000))

    const SoundFile& NextFile() { return files[playings++ % files.size()]; }
    float Gain() const { return volume * group->volume * group->sceneVolume; }

    std::vector<SoundFile> files;
    const SoundCategory* group = nullptr;
    std::size_t playings = 0;
};

class SoundLibrary {
public:
    /// Null, after a content fault, if it is unknown or cannot be played. An empty id is null without one.
    SoundItem* Item(std::string_view id);
    /// Null if there is none of that name.
    SoundCategory* Category(std::string_view name);
    void ResetSceneVolumes();

private:
    SoundItem ReadItem(const Data& entry);

    std::map<std::string, std::optional<SoundItem>, std::less<>> m_Items;
    std::map<std::string, SoundCategory, std::less<>> m_Categories;
};
