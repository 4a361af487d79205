/*
 * Reads the scene list from each scenes.yaml and carries out scene changes in two steps. Load only
 * records the wanted entry in m_Next and tells Scene to end after the running callback;
 * ChangeIfRequested later ends the old scene and builds the new one.
 */
#include "platform/scene/scenes.h"

#include <algorithm>

#include "platform/content/content.h"
#include "platform/content/template.h"
#include "platform/scene/log.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"

Scenes::Scenes() {
    for (const Data& file : Content::LoadFromEach("scenes.yaml")) {
        ReportingFaults([&] {
            file.AllowOnly({"mainMenu", "scenes"});
            if (file["mainMenu"]) m_MainMenu = file["mainMenu"].Text();
            for (const auto& [name, path] : file["scenes"].Entries()) {
                auto entry = std::ranges::find(m_List, name.Text(), &Entry::name);
                // A scene listed again keeps its index and takes the later file's path; one
                // without a path is reserved.
                if (entry == m_List.end()) entry = m_List.insert(entry, {name.Text()});
                entry->file = path ? path.Text() : "";
                entry->origin = name.Where();
            }
        });
    }
}

void Scenes::Load(std::string_view name) {
    Scenes& scenes = Use<Scenes>();
    scenes.m_LastRequested = name;
    scenes.Request(scenes.Find(name));
}

void Scenes::Load(int index) {
    const std::vector<Entry>& list = Use<Scenes>().m_List;
    // An index out of range is looked up as a name, so 7 in a list of 5 becomes "7".
    Load(index >= 0 && index < std::ssize(list) ? list[index].name : std::to_string(index));
}

const Scenes::Entry* Scenes::Find(std::string_view name) const {
    const auto entry = std::ranges::find(m_List, name, &Entry::name);
    return entry == m_List.end() ? nullptr : &*entry;
}

bool Scenes::IsReserved(std::string_view name) const {
    const Entry* entry = Find(name);
    return entry && entry->file.empty();
}

void Scenes::Request(const Entry* entry) {
    if (!entry) {
        ReportFault("unknown scene \"{}\"", m_LastRequested);
    } else if (entry->file.empty()) {
        Log::Warning("scene \"{}\" is not in this version of the game", entry->name);
    }
    if (!entry || entry->file.empty()) entry = Find(m_MainMenu);
    // Without a usable main menu the change still happens, to an empty scene.
    m_Next = entry ? *entry : Entry{};
    Use<Scene>().EndAfterCallback();
}

void Scenes::ChangeIfRequested() {
    if (!m_Next) return;
    World::Get().EndScene();

    // Emptied before building, so a Load made meanwhile is kept for the next change.
    const Entry next = *std::exchange(m_Next, std::nullopt);
    m_Current = next.name;
    ++m_LoadCount;
    if (next.file.empty()) return;
    ReportingFaults([&] { BuildObjects(Content::Load(Data::MakeText(next.file, next.origin))); });
}
