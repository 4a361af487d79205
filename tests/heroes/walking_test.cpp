/*
 * Drives Kyo's tap walking, the two touch pads and DD's following through a small world, and reads
 * the outcome from positions, input flags and callbacks. TapWalk collects what the walk's callback
 * reports, so a test can tell an arrival (true) from a walk cut short (false) and from one that
 * was never reported. Storeys sets a height limit for a follower. Frames are stepped by hand, and
 * 30 of them make half a second.
 */
#include "hero_world.h"
#include "heroes/touch_pads.h"
#include "platform/ui/input.h"
#include "support/sent_flyer.h"

using testing::ElementsAre;

namespace {

struct TapWalk : HeroWorld {
    std::vector<bool> results;

    // Returns once the walk is over, plus one frame for what follows from it. A refused walk also
    // returns, because nothing is moving then. The ASSERT leaves only this helper, not the test
    // that called it.
    void WalkTo(float x) {
        tapWalk->SetTarget({x, 0, 0}, false, [this](bool arrived) { results.push_back(arrived); });
        ASSERT_TRUE(world.RunUntil([&] { return !tapWalk->IsMoving(); }));
        world.Run();
    }
};

struct Storeys : StoreyFollowObject<Character, Character> {
    float HeightLimit() const override { return 2; }
};

using Following = HeroWorld;
using Pads = HeroWorld;

}  // namespace

// The second target lies 0.15 behind him. That counts as arrived: the callback says true, yet he
// neither steps back nor flips.
TEST_F(TapWalk, ArrivesButDoesNotTurnBackForATargetJustBehind) {
    WalkTo(3);
    EXPECT_NEAR(kyo->Position().x, 3, 0.05);
    WalkTo(2.85);
    EXPECT_NEAR(kyo->Position().x, 3, 0.05);
    EXPECT_FALSE(kyo->ani->flipX);
    EXPECT_THAT(results, ElementsAre(true, true));
}

TEST_F(TapWalk, EndsAtAWallAndIsBarredAfterAStandingStartAgainstIt) {
    world.Build("- {use: wall, at: [2.5, 0], tooHigh: true}");
    WalkTo(5);
    EXPECT_NEAR(kyo->Position().x, 1.6, 0.01);
    // Running into the wall fails the walk but leaves him free to walk; the bar comes with the
    // next attempt, which starts with him already touching it.
    EXPECT_TRUE(tapWalk->WhetherMove());

    WalkTo(5);
    EXPECT_EQ(kyo->aniStateListener->curState, "KYO_toohighwontjump");
    // Even the way that is clear is refused while the bar lasts, and the refusal is reported as a
    // third false.
    WalkTo(-5);
    EXPECT_NEAR(kyo->Position().x, 1.6, 0.01);
    EXPECT_THAT(results, ElementsAre(false, false, false));
}

// The bar lasts while he shows that he cannot go on: cut short by a jump or by the story, that animation never
// completes, and nothing else would let the player walk him again. A bar that the story sets stays.
TEST_F(TapWalk, TheBarOfAStandingStartEndsWithItsAnimation) {
    world.Build("- {use: wall, at: [2.5, 0]}");
    WalkTo(5);
    WalkTo(5);
    EXPECT_EQ(kyo->ani->State().Current(0), "KYO_unabletomove");
    EXPECT_FALSE(tapWalk->WhetherMove());
    // Any other animation played over the refusal stands in for the story cutting it short; one
    // frame later the bar must be gone.
    SceneController::Get().PlayAnimation(kKyo, "KYO_stay1", true);
    world.Run();
    EXPECT_TRUE(tapWalk->WhetherMove());
    WalkTo(-1);
    EXPECT_THAT(results, ElementsAre(false, false, true));

    // This bar does not come from the refusal animation, so the check that lifts the other must
    // leave it alone through five frames.
    tapWalk->CanMove(false);
    world.Run(5);
    EXPECT_FALSE(tapWalk->WhetherMove());
}

// The second walk is ordered from inside the first one's callback. Ending the first must not wipe
// out the target just set, or Kyo would stay at 1 and the inner callback would not report.
TEST_F(TapWalk, CallbackMayStartTheNextWalk) {
    tapWalk->SetTarget({1, 0, 0}, false, [&](bool) {
        tapWalk->SetTarget({-1, 0, 0}, false, [&](bool arrived) { results.push_back(arrived); });
    });
    world.RunSeconds(2);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_NEAR(kyo->Position().x, -1, 0.05);
}

TEST_F(TapWalk, KyoDoesNotGoABarredWayAndNobodyIsTold) {
    tapWalk->kyoCanMoveRight = false;
    WalkTo(3);
    EXPECT_EQ(kyo->Position().x, 0);
    EXPECT_TRUE(results.empty());
}

TEST_F(TapWalk, JamieIsSentToAPromptsPointAndArrives) {
    // The type has to be known before the build below names it.
    Use<Types>().Add<SentFlyer>();
    world.Build(R"(
- name: Jamie
  at: [0, 2]
  SkeletonAnimation: {globalID: 20, rig: kyo}
  CapsuleMover: {radius: 0.3, height: 0.8, center: [0, 0.4]}
  AnimationStateListener: {}
  SentFlyer: {cameraTargetTrans: ./target, idleState: KYO_stay1, Weight: 1}
  children: [{name: target}, {name: Offset}])");
    world.Run();
    SceneController& scene = SceneController::Get();
    const Ref<Character> jamie = scene.curCharacter = scene.GetCharacterByID(kJamie);
    auto& flyer = *jamie.As<SentFlyer>();

    WalkTo(3);
    // A hero who flies gets the point as an order, and the walking axis stays at 0.
    EXPECT_EQ(flyer.order, Vec3(3, 0, 0));
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(input->x, 0);
}

// 30 frames are exactly half a second and still jump; 31 switch. The same pad serves both rounds,
// so its press time must start afresh, and both flags are down again two frames after the release.
TEST_F(Pads, RightPadJumpsUpToHalfASecondAndSwitchesAfterIt) {
    auto& pad = input->Owner().Add<RightTouchController>();
    for (const int frames : {30, 31}) {
        pad.OnPress(true);
        world.Run(frames);
        pad.OnPress(false);
        EXPECT_EQ(input->jump, frames == 30);
        EXPECT_EQ(input->Qbutton, frames == 31);
        world.Run(2);
        EXPECT_FALSE(input->jump || input->Qbutton);
    }
}

TEST_F(Pads, LeftPadSteersByDirectionAndPressesEOnATap) {
    auto& pad = input->Owner().Add<LeftTouchController>();
    // The frame lets the input take in the finger's place before the pad is asked. OnDrag is given
    // an empty value, so the direction comes from that place.
    const auto putFinger = [&](Vec2 at) {
        Use<Input>().FeedTouch({.position = at});
        world.Run();
    };
    putFinger({100, 100});
    pad.OnPress(true);
    // Measured from the press at (100, 100): 2 to the right is too little to steer, (1, -3) gives
    // pure down, and (-10, 10) gives both axes.
    for (const auto& [at, axes] :
         {std::pair<Vec2, Vec2>{{102, 100}, {0, 0}}, {{101, 97}, {0, -1}}, {{90, 110}, {-1, 1}}}) {
        putFinger(at);
        pad.OnDrag({});
        EXPECT_EQ(Vec2(input->x, input->y), axes);
    }
    pad.OnPress(false);
    EXPECT_FALSE(input->Ebutton || input->x != 0);

    pad.OnPress(true);
    world.Run(5);
    pad.OnPress(false);
    world.Run();
    // E is down for one frame and up in the next.
    EXPECT_TRUE(input->Ebutton);
    world.Run();
    EXPECT_FALSE(input->Ebutton);
}

TEST_F(Following, HesitatesWhenFacingAwayThenCatchesUpAndStops) {
    dd->ani->flipX = true;
    dd->follow->LostMindPer = dd->follow->LostMindTime = 1;
    dd->follow->SetTarget(kyo->ani);
    world.RunSeconds(1);
    // With both values at 1 he has not moved at all after the first second, hence the exact
    // comparison.
    EXPECT_EQ(dd->Position().x, -10);

    world.RunSeconds(3);
    EXPECT_NEAR(dd->Position().x, -1.5, 0.57);
    EXPECT_FALSE(dd->follow->IsFollow() || dd->ani->flipX);
    EXPECT_TRUE(dd->isGrounded);
}

TEST_F(Following, MakesWayAtSomethingToUseAndTurnsRoundAtAWall) {
    world.Build(R"(
- {name: Stove, BoxShape: {size: 2, trigger: true}, SceneTrigger: {triggerID: 7, initOpen: true, canInteractive: true}}
- {use: wall, at: [-2.5, 0]})");
    Template(Data::Parse("{use: dd_area, trigger: 2, width: 3}", "test")).Instantiate(dd->Owner());
    Template(Data::Parse("{use: dd_area, trigger: 0, width: 4}", "test")).Instantiate(dd->Owner());
    // DD starts 0.5 to Kyo's left with the wall 2 further on, too little room to clear the stove,
    // so he has to end on the right.
    dd->Owner().SetX(-0.5);
    dd->follow->SetTarget(kyo->ani);
    world.RunSeconds(3);
    EXPECT_NEAR(dd->Position().x, 2.45, 0.1);
    EXPECT_EQ(dd->velocity.x, 0);
}

TEST_F(Following, FreezesEvenInMidAirWhileTheTargetIsOnAnotherStorey) {
    auto& follow = dd->Owner().Add<Storeys>();
    follow.judgeHeight = true;
    follow.SetTarget(kyo->ani);
    // 2.5 is above the limit of 2, so neither following nor falling may change his position; 1.5
    // is below it, and he both lands and follows.
    dd->Owner().SetY(2.5);
    world.Run(30);
    EXPECT_EQ(dd->Position(), Vec3(-10, 2.5, 0));

    dd->Owner().SetY(1.5);
    world.Run(30);
    EXPECT_GT(dd->Position().x, -9);
    EXPECT_TRUE(dd->isGrounded);
}
