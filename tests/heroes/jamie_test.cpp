/*
 * Checks Jamie's three ways of being: hovering near the current hero, riding on DD's head, and
 * staying at a named point. The fixture adds her, her anchors and her points to the two bare
 * heroes.
 */
#include "hero_world.h"
#include "heroes/jamie_follow_controller.h"

namespace {

struct JamieTest : HeroWorld {
    Ref<JamieFollowController> jamie;

    JamieTest() {
        Object& offset = *dd->Owner().Child("Offset");
        Object::Create("JamieAnchor1", offset).SetLocalY(4);
        // This is the height she rides at: with DD at x -4 she is expected at (-4, 3).
        Object::Create("JamieAnchor2", offset).SetLocalY(3);
        world.Build(R"(
- {name: DynamicObjects, children: [{name: Points, children: [{use: jamie_target, at: [0, 2]}, {name: Perch, at: [6, 5]}]}]}
- name: Instances
  children: [{use: jamie, at: [0, 2], JamieFollowController: {flyToDDHeadPercent: 0, idleFlyToDDHeadPercent: 0, idleMoveRadius: 0}}])");
        jamie = JamieFollowController::Get();
    }
};

}  // namespace

TEST_F(JamieTest, HoversAfterTheHeroAndKeepsClearOfThingsToUseUntilTheyClose) {
    // The stall spans x 15 to 25 with Kyo in its middle, so she has to hover off to one side,
    // beyond 22.
    world.Build(
        "- {name: Stall, at: [20, 3], BoxShape: {size: [10, 6], trigger: true}, SceneTrigger: {triggerID: 7, initOpen: "
        "true, canInteractive: true}}");
    kyo->Owner().SetX(20);
    ASSERT_TRUE(world.RunUntil([&] { return jamie->Position().x > 22; }));
    EXPECT_NEAR(jamie->Position().y, jamie->height, 0.35);

    Find("Stall")->SetActive(false);
    world.RunSeconds(6);
    EXPECT_EQ(jamie->m_CurState, JamieFollowController::State::Idle);
    EXPECT_NEAR(jamie->Position().x, 20, jamie->distance_1 + 0.1);
}

TEST_F(JamieTest, RidesOnDDsHeadForTheTimeAskedAndTakesOffAgain) {
    jamie->StayOnDD(5);
    ASSERT_TRUE(world.RunUntil([&] { return jamie->onDDHead; }));
    dd->Owner().SetX(-4);
    // A move ordered during the ride must not pull her off DD's head.
    jamie->MoveToPosition({50, 50, 0}, false, false, false, false, 1, /*forceJamiePos=*/true, false);
    world.RunSeconds(4);
    EXPECT_NEAR(distance(jamie->Position(), Vec3(-4, 3, 0)), 0, 0.05);

    // At most a second of the first ride is left. The new time replaces it rather than adding to
    // it, so she is off by 3.1 seconds.
    jamie->StayOnDD(3);
    world.RunSeconds(2.9);
    EXPECT_TRUE(jamie->onDDHead);
    world.RunSeconds(0.2);
    EXPECT_TRUE(jamie->follow);
    EXPECT_EQ(jamie->Owner().Parent(), Find("Instances"));
}

TEST_F(JamieTest, FliesFromHerSeatToANamedPointAndStaysThere) {
    jamie->StayOnDD(1);
    ASSERT_TRUE(world.RunUntil([&] { return jamie->onDDHead; }));
    int stops = 0;
    // Set once she is seated, so only the stop at the perch is counted.
    jamie->callbackWhenJamieStop = [&] { ++stops; };

    EXPECT_FALSE(
        Tick("{JamieMoveToPosition: {positionName: Perch, useSpeed: true, checkFinalFlip: true, finalFlip: true}}"));
    world.RunSeconds(10);
    EXPECT_FALSE(Find("Tree")->IsActive());
    EXPECT_NEAR(distance(jamie->Position(), Vec3(6, 5, 0)), 0, 0.1);
    EXPECT_TRUE(jamie->Sibling<SkeletonAnimation>()->flipX);
    EXPECT_EQ(stops, 1);
}
