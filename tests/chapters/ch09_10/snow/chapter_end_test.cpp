#include "chapters/ch09_10/snow/snow_steps.h"
#include "core/ids.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "support/test_world.h"

// The way on to the next chapter is stored and the chapter list unlocked, but only the next save writes it out: a
// player who loses the game at that moment continues from the room, as before.
TEST(TheWayOnFromTheSnow, StoresTheNextChapterAndLoadsItWithoutWritingItOut) {
    TestWorld world;
    Prefs& prefs = Use<Prefs>();
    prefs.SetInt(PrefKey::kSceneID, 9);
    prefs.SetInt(PrefKey::kSavePoint, 3);
    prefs.SetInt(PrefKey::kCompleteScene, 8);
    ASSERT_TRUE(prefs.Save());

    Snow::LeaveForNextChapter();

    EXPECT_EQ(Use<Scenes>().LastRequested(), "Scene_10");
    EXPECT_EQ(prefs.GetInt(PrefKey::kSavePoint), 0);
    EXPECT_EQ(prefs.GetInt(PrefKey::kSceneID), 10);
    EXPECT_EQ(prefs.GetInt(PrefKey::kCompleteScene), 9);
    const Prefs onDisk;
    EXPECT_EQ(onDisk.GetInt(PrefKey::kSavePoint), 3);
    EXPECT_EQ(onDisk.GetInt(PrefKey::kSceneID), 9);
}
