/*
 * Reads sounds and categories from the content on first use and keeps them. `Item` has `ReadItem`
 * check an entry, find its files and their lengths, and tie it to its category. Callers get
 * pointers to the kept entries, and `AudioManager` tells items apart by address, so entries must
 * neither move nor be erased.
 */
#include "platform/audio/sound_library.h"

#include "platform/audio/ogg.h"
#include "platform/content/content.h"
#include "platform/content/read.h"

namespace {

constexpr int kOneShotLimit = 4;

SoundFile FindSoundFile(const Data& entry, const std::string& name) {
    const std::string path = Content::FindFile("audio", name, {".ogg"});
    if (path.empty()) entry.Fail("there is no sound file \"{}.ogg\"", name);
    const std::optional<float> seconds = OggDuration(path);
    if (!seconds) entry.Fail("the sound file {} is damaged", path);
    return {name, path, *seconds};
}

}  // namespace

SoundItem* SoundLibrary::Item(std::string_view id) {
    if (id.empty()) return nullptr;
    auto known = m_Items.find(id);
    if (known == m_Items.end()) {
        const Data entry = Content::Find("sounds", id);
        if (!entry) {
            ReportFault("unknown sound \"{}\"", id);
            return nullptr;
        }
        // Put in empty first, so that an entry that fails stays known as broken: later calls
        // return null without reading it or reporting it again.
        known = m_Items.emplace(id, std::nullopt).first;
        ReportingFaults([&] { known->second = ReadItem(entry); });
    }
    return known->second ? &*known->second : nullptr;
}

SoundItem SoundLibrary::ReadItem(const Data& entry) {
    auto item = ReadOr<SoundItem>(entry);
    if (item.file.empty()) entry.Fail("a sound needs a file");
    // Put as a negation, the test refuses NaN as well.
    if (!(item.pitch > 0 && item.range > 0)) entry.Fail("a sound's pitch and range must be above 0");
    if (!(item.vary >= 0 && item.vary < 1)) entry.Fail("a sound varies by a fraction of its pitch, below 1");
    // A loop gets 1 by default, so that asking again carries it on or replaces it, and never adds
    // a second.
    if (item.limit <= 0) item.limit = item.loop ? 1 : kOneShotLimit;
    for (const std::string& name : item.file) item.files.push_back(FindSoundFile(entry, name));
    item.group = Category(item.category);
    if (!item.group) entry.Fail("unknown sound category \"{}\"", item.category);
    return item;
}

SoundCategory* SoundLibrary::Category(std::string_view name) {
    if (const auto known = m_Categories.find(name); known != m_Categories.end()) return &known->second;
    const Data entry = Content::Find("sound_categories", name);
    return entry ? &m_Categories.emplace(name, ReadOr<SoundCategory>(entry)).first->second : nullptr;
}

void SoundLibrary::ResetSceneVolumes() {
    // Changed in place, since items hold pointers to these categories.
    for (auto& [name, category] : m_Categories) category.sceneVolume = 1;
}
