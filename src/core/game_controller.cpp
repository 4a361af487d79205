/*
 * Looks up content by id and keeps what it has read. The getters go through `Fetch`, which reads a
 * row on first use and afterwards answers from the map, so content is parsed once per key.
 * Failures come out as empty strings, null or an empty card rather than as exceptions. `Lint`
 * takes another path: it reads the content directly and leaves the maps alone.
 */
#include "core/game_controller.h"

#include "core/scene_controller.h"
#include "platform/content/content.h"
#include "platform/content/read.h"

namespace {

// Lookups return references, so the empty answer must outlive the call.
const std::string kNothing;

/// What `table` keeps under `key`, made by `read` from the entry `id` of that kind if need be. Null if there is no such
/// entry; a malformed one is reported and kept empty.
template <class Row, class Reader>
Row* Fetch(std::map<int, Row>& table, int key, std::string_view kind, int id, Reader read) {
    // `key` and `id` differ where one entry yields several rows, as for robots. References into a
    // `std::map` survive later insertions, so callers may hold on to the result.
    if (const auto known = table.find(key); known != table.end()) return &known->second;
    const Data data = Content::Find(kind, std::to_string(id));
    if (!data) return nullptr;
    // The row is inserted before it is read. If `read` fails, the empty row stays, and later calls
    // find it instead of reporting the same fault again.
    Row& row = table[key];
    ReportingFaults([&] { row = read(data); });
    return &row;
}

// An empty path therefore has two causes: a missing entry, reported here on each call, or a
// malformed one, reported by `Fetch` the first time.
const std::string& FetchPath(std::map<int, std::string>& table, std::string_view kind, int id) {
    const std::string* path = Fetch(table, id, kind, id, [](const Data& data) { return data.Text(); });
    if (!path) ReportFault("there is no {} among the {}", id, kind);
    return path ? *path : kNothing;
}

HintData ReadHint(int id, const Data& data) {
    data.AllowOnly({"duration", "path"});
    // In seconds before the bulb offers the hint.
    ExpectWithin(data.Require("duration"), "duration", 0, 3600);
    return {id, data.Require("duration").Float(), data.Require("path").Text()};
}

ConfigData::Robot ReadRobot(int id, const Data& data, Language language) {
    data.AllowOnly({"name", "company", "type", "usage"});
    // The lambda returns a copy of the string. A reference would dangle, as the `LanguageLines` is
    // a temporary.
    const auto line = [&](std::string_view key) { return LanguageLines(data.Require(key)).In(language); };
    return {id, line("name"), line("company"), line("type"), line("usage")};
}

template <class Check>
void LintKind(std::string_view kind, Check check) {
    // Faults are caught entry by entry, so one bad row does not hide those after it.
    for (const Data::Entry& entry : Content::All(kind)) {
        ReportingFaults([&] {
            // Lookups build the key with `std::to_string`, so an entry written "007" would never
            // be found: 7 gives "7".
            if (entry.key.Text() != std::to_string(entry.key.Int())) entry.key.Fail("an id is a plain number");
            check(entry.value);
        });
    }
}

void ExpectTemplate(const Data& path) {
    if (!Content::Find("templates", path.Text())) path.Fail("there is no template \"{}\"", path.Text());
}

}  // namespace

const std::string& GameController::GetContentByID(int contentID) {
    const LanguageLines* text =
        Fetch(m_DialogueList, contentID, "texts", contentID, [](const Data& data) { return LanguageLines(data); });
    if (!text) {
        ReportFault("there is no {} among the texts", contentID);
        return kNothing;
    }
    const Language language = SceneController::Get().language();
    // The undecided language is −1 and would index before the start of the array.
    return text->In(language == kUndecidedLanguage ? Language::chinese : language);
}

bool GameController::HasContent(int contentID) const {
    return bool(Content::Find("texts", std::to_string(contentID)));
}

const std::string& GameController::GetObjectFromResourceDic(int resourceID) {
    return FetchPath(m_ResourceDic, "resources", resourceID);
}

const std::string& GameController::GetEffectByID(int effectID) {
    return FetchPath(m_EffectDic, "effects", effectID);
}

HintData* GameController::GetHintByID(int hintID) {
    return Fetch(m_HintDic, hintID, "hints", hintID, [&](const Data& data) { return ReadHint(hintID, data); });
}

ConfigData::Robot GameController::GetRobotByID(int robotID) {
    const Language language = SceneController::Get().language();
    // While the language is undecided, the key is one that no card has.
    if (language == kUndecidedLanguage) return {};
    // Robot 3 in English (5) is kept under 305. A change of language thus reads a new row instead
    // of returning the old one.
    const int key = robotID * 100 + static_cast<int>(language);
    const ConfigData::Robot* card =
        Fetch(m_RobotDic, key, "robots", robotID, [&](const Data& data) { return ReadRobot(key, data, language); });
    return card ? *card : ConfigData::Robot{};
}

void GameController::Lint() {
    LintKind("texts", [](const Data& data) { LanguageLines(data).ExpectGlyphs(data); });
    LintKind("resources", ExpectTemplate);
    LintKind("effects", ExpectTemplate);
    LintKind("robots", [](const Data& data) {
        // Read only for its checks; neither the id nor the language matters here.
        ReadRobot(0, data, Language::english);
        for (const char* key : {"name", "company", "type", "usage"}) LanguageLines(data[key]).ExpectGlyphs(data[key]);
    });
    LintKind("hints", [](const Data& data) {
        ReadHint(0, data);
        ExpectTemplate(data["path"]);
    });
}
