/*
 * Sets up a world with the game's types and content for a test and drives it frame by frame.
 * Faults gather in the world; `TakeFaults` hands out the new ones, and the destructor fails the
 * test over any left.
 */
#include "support/test_world.h"

#include <cmath>
#include <filesystem>

#include "app/register.h"
#include "app/source_folder.h"
#include "platform/content/content.h"
#include "platform/content/template.h"
#include "platform/scene/scenes.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> ContentDirs(const std::vector<std::string>& overlays) {
    const fs::path source = SourceFolder();
    std::vector<std::string> dirs{source / "content"};
    // Joining an absolute path replaces everything before it, which is how an overlay outside the
    // fixtures works.
    for (const std::string& overlay : overlays) dirs.push_back(source / "tests/fixtures" / overlay);
    return dirs;
}

}  // namespace

TestWorld::TestWorld(const std::vector<std::string>& overlays)
    : m_World({.contentDirs = ContentDirs(overlays), .dataDir = m_DataFolder.Path()}) {
    RegisterGame();
}

TestWorld::~TestWorld() {
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());
}

void TestWorld::Build(const std::string& objects) {
    BuildObjects(Data::Parse(objects, "test"));
}

void TestWorld::Define(const std::string& kind, const std::string& entries) {
    Content::Define(kind, Data::Parse(entries, kind));
}

void TestWorld::Load(const std::string& scene) {
    Scenes::Load(scene);
    // `Load` only asks for the change; this carries it out at once, without a frame.
    Use<Scenes>().ChangeIfRequested();
}

void TestWorld::Run(int frames) {
    for (int frame = 0; frame < frames; ++frame) m_World.RunFrame();
}

void TestWorld::RunSeconds(float seconds) {
    // Rounds, as cutting off could lose a frame to float error.
    Run(static_cast<int>(std::lround(seconds / Time::kFrame)));
}

std::vector<std::string> TestWorld::TakeFaults() {
    const std::vector<std::string>& all = m_World.Faults();
    // `exchange` gives the old count and stores the new: with 2 taken of 5, the last 3 are
    // returned.
    return {all.begin() + std::exchange(m_FaultsTaken, all.size()), all.end()};
}
