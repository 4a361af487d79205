#include "heroes/ladder_climber.h"

#include "platform/scene/object.h"
#include "support/test_world.h"

namespace {

/// A ladder's motion on its own, as a listener carries it.
class Climber : public LadderClimber {
public:
    using LadderClimber::MoveOnLadder;
    using LadderClimber::StartStepUp;
};

// A retry takes Kyo off his ladder wherever he is on it: neither a step nor a slide may carry him on afterwards.
TEST(LadderClimber, StoppingLeavesHimWhereHeIsMidStepOrMidSlide) {
    TestWorld world;
    world.Build(R"(
- {name: Ladder, children: [{name: Foot, at: [0, 0]}, {name: Middle, at: [0, 1]}, {name: Top, at: [0, 2]}]}
- {name: Kyo}
)");
    Object& kyo = *Find("Kyo");
    for (const bool sliding : {false, true}) {
        Climber climber;
        climber.GetOnLadder("Ladder", false);
        climber.curFloor = 1;
        climber.StartStepUp();
        for (int frame = 0; frame < 10; ++frame) climber.MoveOnLadder(kyo);
        if (sliding) climber.StartSlide();
        climber.MoveOnLadder(kyo);
        const Vec3 stopped = kyo.Position();
        ASSERT_GT(stopped.y, 0.f) << sliding;
        ASSERT_LT(stopped.y, 1.f) << sliding;

        climber.StopClimbing();
        for (int frame = 0; frame < 60; ++frame) EXPECT_FALSE(climber.MoveOnLadder(kyo)) << sliding;
        EXPECT_EQ(kyo.Position(), stopped) << sliding;
    }
}

// Each ladder registers itself as it starts; a second registration under its name keeps the rungs of the first.
TEST(LadderClimber, ALadderRegisteredTwiceKeepsItsFirstRungs) {
    TestWorld world;
    world.Build(R"(
- {name: Ladder, children: [{name: Foot, at: [0, 0]}, {name: Top, at: [0, 2]}]}
- {name: Loft, at: [0, 4]}
)");
    Climber climber;
    climber.AddLadder("Ladder");
    Find("Loft")->SetParent(Find("Ladder"));
    climber.AddLadder("Ladder");
    climber.GetOnLadder("Ladder", true);
    EXPECT_EQ(climber.floorCount, 2);
    EXPECT_EQ(climber.curFloor, 1);
}

}  // namespace
