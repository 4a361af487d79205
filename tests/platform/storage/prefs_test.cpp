/*
 * Tests that preferences survive quitting, damaged files, folders in the way and failed saves.
 * Each launch builds a world over the same temporary folder and destroys it again, which is the
 * quit that saves, so what one launch sets the next one reads. Between launches the tests tamper
 * with the files: prefs.json, the previous copy beside it and the .new file a save goes through.
 */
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
    // A file that cannot be read gives the word "missing", so absence can be compared like any
    // content.
    std::string File(const std::string& name) { return ReadWholeFile(folder.Path() + "/" + name).value_or("missing"); }
};

TEST_F(Preferences, AreSavedAtPauseAndQuit) {
    Launch([&](Prefs& prefs) {
        prefs.SetInt("SceneID", 2);
        // Setting a value writes nothing by itself. The string set after the pause reaches the
        // file only through the save at quit.
        EXPECT_EQ(File("prefs.json"), "missing");
        Use<Host>().SetPaused(true);
        EXPECT_EQ(File("prefs.json"), "{\"SceneID\":2}\n");
        prefs.SetString("name", "\"雪\"");
    });
    Launch([](Prefs& prefs) {
        EXPECT_EQ(prefs.GetInt("SceneID"), 2);
        EXPECT_EQ(prefs.GetString("name"), "\"雪\"");
        // Asking for a number under a name that holds a string gives the fallback.
        EXPECT_EQ(prefs.GetInt("name", -1), -1);
    });
}

TEST_F(Preferences, ADamagedFileIsSetAsideAndThePreviousOneUsed) {
    // Strings are legal preferences, so "2" in quotes counts as damage only because this name is
    // declared to be a number.
    Prefs::DeclareInt("SavePoint");
    Launch([](Prefs& prefs) { prefs.SetInt("SavePoint", 1); });
    // Two launches are needed: the second save moves the file holding 1 to the previous copy,
    // which is the value expected after damage.
    Launch([](Prefs& prefs) { prefs.SetInt("SavePoint", 2); });

    // What parses as JSON is still damaged if it holds what the game never writes.
    const char* damages[] = {"{\"SavePoint\":",
                             "",
                             "[1]",
                             "{\"SavePoint\": \"2\"}",
                             "{\"SavePoint\": 2.5}",
                             "{\"SavePoint\": 2147483648}",
                             "{\"SavePoint\": 2, \"SavePoint\": 3}",
                             "{\"SavePoint\": 2, \"odd\": [1]}"};
    for (int copy = 0; const char* damage : damages) {
        folder.Write("prefs.json", damage);
        // Two saves, so that a damaged file taken as healthy would reach the previous copy.
        Launch([](Prefs& prefs) {
            EXPECT_EQ(prefs.GetInt("SavePoint"), 1);
            prefs.SetInt("Saved", 1);
            EXPECT_TRUE(prefs.Save());
            prefs.SetInt("Saved", 2);
        });
        // The damaged file is kept byte for byte under a fresh name, so earlier ones are not
        // overwritten: first prefs.json.damaged, then prefs.json.damaged2, and so on.
        EXPECT_EQ(File(copy++ ? fmt::format("prefs.json.damaged{}", copy) : "prefs.json.damaged"), damage);
        EXPECT_THAT(File("prefs.previous.json"), testing::HasSubstr("\"SavePoint\":1")) << damage;
        folder.Write("prefs.json", File("prefs.previous.json"));
    }
}

TEST_F(Preferences, AFolderInTheWayIsSetAsideOnce) {
    Launch([](Prefs& prefs) { prefs.SetInt("SavePoint", 1); });
    Launch([](Prefs& prefs) { prefs.SetInt("SavePoint", 2); });
    for (const char* name : {"prefs.json", "prefs.previous.json", "prefs.json.new"}) {
        const std::string path = folder.Path() + "/" + name;
        // Removing a file that does not exist is no error, which matters for the .new file,
        // normally absent between saves.
        std::filesystem::remove(path);
        std::filesystem::create_directory(path);
        Launch([&](Prefs& prefs) {
            // The value depends on which copy is blocked: with prefs.json in the way the previous
            // copy gives 1, and later rounds can find the 3 saved before.
            EXPECT_GE(prefs.GetInt("SavePoint"), 1) << name;
            prefs.SetInt("SavePoint", 3);
            EXPECT_TRUE(prefs.Save()) << name;
        });
        EXPECT_TRUE(std::filesystem::is_directory(path + ".damaged")) << name;
        EXPECT_EQ(File("prefs.json"), "{\"SavePoint\":3}\n") << name;
        std::filesystem::remove(path + ".damaged");
    }
}

TEST_F(Preferences, AFailedSaveLeavesTheOldFileWholeIsToldOnceAndIsTriedAgain) {
    // The space after the colon is not how the game writes its file, so an untouched file can be
    // told from a rewritten one.
    folder.Write("prefs.json", "{\"SavePoint\": 1}");
    const std::string obstacle = folder.Path() + "/prefs.json.new";
    Launch([&](Prefs& prefs) {
        // Put here after launch, the folder is not set aside as in the test above, and the save
        // fails.
        std::filesystem::create_directory(obstacle);
        prefs.SetInt("SavePoint", 2);
        EXPECT_FALSE(prefs.Save());
        EXPECT_EQ(File("prefs.json"), "{\"SavePoint\": 1}");
        EXPECT_THAT(Use<Host>().LatestNotice(), testing::HasSubstr("could not be saved"));

        Use<Host>().Show("Something else");
        prefs.SetInt("SavePoint", 3);
        EXPECT_FALSE(prefs.Save());
        // The second failure must not push its notice over the newer one. With the obstacle gone,
        // the save at quit succeeds and writes the latest value, 3.
        EXPECT_EQ(Use<Host>().LatestNotice(), "Something else");
        std::filesystem::remove(obstacle);
    });
    EXPECT_EQ(File("prefs.json"), "{\"SavePoint\":3}\n");
}

}  // namespace
