/*
 * Builds small scenes and steps them to check trigger reports, the capsule mover and rigid bodies.
 * A witness component records the callbacks its object gets, and the tests compare that record
 * with the expected one. The capsule mover is driven by direct calls to Move, often with no frame
 * between them, while triggers and rigid bodies advance as the world runs.
 */
#include "platform/physics/capsule_mover.h"
#include "platform/physics/raycast.h"
#include "platform/physics/rigid_body.h"
#include "support/test_world.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Writes down what physics tells its object.
struct Witness : Component {
    std::vector<std::string> heard;
    int stays = 0;
    Vec3 impact{0};
    std::function<void(Shape&)> onEnter;

    void OnTriggerEnter(Shape& other) override {
        // Recorded before the handler runs, because the handler may destroy the other object.
        heard.push_back("enter " + other.Owner().Name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Shape&) override { ++stays; }
    void OnTriggerExit(Shape& other) override { heard.push_back("exit " + other.Owner().Name()); }
    void OnCollision(const Collision& collision) override {
        heard.push_back("hit " + collision.other.Owner().Name());
        impact = collision.relativeVelocity;
    }
};

struct PhysicsTest : testing::Test {
    TestWorld world;

    // Empties the record as it returns it, so the next call shows only what was heard after this
    // one.
    std::vector<std::string> HeardNext(Witness& witness) {
        world.Run();
        return std::exchange(witness.heard, {});
    }

    CapsuleMover& AddWalker(const std::string& at) {
        world.Build("- {name: Walker, layer: KYO, at: " + at +
                    ", CapsuleMover: {radius: 0.4, height: 1.4, center: [0, 0.7]}}");
        world.Run();
        return world.Get<CapsuleMover>("Walker");
    }
};

constexpr float kPress = -0.036f;

}  // namespace

TEST_F(PhysicsTest, TriggersMeetTriggersHoweverEitherMovesOrGrows) {
    world.Build(R"(
- {name: Area, BoxShape: {size: [2, 2], trigger: true}}
- {name: Carrier, at: [5, 0], children: [{name: Ball, SphereShape: {radius: 0.5, trigger: true}}]})");
    Witness& area = Find("Area")->Add<Witness>();
    Witness& ball = Find("Ball")->Add<Witness>();
    EXPECT_THAT(HeardNext(area), IsEmpty());

    // The area's corner is at (1, 1), so the ball's centre is 0.57 away, more than its radius 0.5.
    Find("Carrier")->SetPosition({1.4, 1.4, 0});  // Only the corners of their bounds meet.
    EXPECT_THAT(HeardNext(area), IsEmpty());
    Find("Carrier")->SetY(0);
    EXPECT_THAT(HeardNext(area), ElementsAre("enter Ball"));
    world.Run(3);
    EXPECT_EQ(area.stays, 3);

    Find("Area")->SetX(-3);
    EXPECT_THAT(HeardNext(area), ElementsAre("exit Ball"));
    // The size is written straight into the member with no call to announce it; half of 10 reaches
    // from -3 to 2, over the ball at 1.4.
    world.Get<BoxShape>("Area").size.x = 10;
    EXPECT_THAT(HeardNext(area), ElementsAre("enter Ball"));
    Find("Ball")->layer = Layer("Sound1");
    EXPECT_THAT(HeardNext(area), ElementsAre("exit Ball"));
    EXPECT_THAT(ball.heard, ElementsAre("enter Area", "exit Area", "enter Area", "exit Area"));
}

TEST_F(PhysicsTest, SwitchingOffSendsNoExitAndSwitchingOnEntersAnew) {
    world.Build("[{name: Area, BoxShape: {trigger: true}}, {name: Crate, BoxShape: {}}]");
    Witness& area = Find("Area")->Add<Witness>();
    EXPECT_THAT(HeardNext(area), ElementsAre("enter Crate"));

    Find("Crate")->SetActive(false);
    EXPECT_THAT(HeardNext(area), IsEmpty());
    Find("Crate")->SetActive(true);
    EXPECT_THAT(HeardNext(area), ElementsAre("enter Crate"));

    // Both switches happen before the next step, yet the pair counts as new.
    world.Get<Shape>("Area").SetEnabled(false);
    world.Get<Shape>("Area").SetEnabled(true);
    EXPECT_THAT(HeardNext(area), ElementsAre("enter Crate"));
}

TEST_F(PhysicsTest, WhatAHandlerDestroysIsHeardOfNoMore) {
    world.Build(
        "[{name: Area, BoxShape: {trigger: true}}, {name: A, BoxShape: {}}, {name: B, BoxShape: {}}, {name: C, "
        "BoxShape: {}}]");
    Witness& area = Find("Area")->Add<Witness>();
    area.onEnter = [](Shape& other) {
        // B is destroyed while its own enter is still due, and that enter must be dropped. The
        // destroyed A and C send no exit either.
        if (other.Owner().Name() == "A") Find("B")->Destroy();
        other.Owner().Destroy();
    };
    world.Run(3);
    EXPECT_THAT(area.heard, ElementsAre("enter A", "enter C"));
}

TEST_F(PhysicsTest, CapsuleRestsJustAboveALongHighFloorAndStopsDeadAtAWall) {
    world.Build(R"(
- {name: Floor, layer: Floor, at: [220, 249], BoxShape: {size: [400, 2]}}
- {name: OnlyForDD, layer: Platform2, at: [100, 250], BoxShape: {size: 4}}
- {name: Wall, layer: Floor, at: [411, 250], BoxShape: {size: [2, 9]}})");
    CapsuleMover& walker = AddWalker("[21, 250, -1.42]");
    // At 2.5 / 60 a frame the walk could cover about 417, enough to reach the wall, whose face is
    // at 410; less the radius 0.4 that gives 409.6. The box on the way is on a layer that does not
    // stop this capsule.
    for (int frame = 0; frame < 10000; ++frame) {
        walker.Move({2.5f / 60, kPress, 0});
        ASSERT_EQ(walker.Velocity().y, 0) << frame;
        // The ray starts 0.4 above the feet and is 0.405 long, so the gap to the floor may be no
        // more than 0.005 in any frame.
        ASSERT_TRUE(CastRay(walker.Position() + Vec3(0.4, 0.4, 0), kDown, 0.405f, {"Floor"})) << frame;
    }
    EXPECT_NEAR(walker.Position().x, 409.6, 0.005);
    EXPECT_EQ(walker.Velocity(), Vec3(0));
    EXPECT_EQ(walker.Position().z, -1.42f);
}

TEST_F(PhysicsTest, CapsuleReportsNoSpeedAlongAnAxisItsMoveCouldNotChange) {
    CapsuleMover& flyer = AddWalker("[8, 3]");
    // Near 8 neighbouring floats are about 9.5e-7 apart, so adding 2e-7 leaves x as it was, and
    // the reported speed must match that and not the request.
    flyer.Move({2e-7f, 0.01f, 0});
    EXPECT_EQ(flyer.Position().x, 8);
    EXPECT_EQ(flyer.Velocity().x, 0);
    EXPECT_FLOAT_EQ(flyer.Velocity().y, 0.6f);
    flyer.Move({2e-7f, 1e-7f, 0});
    EXPECT_EQ(flyer.Velocity(), Vec3(0)) << "a hover that smoothing never quite ends is at rest";
}

TEST_F(PhysicsTest, CapsuleIsPushedOutOfOverlapsUnlessDisabledOrPaused) {
    world.Build("- {name: Block, layer: Floor, BoxShape: {size: [8, 4, 0.1]}}");
    CapsuleMover& walker = AddWalker("[0, 1]");
    walker.SetEnabled(false);
    walker.Move({1, 0, 0});
    EXPECT_EQ(walker.Position(), Vec3(0, 1, 0));

    walker.SetEnabled(true);
    walker.Move({0.1, 0, 0});
    // The way out along z would be shorter, 0.05 + 0.4, but the capsule must stay in its plane: it
    // goes up from 1 to just above the block's top at 2.
    EXPECT_NEAR(walker.Position().y, 2.004, 1e-4);
    EXPECT_EQ(walker.Position().z, 0);

    Time::SetScale(0);
    world.Run();
    walker.Move({1, 0, 0});
    EXPECT_FLOAT_EQ(walker.Position().x, 0.1f);
    // The paused move changes nothing, and the speed is still that of the last real move, 0.1 *
    // 60.
    EXPECT_FLOAT_EQ(walker.Velocity().x, 6);
}

TEST_F(PhysicsTest, ASwitchOfLayerOrTriggerCountsAtOnce) {
    world.Build("- {name: Gate, at: [2, 1], BoxShape: {size: [1, 4], trigger: true}}");
    CapsuleMover& walker = AddWalker("[0, 0]");
    Shape& gate = world.Get<Shape>("Gate");

    // No frame runs between the switch and the move. The gate's near face is at 1.5, so the
    // capsule stops at 1.1 instead of passing through with its step of 5.
    gate.trigger = false;
    walker.Move({5, 0, 0});
    EXPECT_NEAR(walker.Position().x, 1.1f, 0.01f);

    gate.Owner().layer = Layer("Floor");
    EXPECT_TRUE(CastRay({2, 5, 0}, kDown, 5, {"Floor"}));
}

TEST_F(PhysicsTest, ThrownBodyFliesByOneStepOfForceAndReportsItsLandingOnce) {
    world.Build(R"(
- {name: Floor, layer: Floor, at: [0, -1], BoxShape: {size: [400, 2]}}
- {name: Screw, layer: Item, at: [0, 2.1, 0.011], RigidBody: {kinematic: true}, children: [{name: Head, SphereShape: {radius: 0.1}}]})");
    RigidBody& screw = world.Get<RigidBody>("Screw");
    Witness& witness = screw.Owner().Add<Witness>();
    Witness& floor = Find("Floor")->Add<Witness>();
    world.Run(5);
    EXPECT_EQ(screw.Position().y, 2.1f);

    screw.kinematic = false;
    // The force lasts one step: 60 / 60 gives a speed of 1 for a mass of 1, and that is unchanged
    // ten steps later.
    screw.AddForce({60, 0, 0});
    screw.AddTorque({0, 0, 100});
    world.Run(10);
    EXPECT_NEAR(screw.velocity.x, 1, 1e-5);
    EXPECT_NEAR(screw.Owner().Rotation().z, 66, 2);

    world.RunSeconds(3);
    EXPECT_THAT(witness.heard, ElementsAre("hit Floor"));
    // The floor hears the name of the shape's own object, Head, not that of the body that carries
    // it.
    EXPECT_THAT(floor.heard, ElementsAre("hit Head"));
    // The ball of radius 0.1 falls from 2.1 to 0.1, a drop of 2. The sign is positive because the
    // velocity is the other's relative to the listener's.
    EXPECT_NEAR(witness.impact.y, std::sqrt(2 * 9.81 * 2), 0.4);
    EXPECT_EQ(floor.impact, -witness.impact);
    EXPECT_NEAR(screw.Position().y, 0.1, 0.01);
    EXPECT_EQ(screw.Position().z, 0.011f);

    screw.Owner().SetPosition({50, 0.5, 0});
    world.Get<Shape>("Floor").SetEnabled(false);
    world.RunSeconds(1);
    EXPECT_NEAR(screw.Position().x, 50, 1);
    EXPECT_LT(screw.Position().y, -3);
}

TEST_F(PhysicsTest, BoxComesToRestAndASteadyForceSettlesAgainstDrag) {
    world.Build(R"(
- {name: Floor, layer: Floor, at: [0, -1], BoxShape: {size: [400, 2]}}
- {name: Crate, layer: Item, at: [0, 1], rotation: 20, RigidBody: {}, BoxShape: {size: 0.4}}
- {name: Rocket, rotation: 90, RigidBody: {gravity: false, drag: 2}, SteadyForce: {relativeForce: [10, 0]}})");
    world.RunSeconds(5);
    const Vec3 rest = Find("Crate")->Position();
    world.RunSeconds(5);
    EXPECT_NEAR(rest.y, 0.2, 0.01);
    EXPECT_NEAR(distance(Find("Crate")->Position(), rest), 0, 0.002);
    // Turned by 90 degrees, the force along x points up, and the speed settles where drag balances
    // it: 10 / 2 = 5.
    EXPECT_NEAR(world.Get<RigidBody>("Rocket").velocity.y, 5, 0.2);
    EXPECT_NEAR(Find("Rocket")->Position().x, 0, 1e-3);
}

TEST_F(PhysicsTest, CapsuleIsGroundedOnlyByAMoveStoppedOnItsWayDown) {
    world.Build("- {name: Floor, layer: Floor, at: [0, -1], BoxShape: {size: [40, 2]}}");
    CapsuleMover& walker = AddWalker("[0, 0.5]");
    const struct {
        Vec3 move;
        bool grounded;
    } kMoves[] = {
        {{0, -0.2f, 0}, false},     // still in the air
        {{0.1f, -0.4f, 0}, true},   // lands
        {{0.1f, kPress, 0}, true},  // pressed on while walking
        {{0.1f, 0, 0}, false},      // a level move is stopped by nothing below
        {{0, 0.3f, 0}, false},
    };
    for (const auto& [move, grounded] : kMoves) {
        // The moves build on one another: the first leaves the feet at 0.3, so the second, 0.4
        // down, is stopped by the floor.
        walker.Move(move);
        EXPECT_EQ(walker.IsGrounded(), grounded) << move.x << ", " << move.y;
    }
}
