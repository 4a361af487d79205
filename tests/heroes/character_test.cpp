/*
 * Plays Kyo through floors, slopes, moving parents, one-way platforms and scripted moves. The
 * tests set the joypad or his fields directly, run the world for some frames, and read back his
 * position, his facing and whether he is grounded. Where a move should land on its target they
 * compare exactly; elsewhere a small tolerance allows for the physics.
 */
#include <map>

#include "hero_world.h"

using CharacterTest = HeroWorld;

namespace {

/// A chapter's hero who walks slower while he carries scales his scripted move's speed himself.
struct LadenHero : Character {
    void Slow() { m_MoveSpeed *= 0.5f; }
};

}  // namespace

TEST_F(CharacterTest, StaysGroundedAlongALongFloorWithTheCameraPointLedAhead) {
    kyo->Owner().SetX(190);
    input->x = -1;
    for (int frame = 0; frame < 9000; ++frame) {
        world.Run();
        ASSERT_TRUE(kyo->isGrounded) << frame;
    }
    // 9000 frames cover 375 units, which is 1/24 of a unit a frame.
    EXPECT_NEAR(kyo->Position().x, 190 - 375, 0.1);
    EXPECT_TRUE(kyo->ani->flipX);
    // The camera point leads by two units towards the side he walks to, here the left.
    EXPECT_EQ(kyo->cameraTargetTrans->LocalPosition(), Vec3(-2, 0, 0));
}

TEST_F(CharacterTest, StaysGroundedUpAndDownASlopeLeansWithItAndStandsStillOnIt) {
    world.Build("- {use: slope, at: [1, 0], length: 30, angle: 30}");
    const auto walk = [&](float axis, int frames) {
        input->x = axis;
        for (int frame = 0; frame < frames; ++frame) {
            world.Run();
            ASSERT_TRUE(kyo->isGrounded) << "at x " << kyo->Position().x;
        }
    };
    // At 1/24 of a unit a frame, 240 frames bring him from 0 to x 10, well up the slope that
    // starts at 1. The slope does not shorten his horizontal pace.
    walk(1, 240);
    walk(0, 2);
    const Vec3 rest = kyo->Position();
    walk(0, 60);
    EXPECT_EQ(kyo->Position(), rest);
    EXPECT_NEAR(rest.x, 10, 0.01);
    // He leans less than the ground does: 24 degrees on a slope of 30.
    EXPECT_NEAR(kyo->Owner().Rotation().z, 24, 0.01);

    // 300 frames back are 12.5 units, so he ends near -2.5, off the slope and upright again.
    walk(-1, 300);
    EXPECT_NEAR(SignedDegrees(kyo->Owner().Rotation().z), 0, 0.01);
}

TEST_F(CharacterTest, StaysGroundedOnAMovingParent) {
    world.Build("- {use: floor, name: Lift, from: -2, to: 2, y: 5, thickness: 0.3}");
    Object& lift = *Find("Lift");
    kyo->Owner().SetY(5);
    kyo->Owner().SetParent(lift);
    for (int frame = 0; frame < 300; ++frame) {
        // The lift climbs 20 units in 200 frames, sinks 15 in the last 100 and drifts 15 to the
        // right, so both directions are tried on one ride.
        lift.Translate({0.05, frame < 200 ? 0.1 : -0.15, 0});
        world.Run();
        ASSERT_TRUE(kyo->isGrounded) << frame;
    }
    EXPECT_NEAR(kyo->Position().x, lift.Position().x, 1e-3);
}

// Sent across a rising car, he ends on its floor where he was sent, not sunk into it where that spot had been.
TEST_F(CharacterTest, AScriptedMoveOnAMovingParentEndsWhereItWasSentOnIt) {
    world.Build("- {use: floor, name: Lift, from: -2, to: 2, y: 5, thickness: 0.3}");
    Object& lift = *Find("Lift");
    kyo->Owner().SetY(5);
    kyo->Owner().SetParent(lift);
    world.Run();
    // Measured after a frame aboard, as the height to compare with once the lift has risen.
    const float aboard = kyo->Position().y - lift.Position().y;
    const Vec3 sent = kyo->Position() + Vec3(1, 0, 0);
    kyo->MoveTo(sent, sent, 0.4f, false, false, false);
    // The frame limit turns a move that never completes into a failed assertion instead of an
    // endless loop.
    for (int frame = 0; frame < 60 && !kyo->CompleteMove(); ++frame) {
        lift.Translate({0, 0.03, 0});
        world.Run();
    }
    ASSERT_TRUE(kyo->CompleteMove());
    EXPECT_NEAR(kyo->Position().x, sent.x, 1e-4);
    EXPECT_NEAR(kyo->Position().y - lift.Position().y, aboard, 1e-3);
}

TEST_F(CharacterTest, JumpsUpThroughAOneWayPlatformUnlessHeIsCarrying) {
    world.Build("- {use: one_way_platform, from: -1, to: 1, y: 0.8}");
    kyo->holdObject = kyo->jump = true;
    input->x = 1;
    world.Run(10);
    EXPECT_NEAR(length(kyo->Position()), 0, 0.005);

    kyo->holdObject = false;
    // He still stands on the floor when the jump begins. Without these frames the wait below could
    // end at once, before he has left the ground.
    world.Run(2);
    ASSERT_TRUE(world.RunUntil([&] { return kyo->isGrounded; }));
    EXPECT_NEAR(kyo->Position().y, 0.8, 0.015);
    EXPECT_EQ(kyo->Position().x, 0) << "there is no steering in the air";

    kyo->jump = false;
    world.RunSeconds(1.5);
    EXPECT_NEAR(kyo->Position().y, 0, 0.005);
    EXPECT_FALSE(world.Get<Shape>("Platform").IsEnabled());
}

TEST_F(CharacterTest, EachKindOfPlatformHasItsOwnIdeaOfAbove) {
    kyo->canControl = false;
    world.Build(R"(
- {name: Plain, at: [50, 0], BoxShape: {}, AdjustJumpPos: {colliders: ., criticalPointY: 2}}
- {name: Ship, at: [50, 0], BoxShape: {}, AdjustJumpPos06: {colliders: ., criticalPointY: 2}}
- {name: ByObj, at: [50, 0], BoxShape: {}, AdjustJumpPosByObj: {colliders: ., criticalPointY: 2, tf: Kyo}}
- {name: Stays, at: [50, 0], BoxShape: {enabled: false}, AdjustJumpPos06: {colliders: ., criticalPointY: 2, stayOnColliders: true}})");
    // The rows run in order in one world, so each starts from the shapes the last one left. At 3
    // and rising only ByObj is solid, so it alone ignores the upward speed. At exactly 2, the
    // critical height, Ship and Stays count him as above while Plain and ByObj do not. At 1 only
    // Stays is solid, having become so earlier.
    const struct {
        float y, rising;
        std::vector<std::string> solid;
    } steps[] = {
        {3, 1, {"ByObj"}}, {3, 0, {"Plain", "Ship", "ByObj", "Stays"}}, {2, 0, {"Ship", "Stays"}}, {1, -1, {"Stays"}}};
    for (const auto& [y, rising, solid] : steps) {
        kyo->Owner().SetY(y);
        kyo->velocity.y = rising;
        world.Run();
        for (const char* name : {"Plain", "Ship", "ByObj", "Stays"}) {
            EXPECT_EQ(world.Get<Shape>(name).IsEnabled(), std::ranges::count(solid, name) > 0) << name << " at " << y;
        }
    }
}

TEST_F(CharacterTest, ScriptedMovesEndExactlyOnTheirTargets) {
    const Vec3 far(-5, 0.004, -1.42);
    kyo->MoveTo(far, far, 0, true, false, /*useSpeed=*/true, false);
    EXPECT_TRUE(kyo->ani->flipX);
    world.RunSeconds(1.9);
    EXPECT_FALSE(kyo->CompleteMove());
    ASSERT_TRUE(world.RunUntil([&] { return kyo->CompleteMove(); }, 0.2));
    EXPECT_EQ(kyo->Position(), far);
    // He faced left on the way, and takes the facing asked for only on arrival.
    EXPECT_FALSE(kyo->ani->flipX);

    const Vec3 near = far - Vec3(0.9, 0, 0);
    kyo->MoveTo(near, near, Vec3(0), false, false, false);  // No speed at all: there at once.
    world.Run();
    EXPECT_EQ(kyo->Position(), near);
    EXPECT_FALSE(kyo->ani->flipX);
}

TEST_F(CharacterTest, IdleWeightsFavourTheFirstByOneShare) {
    kyo->idleState = {"a", "b", "c"};
    // Of four shares the first state gets its own and one more, 2 of 4 or about 1000 of 2000
    // draws, and the last gets none. The tolerance of 100 is over four standard deviations, so
    // chance hardly ever fails this.
    kyo->Weight = {1, 2, 1};
    kyo->CaculateIdleWight();
    std::map<std::string, int> picks;
    for (int draw = 0; draw < 2000; ++draw) ++picks[kyo->RandomIdleState()];
    EXPECT_NEAR(picks["a"], 1000, 100);
    EXPECT_EQ(picks["c"], 0);
}
