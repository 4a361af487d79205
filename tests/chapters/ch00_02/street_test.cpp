/*
 * Runs the town scene frame by frame and checks where its truck, waiter and robots stop, turn or
 * make a noise, then drops a can to check which impact sound is heard. The street tests share a
 * fixture that loads the scene and switches its Behaviours object off, so a test sets the state
 * itself, lets frames pass and reads positions and flags back. The impact test builds a small
 * world of its own for each case.
 */
#include "chapters/ch00_02/town/garbage_truck.h"
#include "chapters/ch00_02/town/kyo02.h"
#include "chapters/ch00_02/town/restaurant_robots.h"
#include "chapters/ch00_02/town/street_robots.h"
#include "core/scene_controller.h"
#include "platform/audio/audio.h"
#include "support/test_world.h"

namespace {

/// The town with its story stopped, so that a test can arrange it.
class Street : public testing::Test {
protected:
    Street() {
        world.Load("Scene_02");
        // Switched off before the two frames below run, so the scene's own story cannot change
        // what a test is about to arrange.
        Find("Behaviours")->SetActive(false);
        world.Run(2);
    }

    GarbageTruckController& Truck() { return world.Get<GarbageTruckController>("GarbageTruck"); }
    KYO_Character02& Kyo() { return *KYO_Character02::Get(); }

    TestWorld world;
};

TEST_F(Street, TheTruckTrailsKyoOnlyOnHisRoundAndOnlyForLitter) {
    const float parked = Truck().Position().x;
    Kyo().Owner().SetX(parked + 6);
    Kyo().holdTinyObject = true;
    world.RunSeconds(1);
    EXPECT_EQ(Truck().Position().x, parked);

    Truck().startUp = true;
    // Kyo stands 6 ahead and the truck ends 4 ahead, so it halts 2 short of him. The tolerance
    // allows for the size of its last step.
    world.RunSeconds(3);
    EXPECT_NEAR(Truck().Position().x, parked + 4, 0.05);

    Kyo().Owner().SetX(parked + 20);
    world.Run(5);
    EXPECT_TRUE(Audio::IsPlaying("junkcar_walk"));
    Kyo().holdTinyObject = false;
    world.Run(5);
    EXPECT_FALSE(Audio::IsPlaying("junkcar_walk"));
}

TEST_F(Street, TheTruckGivesTheScrewBackEvenIfKyoPicksUpSomethingElseMeanwhile) {
    const Ref<Object> screw = Find("Part1/Screw");
    Truck().startUp = Kyo().throwGarbage = true;
    ASSERT_TRUE(world.RunUntil([&] { return !screw->IsActive(); }));
    EXPECT_FALSE(Kyo().canPickupGarbage);

    // Set while the truck still has the screw: a Kyo with something new in hand must not stop the
    // screw from coming back or leave his picking up barred.
    Kyo().holdTinyObject = true;
    EXPECT_TRUE(world.RunUntil([&] { return screw->IsActive(); }));
    EXPECT_TRUE(Kyo().canPickupGarbage);
    EXPECT_FALSE(Truck().pickUpKey);
}

TEST_F(Street, TheWaiterKeepsToHisBordersAndStartsOverWhenActivatedAgain) {
    auto& waiter = world.Get<Waiter_AnimationStateListener>("Part1/Waiter");
    SceneController::Get().PlayAnimation(24, "waiter_walk", true);
    EXPECT_TRUE(world.RunUntil([&] { return waiter.speed > 0; }, 300));
    EXPECT_EQ(waiter.Position().x, waiter.leftBorder);

    waiter.chat = true;
    world.RunSeconds(20);
    EXPECT_EQ(waiter.Position().x, waiter.leftBorder);

    waiter.chat = false;
    // Going inactive and active again puts him back at his starting point with a negative speed,
    // although he had stopped at the left border with a positive one.
    waiter.Owner().SetActive(false);
    waiter.Owner().SetActive(true);
    world.RunSeconds(60);
    EXPECT_EQ(waiter.Position(), Vec3(207.99f, 96.09f, -0.05f));
    EXPECT_EQ(waiter.speed, -1);
}

TEST_F(Street, TheHopefulRobotCrossesInFiveSecondsAndTurns) {
    auto& robot = world.Get<Hopefulrobot_AnimationStateListener>("HopefulRobot");
    robot.Owner().SetPosition(robot.LeftPoint);
    robot.ForceChangeToState("hopeful_walk");
    int framesWalked = 0;
    const auto hasTurned = [&] {
        // The condition also counts: the bool adds 1 for each check made while he walks, so 300
        // checks at 60 frames a second are five seconds.
        framesWalked += robot.curState == "hopeful_walk";
        return robot.dirction;
    };
    ASSERT_TRUE(world.RunUntil(hasTurned, 600));
    EXPECT_NEAR(framesWalked, 300, 5);
    EXPECT_TRUE(robot.GetAnimation()->flipX);
}

TEST_F(Street, TheInnocentRobotTurnsWithinAnArcOfHisLimits) {
    auto& robot = world.Get<Innocentrobot_AnimationStateListener>("InnocentRobot");
    ASSERT_TRUE(world.RunUntil([&] { return !robot.flip; }));
    EXPECT_NEAR(robot.Position().x, robot.rightX, robot.maxWavelength);
    ASSERT_TRUE(world.RunUntil([&] { return robot.flip; }, 20));
    EXPECT_NEAR(robot.Position().x, robot.leftX, robot.maxWavelength);
}

TEST(ImpactSounds, DependOnTheFallTheGroundAndTheSection) {
    struct Case {
        float height;
        const char* layer;
        int section;
        std::string heard;
    };
    // The listed speeds act as upper bounds. With gravity near 9.8, a fall of 0.1 lands at about
    // 1.4, under 2; 0.6 gives about 3.4, under 5; 3 gives about 7.7, past both, so the default is
    // heard. Ground is silent, and so is section 1, which the can does not list.
    for (const Case& fall :
         {Case{0.1f, "Floor", 2, "Metal_drop_a"}, Case{0.6f, "Floor", 2, "Metal_drop_b"},
          Case{3, "Platform", 2, "common_clank"}, Case{3, "Ground", 2, ""}, Case{3, "Floor", 1, ""}}) {
        TestWorld world;
        SceneController::Get().soundSection = fall.section;
        world.Build(fmt::format(R"(
- {{use: floor, from: -5, to: 5, layer: {}}}
- name: Can
  at: [0, {}]
  SphereShape: {{radius: 0.5, center: [0, 0.5]}}
  RigidBody: {{}}
  CollisionSound:
    sections: [2]
    defaultAudioId: common_clank
    stageList: [{{speed: 2, audioID: Metal_drop_a}}, {{speed: 5, audioID: Metal_drop_b}}]
)",
                                fall.layer, fall.height));
        std::string heard;
        // Looks after each frame, so a short sound is not missed, and stops at the first one
        // heard. The silent cases use up all 90 frames.
        for (int frame = 0; frame < 90 && heard.empty(); ++frame) {
            world.Run();
            for (const char* sound : {"Metal_drop_a", "Metal_drop_b", "common_clank"}) {
                if (Audio::IsPlaying(sound)) heard = sound;
            }
        }
        EXPECT_EQ(heard, fall.heard) << "from " << fall.height << " onto " << fall.layer;
    }
}

}  // namespace
