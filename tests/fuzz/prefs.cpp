/// prefs.json as the player's disk may hold it. Whatever it is, the game starts; a file it trusts is read as it
/// stands, one it does not is kept aside byte for byte, and what it saves afterwards reads back as it was saved.

#include "platform/storage/prefs.h"
#include "fuzz_target.h"
#include "platform/storage/files.h"

namespace {

/// Whether a string survives JSON whole: one that is not UTF-8 has its broken bytes replaced on the way.
bool SurvivesJson(const std::string& text) {
    const auto back = JsonObject::Parse(JsonObject{{{"s", text}}}.Text());
    return back && back->String("s") == text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string input(TextOf(bytes, size));
    const std::string dataDir = FreshFolder("data");
    WriteFile(dataDir, "prefs.json", input);
    const std::string path = dataDir + "/prefs.json";

    JsonObject saved;
    {
        const World world(BareWorld(dataDir));
        Prefs& prefs = Use<Prefs>();
        if (FileExists(path + ".damaged")) {
            if (ReadWholeFile(path + ".damaged") != input) Broken("the damaged file was not kept as it was");
            if (!prefs.All().members.empty()) Broken("a damaged file was read all the same");
        } else {
            const std::optional<JsonObject> trusted = JsonObject::ParseExactly(input);
            if (!trusted) Broken("a file that is not one flat object was trusted");
            if (prefs.All().members != trusted->members) Broken("the preferences are not what the file holds");
        }
        prefs.SetInt("FuzzLevel", 7);
        prefs.SetString("FuzzName", input);
        saved = prefs.All();
    }

    const std::optional<std::string> text = ReadWholeFile(path);
    std::optional<JsonObject> again = text ? JsonObject::ParseExactly(*text) : std::nullopt;
    if (!again) Broken("what was saved does not read back");
    if (!again->String("FuzzName")) Broken("a string was lost on the way to the disk");
    if (SurvivesJson(input) && again->String("FuzzName") != input)
        Broken("a string was changed on the way to the disk");
    again->members.erase("FuzzName");
    saved.members.erase("FuzzName");
    if (again->members != saved.members) Broken("what was saved is not what reads back");
    return 0;
}
