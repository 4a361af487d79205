/*
 * Turns a route file into a played game. The host settings and content folders go into the options
 * first, because the Session builds its game from them. Fragments, steps and the starting scene
 * are read once that game exists, and fragments come before the steps that use them. Play then
 * opens the scene and runs the steps through a Player; with a monkey frame set, the steps are cut
 * short at that frame and the monkey goes on in the same session.
 */
#include "playtest/route.h"

#include <cmath>
#include <filesystem>
#include <set>

#include "app/source_folder.h"
#include "platform/content/content.h"
#include "platform/content/read.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "playtest/monkey.h"
#include "playtest/steps.h"

namespace fs = std::filesystem;

namespace {

/// Long enough for the monkey to be found helpless.
constexpr int kMonkeyTurnFrames = 3 * 60 * 60;

// A key that the route leaves out keeps the value that the caller's options already had, since
// each field is its own fallback.
void ReadHost(const Data& data, HostOptions& host) {
    data.AllowOnly({"channel", "debug", "failLogin", "refuseStorage", "absent", "locale"});
    host.channel = ReadOr(data["channel"], host.channel);
    host.debug = ReadOr(data["debug"], host.debug);
    host.failLogin = ReadOr(data["failLogin"], host.failLogin);
    host.refuseStorage = ReadOr(data["refuseStorage"], host.refuseStorage);
    host.absent = ReadOr(data["absent"], host.absent);
    host.locale = ReadOr(data["locale"], host.locale);
}

// The usual content folder is added only when the caller named none, and the fixtures follow it in
// the route's order: fixtures [a, b] give content, then a, then b.
void AddFixtures(const Data& names, std::vector<std::string>& contentDirs) {
    const fs::path source = SourceFolder();
    if (contentDirs.empty()) contentDirs.push_back(source / "content");
    for (const std::string& name : ReadOr<std::vector<std::string>>(names)) {
        // A fixture is named by its folder alone, so a route cannot reach out of the fixtures.
        const fs::path folder(name);
        // "a/b" has a parent path and an empty name has no filename, but "." and ".." pass both
        // tests and so are refused by name.
        if (folder.has_parent_path() || !folder.has_filename() || name == "." || name == "..")
            names.Fail("a fixture is the name of a folder in tests/fixtures, not \"{}\"", name);
        contentDirs.push_back(source / "tests/fixtures" / name);
        if (!fs::is_directory(contentDirs.back())) names.Fail("there is no fixture \"{}\"", name);
    }
}

// Directory iteration has no set order, so the set sorts the files and they are defined alike on
// each machine. The error code makes an absent folder count as empty. The route's own fragments
// come last.
void DefineFragments(const Data& own) {
    std::set<fs::path> files;
    std::error_code noFolder;
    for (const auto& entry : fs::directory_iterator(SourceFolder() + "/tests/routes/fragments", noFolder)) {
        if (entry.path().extension() == ".yaml") files.insert(entry);
    }
    for (const fs::path& file : files) Content::Define(kFragmentKind, Data::ParseFile(file));
    Content::Define(kFragmentKind, own);
}

std::string FirstScene(const Data& start) {
    const Scenes& scenes = Use<Scenes>();
    if (!start) return At(scenes.List(), 0).name;
    if (!scenes.Find(start.Text())) start.Fail("unknown scene \"{}\"", start.Text());
    return start.Text();
}

}  // namespace

bool PlayRoute(const std::string& file, GameOptions options, const RouteOptions& how, std::ostream& out) {
    const Data route = Data::ParseFile(file);
    if (!route.IsMap()) ThrowFault("{}: a route is a map with \"steps\"", file);
    route.AllowOnly({"prefs", "host", "screen", "fixtures", "start", "fragments", "steps"});
    ReadHost(route["host"], options.host);
    AddFixtures(route["fixtures"], options.world.contentDirs);

    Session session(options);
    DefineFragments(route["fragments"]);
    // Steps expand their fragments as they are read, so this has to follow DefineFragments.
    const Step steps = ReadStep(route.Require("steps"));
    const std::string scene = FirstScene(route["start"]);
    if (how.inWindow) Screen::Resize(Window::kUsualSize);
    // After the window's usual size, so that a size given by the route wins.
    if (route["screen"]) Screen::Resize(ReadOr<Vec2>(route["screen"]));
    for (const auto& [key, value] : route["prefs"].Entries()) {
        if (!how.storedPrefs) Use<Prefs>().SetInt(key.Text(), value.Int());
    }
    if (how.onlyRead) return true;

    if (how.inWindow) session.OpenWindow();

    Player player(session);
    player.shotsDir = how.shotsDir;
    player.firstScene = scene;
    const bool played = session.Play(scene, out, [&] {
        if (!how.monkeyAt) return steps(player);
        // Session counts frames over every launch, so a `start_again` before this frame does not
        // put the monkey off.
        const auto itIsTime = [&] { return session.Frames() >= *how.monkeyAt; };
        player.Attempt(route["steps"], INFINITY, itIsTime, [&] { steps(player); });
        LetMonkeyLoose(session, kMonkeyTurnFrames);
    });
    if (!played && !how.shotsDir.empty()) SaveShot(how.shotsDir, "failure");
    return played;
}
