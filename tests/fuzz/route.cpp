/// Route files: read and checked as `playtest route` does before it plays the first step. A malformed route is a
/// content fault that names its line, and nothing else.

#include <sstream>

#include "fuzz_target.h"
#include "playtest/route.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string folder = FreshFolder("route");
    WriteFile(folder, "route.yaml", std::string(TextOf(bytes, size)));
    std::ostringstream out;
    try {
        PlayRoute(folder + "/route.yaml", FuzzOptions(folder + "/data"), {.onlyRead = true}, out);
    } catch (const ContentFault&) {
    }
    return 0;
}
