#include "platform/storage/prefs.h"

#include <filesystem>

#include "platform/host/host.h"
#include "platform/storage/files.h"
#include "support/test_world.h"

namespace {

struct Preferences : testing::Test {
    TemporaryFolder folder;

    /// One run of the game, from launch to quit.
    void Launch(const std::function<void(Prefs&)>& play) {
        World world({.dataDir = folder.Path()});
        play(Use<Prefs>());
    }
    std::string File(const std::string& name) { return ReadWholeFile(folder.Path() + "/" + name).value_or("missing"); }
};

TEST_F(Preferences, AreSavedAtPauseAndQuit) {
    Launch([&](Prefs& prefs) {
        prefs.SetInt("SceneID", 2);
        EXPECT_EQ(File("prefs.json"), "missing");
        Use<Host>().SetPaused(true);
        EXPECT_EQ(File("prefs.json"), "{\"SceneID\":2}\n");
        prefs.SetString("name", "\"雪\"");
    });
    Launch([](Prefs& prefs) {
        EXPECT_EQ(prefs.GetInt("SceneID"), 2);
        EXPECT_EQ(prefs.GetString("name"), "\"雪\"");
        EXPECT_EQ(prefs.GetInt("name", -1), -1);
    });
}

TEST_F(Preferences, ADamagedFileIsSetAsideAndThePreviousOneUsed) {
    Launch([](Prefs& prefs) { prefs.SetInt("SavePoint", 1); });
    Launch([](Prefs& prefs) { prefs.SetInt("SavePoint", 2); });

    const std::pair<const char*, const char*> damages[] = {
        {"{\"SavePoint\":", "prefs.json.damaged"}, {"", "prefs.json.damaged2"}, {"[1]", "prefs.json.damaged3"}};
    for (const auto& [damage, aside] : damages) {
        folder.Write("prefs.json", damage);
        Launch([](Prefs& prefs) { EXPECT_EQ(prefs.GetInt("SavePoint"), 1); });
    }
    for (const auto& [damage, aside] : damages) EXPECT_EQ(File(aside), damage);
}

TEST_F(Preferences, AFailedSaveLeavesTheOldFileWholeAndIsTriedAgain) {
    folder.Write("prefs.json", "{\"SavePoint\": 1}");
    const std::string obstacle = folder.Path() + "/prefs.json.new";
    std::filesystem::create_directory(obstacle);
    Launch([&](Prefs& prefs) {
        prefs.SetInt("SavePoint", 2);
        EXPECT_FALSE(prefs.Save());
        EXPECT_EQ(File("prefs.json"), "{\"SavePoint\": 1}");
        std::filesystem::remove(obstacle);
    });
    EXPECT_EQ(File("prefs.json"), "{\"SavePoint\":2}\n");
}

}  // namespace
