/*
 * Runs a tree that plays two films in a row on one full-screen object and watches that object
 * frame by frame. The marker between the two steps tells the test when the first film has given
 * way to the second. When the tree is done, the full-screen object must be off again.
 */
#include "chapters/ch04/video_control.h"
#include "platform/trees/behaviour_tree.h"
#include "platform/video/video_player.h"
#include "sound/full_screen_video.h"
#include "support/test_world.h"

TEST(MarshVideo, TwoFilmsPlayOneAfterTheOtherAndEachShowsOnlyOnceItIsReady) {
    TestWorld world{{"marsh_video"}};
    world.Build(R"(
- name: Scene_04
  children:
    - name: FullScreen
      active: false
      VideoPlayer: {playOnEnable: true}
      FullScreenVideoContrller: {mediaSource: ., video: Picture}
      children: [{name: Picture, active: false}]
- {name: Films, BehaviourTree: [{VideoControl: ramp}, {activate: Between}, {VideoControl: ramp_again}]}
- {name: Between, active: false}
)");
    world.Run();
    EXPECT_TRUE(Find("Scene_04/FullScreen")->IsActive());
    EXPECT_EQ(world.Get<VideoPlayer>("Scene_04/FullScreen").clip, "Videos/ramp");
    // The picture never shows before the player has its first frames.
    const auto player = [&]() -> VideoPlayer& { return world.Get<VideoPlayer>("Scene_04/FullScreen"); };
    // Gathered over every frame of the wait, since a picture shown too early for a single frame
    // would be missed by a check at the end.
    bool shownUnready = false;
    ASSERT_TRUE(world.RunUntil([&] {
        shownUnready |= Find("Scene_04/FullScreen/Picture")->IsActive() && !player().IsPrepared();
        return Find("Between")->IsActive();
    }));
    EXPECT_FALSE(shownUnready);
    // On the very frame the marker appears, the player already has the second clip.
    EXPECT_EQ(player().clip, "Videos/ramp_again");
    ASSERT_TRUE(world.RunUntil([&] { return !world.Get<BehaviourTree>("Films").IsEnabled(); }));
    EXPECT_FALSE(Find("Scene_04/FullScreen")->IsActive());
}
