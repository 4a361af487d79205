/// Content YAML through the lint, in a content folder of its own. The input's first line names the kind of file that
/// the rest is ("templates", "trees", "rigs", ...); anything else makes it the folder's one scene.

#include <algorithm>
#include <sstream>

#include "fuzz_target.h"
#include "playtest/lint.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static constexpr std::string_view kKinds[] = {"templates", "trees",  "rigs",      "motions", "clips",   "sounds",
                                                  "texts",     "layers", "resources", "hints",   "effects", "robots"};
    const std::string_view input = TextOf(bytes, size);
    const std::size_t lineEnd = std::min(input.find('\n'), input.size());
    const std::string_view kind = input.substr(0, lineEnd);
    const bool isTable = std::ranges::find(kKinds, kind) != std::end(kKinds);

    const std::string content = FreshFolder("content");
    const std::string dataDir = FreshFolder("data");
    WriteFile(content, "scenes.yaml", "scenes:\n  Fuzz: fuzz/scene.yaml\n");
    WriteFile(content, "fuzz/scene.yaml", "- {name: Ground}\n");
    const std::string body(isTable ? input.substr(std::min(lineEnd + 1, input.size())) : input);
    WriteFile(content, isTable ? fmt::format("fuzz/{}.yaml", kind) : "fuzz/scene.yaml", body);

    std::ostringstream report;
    try {
        LintContent(FuzzOptions(dataDir, {content}), report);
    } catch (const ContentFault&) {
        // The lint may stop at a file that cannot be read at all; that is a report, not a crash.
    }
    return 0;
}
