/*
 * Checks that clips move objects, change settings and fire events on time, and that their keys
 * interpolate properly. A lift with a lamp as its child plays clips from a small table, while a
 * component on the lift records each event as a word. The world runs 60 frames a second, so 30
 * frames are half a second of a clip at normal speed.
 */
#include "platform/animation/clip_player.h"

#include "platform/animation/keys.h"
#include "platform/content/call.h"
#include "platform/content/types.h"
#include "support/test_world.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Prop : Component {
    float glow = 0;
    std::string calls;
    SETTINGS(Component, glow)

    void Knock() { calls += "knock "; }
    void Again() {
        calls += "again ";
        // Restarts the clip from inside its own event, which is the case the loop test relies on.
        Sibling<ClipPlayer>()->Play("again");
    }
    METHODS(Component, Knock, Again)
};

class ClipPlayerTest : public testing::Test {
protected:
    ClipPlayerTest() {
        Use<Types>().AddAs<Prop>("Prop");
        world.Define("clips", R"(
rise:
  relative: true
  ease: linear
  objects:
    .: {position: [[0, 0], [2, 4]], Prop.glow: [0, 10]}
    Lamp: {active: {0: true, 0.5: false}}
  events: {0: Knock, 1: Knock}
tick: {length: 0.5, loop: true, events: {0.5: Knock}}
again: {length: 0.5, events: {0.5: [Again, Knock]}}
broken: {objects: {Nowhere: {x: 1}}}
)");
        lift.SetPosition({1, 1, 7});
        player.aliases = Data::Parse("{Up: rise}", "aliases");
    }

    TestWorld world;
    // Members are initialised in the order declared: the world comes first, then the lift, which
    // the lamp and both components need.
    Object& lift = Object::Create("Lift");
    Object& lamp = Object::Create("Lamp", lift);
    Prop& prop = lift.Add<Prop>();
    ClipPlayer& player = lift.Add<ClipPlayer>();
};

}  // namespace

TEST_F(ClipPlayerTest, MovesObjectsAndSettingsAndEndsExactly) {
    player.Play("Up");
    world.Run(30);
    // Playing a clip that is already running must not restart it; a restart would knock once more
    // and end late.
    player.Play("Up");
    EXPECT_NEAR(lift.Position().y, 3, 1e-3);
    EXPECT_NEAR(prop.glow, 5, 1e-3);
    EXPECT_FALSE(lamp.IsActive());
    EXPECT_TRUE(player.IsPlaying("Up"));

    world.Run(30);
    // The clip is relative: its last key (2, 4) is added to the start (1, 1, 7), and z is left
    // alone.
    EXPECT_EQ(lift.Position(), Vec3(3, 5, 7));
    EXPECT_EQ(prop.calls, "knock knock ");
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(ClipPlayerTest, AClipHeldAtSpeedZeroStaysPutUntilItIsLetGo) {
    player.Play("Up");
    world.Run(30);
    // Content may use the clip's real name while the code below uses its alias; both must reach
    // the same clip.
    Call(Data::Parse("{call: SetSpeed, with: [rise, 0]}", "call"), lift)();
    world.Run(60);
    EXPECT_NEAR(lift.Position().y, 3, 1e-3);
    EXPECT_EQ(prop.calls, "knock ");
    EXPECT_TRUE(player.IsPlaying("Up"));

    player.SetSpeed("Up", 1);
    world.Run(30);
    EXPECT_EQ(lift.Position(), Vec3(3, 5, 7));
    EXPECT_EQ(prop.calls, "knock knock ");

    // A speed belongs to its clip, and lasts beyond one playing of it.
    player.SetSpeed("tick", 2);
    player.Play("tick");
    world.Run(60);
    // At double speed the half-second loop takes 0.25 s, so one second adds four knocks to the two
    // from before.
    EXPECT_EQ(prop.calls, "knock knock knock knock knock knock ");
}

TEST_F(ClipPlayerTest, EventsRepeatWithALoopAndStopWithTheirClip) {
    player.Play("tick");
    world.Run(60);
    player.Play("again");
    world.Run(60);
    // Again restarts the clip before the Knock listed after it can run, so that Knock is dropped
    // each time.
    EXPECT_EQ(prop.calls, "knock knock again again ");
}

TEST_F(ClipPlayerTest, BadClipsAreReportedAndChangeNothing) {
    player.Play("tick");
    player.Play("broken");
    player.Play("missing");
    world.Define("clips", "misspelt: {objects: {.: {ClipPlayer.autoplay: true}}}");
    player.Play("misspelt");
    EXPECT_TRUE(player.IsPlaying("tick"));
    // Requires exactly these three faults in this order, so an additional report also fails.
    EXPECT_THAT(world.TakeFaults(),
                ElementsAre(HasSubstr("Nowhere"), HasSubstr("unknown clip"), HasSubstr("autoplay")));
}

TEST(Keys, SmoothKeysNeverOvershootAndCyclesRunThroughTheirSeam) {
    const auto smooth = [](const char* yaml) {
        return Keys(ReadKeyframes(Data::Parse(yaml, "keys"), 1), Ease::Smooth, std::mem_fn(&Data::Float));
    };
    // The steep rise followed by a nearly flat stretch would push an ordinary smooth curve above
    // 10. Sampling also reaches past both ends.
    const Keys lurch = smooth("{0: 0, 0.05: 9, 0.9: 10, 1: 10}");
    for (float time = -0.1f; time < 1.1f; time += 0.01f) {
        EXPECT_LE(lurch.At(time), lurch.At(time + 0.01f));
        EXPECT_LE(lurch.At(time), 10);
    }
    // The keys are 0.25 apart, so the slope across the seam is 2 / 0.5 = 4, giving 0.04 at 0.01. A
    // curve that started flat would give about 0.005.
    EXPECT_NEAR(smooth("[0, 1, 0, -1, 0]").At(0.01f), 0.04f, 0.005f);
}
