/*
 * Builds a small marsh stage and checks the fourth chapter's story members, its two heroes and
 * their animation listeners against it. Most checks ask a behaviour tree for one member, while the
 * test sets the joypad, the hero flags or the story beforehand and reads the heroes afterwards.
 * Changing hero takes some frames unless the shield is up, so tests wait for `canControl` before
 * acting as DD. The last test needs no heroes: it builds a bare world for each way out of the
 * chapter and reads the stored progress and the requested scene.
 */
#include "chapters/ch04/hero_listeners04.h"
#include "chapters/ch04/heroes04.h"
#include "chapters/ch04/marsh_ids.h"
#include "chapters/common/jamie_listener.h"
#include "chapters/stage.h"
#include "heroes/ios_move_controller.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"

using namespace Marsh;

namespace {

/// The two heroes on a floor, Jamie, and the zones that the tests need: the upper yard's entry under DD, and the first
/// lift's deck under both.
class MarshHeroes : public Stage {
protected:
    // The zones are placed so that position alone tells the heroes apart. With DD at x -4 and Kyo
    // at 0, the deck, 8 wide around -2, spans -6 to 2 and holds both, while the yard (-5.5 to
    // -2.5) and the pull zone (-5 to -3) hold DD alone. Moving a hero or a zone changes what
    // several tests prove.
    MarshHeroes() {
        SetUpStage(R"(
- {name: Instances}
- {name: Failed, active: false}
- {use: kyo, at: [0, 0, -0.1], rig: kyo_marsh, class: KYO_Character04, listener: KYO_AnimationStateListener04}
- {use: dd, at: [-4, 0], rig: dd_marsh, class: DD_Character04, listener: DD_AnimationStateListener04}
- {name: DynamicObjects, children: [{name: Points, children: [{use: jamie_target}]}]}
- {use: jamie, at: [1, 3], listener: Jamie_AnimationStateListener04, following: false}
- {name: UpperYard, at: [-4, 1], BoxShape: {size: [3, 2, 2], trigger: true}, SceneTrigger: {triggerID: 4, initOpen: true}}
- {name: LiftDeck, at: [-2, 1], BoxShape: {size: [8, 2, 2], trigger: true}, SceneTrigger: {triggerID: 11, initOpen: true}}
- {name: PullKyoOut, at: [-4, 1], BoxShape: {size: [2, 2, 2], trigger: true}, SceneTrigger: {triggerID: 3, initOpen: true}}
)");
        kyo04 = KYO_Character04::Get();
        dd04 = DD_Character04::Get();
        // The tests that tell ChangeCharacter04 depend on this permission, so it is given once for
        // all of them.
        Story().canChangeCharacter = true;
    }

    /// Runs one evaluation of the member, and tells whether it succeeded.
    bool Succeeds(std::string_view member) {
        // The marker is cleared first, since a failure in an earlier call would otherwise still
        // show and be read as this one's.
        Find("Failed")->SetActive(false);
        // A selector goes on to its next child only when the one before fails, so `Failed` lights
        // up exactly when the member does not succeed. The doubled braces are fmt's escape for the
        // single ones that the tree description needs.
        Tell(fmt::format("{{selector: [{{Scene04Condition: {}}}, {{activate: Failed}}]}}", member));
        return !Find("Failed")->IsActive();
    }

    // These are the same heroes as the stage's `kyo` and `dd`, held by their chapter types because
    // `isOnHead` and `holdTurtle` are reached through those.
    Ref<KYO_Character04> kyo04;
    Ref<DD_Character04> dd04;
};

}  // namespace

TEST_F(MarshHeroes, TheMembersThatTheMarshNeverUsesFailAndChangeNothing) {
    for (const char* member : {"ClimbLadder", "OnTheLadder", "OnTheUpField", "OnTheDownField", "ElevatorDown_2",
                               "ElevatorDown_3", "ElevatorDown_4", "TriggerJump"}) {
        SCOPED_TRACE(member);
        // The positions are taken afresh for each member, so a failure points at the member named
        // in the trace and not at one before it.
        const Vec3 kyoAt = kyo->Position(), ddAt = dd->Position();
        EXPECT_FALSE(Succeeds(member));
        EXPECT_EQ(kyo->Position(), kyoAt);
        EXPECT_EQ(dd->Position(), ddAt);
    }
}

TEST_F(MarshHeroes, JamieLetsEveryThirdTipThrough) {
    std::vector<bool> tips;
    // Each call tells a new tree, so the count of tips has to outlive a single tree. Six calls
    // cover two rounds: the third and the sixth succeed, which shows that the count starts over
    // after a success.
    for (int i = 0; i < 6; ++i) tips.push_back(Succeeds("JamieSceneTips"));
    EXPECT_EQ(tips, (std::vector<bool>{false, false, true, false, false, true}));
}

TEST_F(MarshHeroes, TheYardCountsAFollowingHeroOnTheGroundButTheLiftOnlyDDUnderControl) {
    // DD, whom the player does not have, stands in both; Kyo, whom he has, jumps on the deck.
    EXPECT_TRUE(Succeeds("EnterPart2"));
    Joypad().jump = true;
    EXPECT_FALSE(Succeeds("DDJumpOnElevator"));
    Joypad().jump = false;
    // The button has started a jump of Kyo's. The test lets it finish, preparation included, so
    // that the change of hero below begins with him standing.
    ASSERT_TRUE(world.RunUntil([&] { return kyo->isGrounded && !kyo->jump && !kyo->GetPrepareJump(); }));

    Tell("ChangeCharacter04");
    ASSERT_TRUE(world.RunUntil([&] { return dd->canControl; }));
    Joypad().jump = true;
    // Zone and button are as in the failing call above; what differs is that DD now has control.
    EXPECT_TRUE(Succeeds("DDJumpOnElevator"));
}

TEST_F(MarshHeroes, DDPullsKyoOutOfTheMuckWhenEitherOfThemIsThePlayersAndKyoIsNotOnHisHead) {
    // The player has Kyo, who is not where DD reaches in; DD, not the player's, stands there.
    ASSERT_TRUE(world.RunUntil([&] { return kyo->isGrounded && dd->isGrounded; }));
    ASSERT_TRUE(kyo->canControl);
    ASSERT_FALSE(dd->canControl);
    const auto pulls = [&](bool onHead) {
        kyo04->isOnHead = onHead;
        // The button is pressed again for every call, so that no case depends on the press
        // outlasting the evaluation before it.
        Joypad().Ebutton = true;
        return Succeeds("DDRescueKYO");
    };
    // The cases differ by one condition at a time: Kyo on DD's head fails, the same with him off
    // it succeeds, and the last fails because by then neither hero has control.
    EXPECT_FALSE(pulls(true));
    EXPECT_TRUE(pulls(false));
    // The success has to reach Kyo as well, although the zone holds only DD.
    EXPECT_EQ(kyo->walkState, "KYO_run");
    kyo->canControl = false;
    EXPECT_FALSE(pulls(false));
}

TEST_F(MarshHeroes, KyoIsFreedAfterRefusingAJumpThatIsTooHigh) {
    // Both locks are set by hand, as they would stand during the refusal. The test never clears
    // them, so finding them open at the end shows that the end of the clip released them.
    kyo->dontChangeState = true;
    IOSMoveController::Get()->CanMove(false);
    Story().PlayAnimation(kKyo, "KYO_toohighwontjump");
    ASSERT_TRUE(world.RunUntil([&] { return !kyo->IsShowing("KYO_toohighwontjump"); }));
    EXPECT_FALSE(kyo->dontChangeState);
    EXPECT_TRUE(IOSMoveController::Get()->WhetherMove());
}

TEST_F(MarshHeroes, DDComesOutOfASplitLandingAndCanWalkAndBeSwitchedFrom) {
    Tell("ChangeCharacter04");
    ASSERT_TRUE(world.RunUntil([&] { return dd->canControl; }));
    dd->splitBody = true;
    // DD is put into the middle of a landing by hand: split body, jump in preparation, landing
    // clip playing. When the clip is over, the preparation must be cleared and the body back in
    // its standing clip, or he could neither walk nor hand over.
    dd->SetPrepareJump(true);
    Story().PlayAnimation(kDD, "DD_jump1_3_body");
    ASSERT_TRUE(world.RunUntil([&] { return !dd->IsShowing("DD_jump1_3_body"); }));
    EXPECT_FALSE(dd->GetPrepareJump());
    EXPECT_TRUE(dd->IsShowing("DD_stay_body"));

    const float x = dd->Position().x;
    Walk(1, 0.5f);
    EXPECT_GT(dd->Position().x, x + 0.5f);
    Tell("ChangeCharacter04");
    EXPECT_EQ(Story().curCharacter, Ref<Character>(kyo));
}

TEST_F(MarshHeroes, DDsStoryLeapGoesRightAtTwelveAndEndsComingDownAtTheDeck) {
    float highest = 0;
    Ref<DD_AnimationStateListener04> listener = dd->Sibling<DD_AnimationStateListener04>();
    const float from = dd->Position().x;
    world.Build("- {name: Leap, BehaviourTree: [{DDJumpToTarget: {scene: 4}}]}");
    // Counts the frames spent above the floor, from which the expected distance is worked out at
    // the end. The tree disables itself when the leap is done, and that ends the wait.
    int airborne = 0;
    ASSERT_TRUE(world.RunUntil([&] {
        highest = std::max(highest, dd->Position().y);
        if (dd->Position().y > 0.01f) ++airborne;
        return !world.Get<BehaviourTree>("Leap").IsEnabled();
    }));
    EXPECT_TRUE(listener->CompleteJump());
    EXPECT_GT(highest, 0.52f);
    // The leap ends at 0.52 on the way down, and he falls the rest under his own gravity.
    EXPECT_LE(dd->Position().y, 0.53f);
    // Together with the upper bound this shows that the tree finishes while he is still in the
    // air, and not after he has landed.
    EXPECT_GT(dd->Position().y, 0.3f);
    // Twelve units a second for each airborne frame, give or take two frames of travel. At 60
    // frames a second that is 0.2 a frame and a tolerance of 0.4, which absorbs the frames at
    // either end that the count may miss.
    EXPECT_NEAR(dd->Position().x - from, 12 * airborne * Time::Delta(), 12 * 2 * Time::Delta());
}

TEST_F(MarshHeroes, DDBehindTheRaisedShellFacesLeftAndRunsEitherWay) {
    Tell("ChangeCharacter04");
    ASSERT_TRUE(world.RunUntil([&] { return dd->canControl; }));
    dd->holdTinyObject = true;
    dd->pickUpItemTriggerID = Item::kTurtleShell;
    world.Run(2);
    EXPECT_TRUE(dd->IsShowing("DD_stay_withturtle"));

    // The collector raises the shield and locks his facing at once, while he still faces the way he came.
    dd->ani->flipX = false;
    // The lock goes on while he still faces right, so whatever turns him to the left has to do so
    // in spite of `lockFlip`, and must leave the lock on.
    dd04->holdTurtle = dd->lockFlip = true;
    world.Run(2);
    EXPECT_TRUE(dd->IsShowing("DD_stay_withturtle3"));
    EXPECT_TRUE(dd->ani->flipX);
    EXPECT_TRUE(dd->lockFlip);

    // He keeps facing left behind the shell, so the direction of travel picks the clip: walking
    // left plays the normal run, walking right the reverted one.
    const struct {
        float direction;
        const char* run;
    } kRuns[] = {{-1, "DD_run_withturtle_fnl_normal"}, {1, "DD_run_withturtle_fnl_revert"}};
    for (const auto& [direction, run] : kRuns) {
        Joypad().x = direction;
        world.Run(5);
        EXPECT_TRUE(dd->IsShowing(run)) << run;
        EXPECT_TRUE(dd->ani->flipX);
    }
    Joypad().x = 0;

    // A caught piece of garbage leaves him as he is.
    dd04->holdTurtle = false;
    dd->pickUpItemTriggerID = Item::kDDCatch;
    world.Run(5);
    // The stick is back at 0 and the shield is down, yet the clip from the last walk to the right
    // still shows: with this item in hand nothing picks a new one.
    EXPECT_TRUE(dd->IsShowing("DD_run_withturtle_fnl_revert"));
}

TEST_F(MarshHeroes, WithTheShieldUpDDTakesOverAtOnceAndKeepsHisStanceWhenKyoDoes) {
    dd04->holdTurtle = true;
    // No frames are awaited here: with the shield up, control must have passed by the time the
    // call returns, without the switching clip.
    EXPECT_EQ(Tell("ChangeCharacter04"), 1);
    EXPECT_TRUE(dd->canControl);
    EXPECT_FALSE(kyo->canControl);
    EXPECT_FALSE(dd->IsShowing("DD_switchcharacter"));

    dd->holdTinyObject = true;
    dd->pickUpItemTriggerID = Item::kTurtleShell;
    world.Run(2);
    ASSERT_TRUE(dd->IsShowing("DD_stay_withturtle3"));
    Tell("ChangeCharacter04");
    EXPECT_TRUE(kyo->canControl);
    EXPECT_TRUE(dd->IsShowing("DD_stay_withturtle3"));

    // With the shield down and nothing held the usual change applies again, so the test waits for
    // DD's control, and leaving him puts him in his plain stance.
    dd04->holdTurtle = dd->holdTinyObject = false;
    Tell("ChangeCharacter04");
    ASSERT_TRUE(world.RunUntil([&] { return dd->canControl; }));
    Tell("ChangeCharacter04");
    EXPECT_TRUE(dd->IsShowing("DD_stay"));
}

TEST(MarshEnds, OnToTheWhaleShipOrBackToTheMainMenu) {
    const struct {
        const char* member;
        // Empty means that the value is never written, which is not the same as a stored 0. The
        // rows show that the completed chapter is raised to 5 but never lowered: unset and 4
        // become 5, while 7 stays 7.
        std::optional<int> completeBefore;
        int completeAfter;
        std::string scene;
        int sceneID, savePoint;
    } kEnds[] = {
        {"EnterNextScene", 4, 5, "Scene_06", 6, 0},
        {"JumpToMainScene", std::nullopt, 5, "MainScene", 4, 7},
        {"JumpToMainScene", 7, 7, "MainScene", 4, 7},
    };
    for (const auto& end : kEnds) {
        SCOPED_TRACE(fmt::format("{} from {}", end.member, end.completeBefore.value_or(0)));
        TestWorld world;
        // The starting scene and save point differ from what the next chapter stores (6 and 0), so
        // that row proves a write, while the main menu rows prove that both are left alone.
        Use<Prefs>().SetInt(PrefKey::kSceneID, 4);
        Use<Prefs>().SetInt(PrefKey::kSavePoint, 7);
        if (end.completeBefore) Use<Prefs>().SetInt(PrefKey::kCompleteScene, *end.completeBefore);
        world.Build(fmt::format("- {{BehaviourTree: [{{Scene04Condition: {}}}]}}", end.member));
        ASSERT_TRUE(world.RunUntil([&] { return Use<Scenes>().LastRequested() == end.scene; }, 1));
        const Prefs saved;
        EXPECT_EQ(saved.GetInt(PrefKey::kCompleteScene), end.completeAfter);
        EXPECT_EQ(saved.GetInt(PrefKey::kSceneID), end.sceneID);
        EXPECT_EQ(saved.GetInt(PrefKey::kSavePoint), end.savePoint);
    }
}
