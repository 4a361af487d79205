/*
 * Runs two story members in one tree, each with a marker that lights up if it fails, and checks
 * them with and without the object they look for. Both steps run in the same tree because a lit
 * marker counts as success for the selector.
 */
#include "chapters/ch06/scene06_condition2.h"
#include "platform/scene/scenes.h"
#include "platform/video/video_player.h"
#include "support/test_world.h"

namespace {

/// A tree that marks each member's failure on an object of its own.
constexpr const char* kTrip = R"(
- {name: VideoFailed, active: false}
- {name: EntryFailed, active: false}
- name: Story
  BehaviourTree:
    - selector: [{Scene06Condition2: TripSelectPlayVideo}, {activate: VideoFailed}]
    - selector: [{Scene06Condition2: TripSelectComplete}, {activate: EntryFailed}]
)";

bool Shows(std::string_view path) {
    return Find(path)->IsActiveInScene();
}

}  // namespace

TEST(Scene06Condition2, FailsAndLeavesTheSceneWhereItIsWithoutTheTripsObjects) {
    TestWorld world;
    world.Build(kTrip);
    world.Build("- {name: UI Root}");
    // Counted after the worlds are built, so that only a load caused by the members would show.
    const int loads = Use<Scenes>().LoadCount();
    world.Run(3);
    EXPECT_TRUE(Shows("VideoFailed"));
    EXPECT_TRUE(Shows("EntryFailed"));
    EXPECT_EQ(Use<Scenes>().LoadCount(), loads);
}

TEST(Scene06Condition2, PlaysTheTripsVideo) {
    TestWorld world;
    world.Build(kTrip);
    // The player does not start by itself, so its playing can only come from the member.
    world.Build("- {name: TripSelect, VideoPlayer: {clip: trip_home, playOnEnable: false}}");
    world.Run(3);
    EXPECT_FALSE(Shows("VideoFailed"));
    EXPECT_TRUE(world.Get<VideoPlayer>("TripSelect").IsPlaying());
}
