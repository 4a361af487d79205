/// Content YAML through the loader: parsed, then built as what a content file holds. A list is a scene's objects,
/// which are built and given a frame; a map is a file of templates, each copied under an inactive shelf.

#include "fuzz_target.h"
#include "platform/content/content.h"
#include "platform/content/template.h"
#include "platform/scene/object.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string dataDir = FreshFolder("data");
    Game game(FuzzOptions(dataDir));
    ReportingFaults([&] {
        const Data data = Data::Parse(std::string(TextOf(bytes, size)), "fuzz.yaml");
        if (data.IsList()) return BuildObjects(data);
        if (!data.IsMap()) return;
        Content::Define("templates", data);
        Object& shelf = Object::Create("shelf");
        shelf.SetActive(false);
        for (const auto& [name, entry] : data.Entries()) {
            ReportingFaults([&] { Template(Data::MakeMap({{Data::MakeText("use"), name}})).Instantiate(shelf); });
        }
    });
    game.RunFrame();
    return 0;
}
