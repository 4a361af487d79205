/// What the host application says to the game: its messages, the arguments of the calls that it answers, the
/// phone's paths that it maps into the data folder, web addresses and locales. None may lead out of the data
/// folder or crash the game.

#include <filesystem>

#include "core/platform_async.h"
#include "fuzz_target.h"
#include "platform/host/host.h"
#include "platform/scene/object.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string input(TextOf(bytes, size));
    const std::string dataDir = FreshFolder("data");
    World world(BareWorld(dataDir));
    Host& host = Use<Host>();

    int answers = 0;
    for (const char* method : {"OnChannelLoginResult", "OnCheckExternalStoragePermissionResult"}) {
        PlatformAsync::RegisterNativeCallback(
            method, [&](const std::string& data) { answers += PlatformAsync::Succeeded(data) ? 1 : 2; });
    }
    PlatformAsync& bridge = Object::Create("Bridge").Add<PlatformAsync>();
    ReportingFaults([&] {
        bridge.CallCSharp(input);
        for (const char* method : {"showAlert", "showToast", "scanPath", "savePhoto", "channelLogin"})
            PlatformAsync::CallNative(method, input);
        host.OpenAddress(input);
        LanguageOfLocale(input);
    });
    // The host answers a login on the next frame, and that answer must reach its callback.
    world.RunFrame();
    if (answers == 0) Broken("the host's answer to a login was lost");

    const fs::path mapped = host.MapPath(input);
    const fs::path inside = mapped.lexically_relative(dataDir);
    if (inside.empty() || *inside.begin() == "..") Broken("a phone's path leads out of the data folder");
    return 0;
}
