/*
 * Runs small behaviour trees on the stage and checks how the story and the player's controls share
 * the heroes. A tap sets an input, a node of the tree answers it, and while the node is busy it
 * bars walking, switching and prompts, which have to come back afterwards. Completed tasks serve
 * as the trace of how far a tree has got. Other tests cover ladders, resuming a chapter from
 * stored progress, turning and moving figures, and the lint of a tree that does not run.
 */
#include "heroes/ladder_climber.h"
#include "interaction/animation_state_listener.h"
#include "interface/ui_controller.h"
#include "platform/render/camera.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"
#include "platform/trees/behaviour_tree.h"
#include "stage.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class StoryTest : public Stage {
protected:
    // Gives the completed tasks in rising order, whatever order they were completed in. Numbers
    // from 100 up are not seen, so test stories must stay below that.
    std::vector<int> Tasks() {
        std::vector<int> complete;
        for (int task = 0; task < 100; ++task) {
            if (scene.GetTaskComplete(task)) complete.push_back(task);
        }
        return complete;
    }
    bool CanWalk() { return IOSMoveController::Get()->WhetherMove(); }
};

TEST_F(StoryTest, EachTapFiresOneInteractionOnce) {
    // Neither takes any time, and either would accept the second rise of E.
    Open(R"(
- {use: hotspot, field: 1, kyoPoint: ~}
- name: Story
  BehaviourTree:
    - parallel:
        - use: interaction
          when: {InputTest: E}
          do: [{CompleteTask: 1}, {CompleteTask: 2}, {CompleteTask: 3}]
        - {use: interaction, when: {InputTest: E}, do: {CompleteTask: 9}})");
    TapPrompt(1);
    RunSeconds(1);
    EXPECT_THAT(Tasks(), ElementsAre(1));
    TapPrompt(1);
    RunSeconds(1);
    EXPECT_THAT(Tasks(), ElementsAre(1, 2));
}

TEST_F(StoryTest, AnActionBarsWalkingAndSwitchingAndThenGivesEverythingBack) {
    Open(R"(
- {use: hotspot, field: 1, at: [1, 0]}
- name: Story
  BehaviourTree:
    - CanChangeCharacter: true
    - parallel:
        - {use: controls, switch: ChangeCharacter}
        - {use: interaction, when: {InputTest: E}, do: [{use: act, animation: KYO_pickup}, {use: say, text: 901}]})");
    TapPrompt(1);
    ASSERT_TRUE(RunUntil([&] { return Hero(kKyo).aniStateListener->curState == "KYO_pickup"; }));
    Run(20);
    // Taken once the action is well under way; the later comparison is exact, so not even a single
    // step of walking may slip through.
    const float x = Hero(kKyo).Position().x;
    TapAt(Camera::Main()->WorldToScreen({5, 0, 0}));
    // This press falls into the action and must be lost. Switching works again only with the new
    // press at the end.
    InputController::Get()->Qbutton = true;
    Run(10);
    EXPECT_EQ(Hero(kKyo).Position().x, x);
    EXPECT_EQ(scene.CurCharacterID(), kKyo);
    EXPECT_THAT(Offered(), IsEmpty());

    ASSERT_TRUE(RunUntil([&] { return CanWalk(); }));
    EXPECT_THAT(Offered(), ElementsAre(1));
    // Walking, prompts, free change of animation and switching are barred separately, so each is
    // checked for its return.
    EXPECT_FALSE(Hero(kKyo).dontChangeState);
    InputController::Get()->Qbutton = true;
    EXPECT_TRUE(RunUntil([&] { return Hero(kDD).canControl; }));
}

TEST_F(StoryTest, APromptThatNothingAnswersComesBack) {
    // The story holds no interaction for the press, just the part that gives unanswered prompts
    // back, here within a second.
    Open(R"(
- {use: hotspot, field: 1, at: [1, 0]}
- {name: Story, BehaviourTree: [{use: prompts_return}]})");
    TapPrompt(1);
    ASSERT_TRUE(RunUntil([&] { return Offered().empty(); }));
    EXPECT_TRUE(RunUntil([&] { return !Offered().empty(); }, 1));
}

TEST_F(StoryTest, OverlappingCutScenesStopTheWalkAndOnlyTheLastGivesBack) {
    Open(R"(
- {use: hotspot, field: 1, width: 20}
- name: Story
  BehaviourTree:
    - wait: 0.5
    - parallel: [{use: cutscene, do: {wait: 2}}, {busy: {wait: 0.5}}])");
    // Open has already used ten frames of the half-second wait, so Kyo walks for about a third of
    // a second before the cut scene stops him short of 1.2.
    TapAt(Camera::Main()->WorldToScreen({8, 0, 0}));
    RunSeconds(1.5f);
    // The short busy spell ended about one second into the story and the cut scene lasts until
    // about 2.5. Now, at about 1.7, the first to end must not have lifted what the other still
    // needs.
    EXPECT_TRUE(UIController::Instance->maskStart);
    EXPECT_FALSE(CanWalk());
    EXPECT_LT(Hero(kKyo).Position().x, 1.2f);
    EXPECT_THAT(Offered(), IsEmpty());

    RunSeconds(1);
    EXPECT_FALSE(UIController::Instance->maskStart);
    EXPECT_TRUE(CanWalk());
    EXPECT_THAT(Offered(), ElementsAre(1));
}

TEST_F(StoryTest, KyoClimbsALadderAndComesDownByItsPrompts) {
    Open(R"(
- {name: Ladder0, at: [1, 0], children: {use: point, each: [[0, 0], [0, 0.4], [0, 1.2], [0, 2.6], [0, 3]]}}
- {use: ladder_foot, at: [1, 0], field: 1, trigger: 20}
- {use: ladder_top, at: [1, 3], field: 2, trigger: 21}
- {use: one_way_platform, from: 0, to: 4, y: 3}
- name: Story
  BehaviourTree:
    - use: ladder
      node: ClimbLadder
      when: {selector: [{InputTest: Up}, {InputTest: Down}]}
      entrances: [{trigger: 20, ladder: Ladder0}, {trigger: 21, ladder: Ladder0, end: Top}])");
    // The cast is to a reference, so a listener that cannot climb ends the test with an exception
    // and not with a null pointer.
    dynamic_cast<LadderClimber&>(*Hero(kKyo).aniStateListener).AddLadder("Ladder0");

    // Up, down and up again: the foot's prompt leads to height 3 and the top's to 0. The third leg
    // shows that climbing down leaves the ladder usable.
    for (const auto& [field, height] : {std::pair{1, 3.f}, {2, 0.f}, {1, 3.f}}) {
        ASSERT_THAT(Offered(), ElementsAre(field));
        TapPrompt(field);
        // Walking is barred for the length of the climb, so waiting for the bar and then for its
        // end follows one climb from start to finish.
        ASSERT_TRUE(RunUntil([&] { return !CanWalk(); }));
        ASSERT_TRUE(RunUntil([&] { return CanWalk(); }));
        RunSeconds(0.5f);
        EXPECT_NEAR(Hero(kKyo).Position().y, height, 0.05f);
        EXPECT_FALSE(Hero(kKyo).WhetherClimbLadder());
    }
}

TEST_F(StoryTest, AnUpThatNoClimbTakesIsLetGoAndDoesNotClimbLater) {
    // The ladder is barred until task 5.
    Open(R"(
- {name: Ladder0, at: [1, 0], children: {use: point, each: [[0, 0], [0, 0.4], [0, 1.2], [0, 2.6], [0, 3]]}}
- {use: ladder_foot, at: [1, 0], field: 1, trigger: 20}
- {use: one_way_platform, from: 0, to: 4, y: 3}
- name: Story
  BehaviourTree:
    - use: ladder
      node: ClimbLadder
      when: [{TaskComplete: {TaskID: 5}}, {InputTest: Up}]
      entrances: [{trigger: 20, ladder: Ladder0}])");
    dynamic_cast<LadderClimber&>(*Hero(kKyo).aniStateListener).AddLadder("Ladder0");

    TapPrompt(1);
    RunSeconds(1);
    // The unanswered Up must have been released by now. Were it still held, completing task 5
    // below would start a climb that nobody asked for.
    EXPECT_EQ(InputController::Get()->y, 0);
    EXPECT_THAT(Offered(), ElementsAre(1)) << "the prompt that nothing answered is offered again";
    scene.SetTaskComplete(5);
    RunSeconds(1);
    EXPECT_FALSE(Hero(kKyo).WhetherClimbLadder());

    // A fresh tap does climb, so the earlier refusal has left neither the prompt nor the ladder
    // stuck.
    TapPrompt(1);
    EXPECT_TRUE(RunUntil([&] { return Hero(kKyo).WhetherClimbLadder(); }));
    EXPECT_TRUE(RunUntil([&] { return !Hero(kKyo).WhetherClimbLadder(); }));
    EXPECT_NEAR(Hero(kKyo).Position().y, 3, 0.05f);
}

// A stored checkpoint, or none for a first start, and the tasks complete after opening, in rising
// order as Tasks gives them.
struct Resumption {
    std::optional<int> stored;
    std::vector<int> tasks;
};
class ResumeTest : public StoryTest, public testing::WithParamInterface<Resumption> {};

TEST_P(ResumeTest, AChapterOpensAtTheStoredCheckpoint) {
    // Must come before Open, whose frames already run the resume node.
    if (GetParam().stored) Use<Prefs>().SetInt(PrefKey::kSavePoint, *GetParam().stored);
    Open(R"(
- name: Story
  BehaviourTree:
    - use: resume
      scene: 3
      fresh: {CompleteTask: 50}
      checkpoints:
        - {use: checkpoint, savePoint: 1, do: {CompleteTask: 51}}
        - {use: checkpoint, savePoint: 3, do: {CompleteTask: 53}}
    - {use: task, id: 2, do: {use: task, id: 60}})");
    EXPECT_EQ(Tasks(), GetParam().tasks);
    EXPECT_EQ(Use<Prefs>().GetInt(PrefKey::kSceneID), 3);
    // The fallback of -1 tells a missing entry from a stored 0: a first start has to write 0, and
    // a stored value stays as it was.
    EXPECT_EQ(Use<Prefs>().GetInt(PrefKey::kSavePoint, -1), GetParam().stored.value_or(0));
    // Already on disk: a kill now resumes in this chapter.
    const auto onDisk = ReadWholeFile(World::Get().Options().dataDir + "/prefs.json");
    EXPECT_THAT(onDisk.value_or(""), HasSubstr(R"("SceneID":3)"));
}

// Checkpoint 3 marks the earlier tasks 1 and 2 as done, so the body of task 2 is skipped and 60 is
// absent. Checkpoint 1 has no task before it, so 60 runs. No entry and -4, which matches no
// checkpoint, both take the fresh branch with 50.
INSTANTIATE_TEST_SUITE_P(Story, ResumeTest,
                         testing::Values(Resumption{{}, {2, 50, 60}}, Resumption{1, {2, 51, 60}},
                                         Resumption{3, {1, 2, 53}}, Resumption{-4, {2, 50, 60}}));

TEST_F(StoryTest, AWaitForAnEventThatWasAbortedCanWaitAgain) {
    // The short wait wins the race and aborts the first listener before any pickup has played. The
    // same wait must then hear the event from the animation that follows.
    Open(R"(
- name: Story
  BehaviourTree:
    - race: [{WaitAnimationEvent: {objectID: 1, eventName: A_Kyo_pickup}}, {wait: 0.1}]
    - parallel:
        - {use: act, animation: KYO_pickup}
        - [{WaitAnimationEvent: {objectID: 1, eventName: A_Kyo_pickup}}, {use: task, id: 1}]
    - {use: task, id: 2})");
    ASSERT_TRUE(RunUntil([&] { return !Tasks().empty(); }));
    EXPECT_THAT(Tasks(), ElementsAre(1)) << "the event comes before the animation's end";
    EXPECT_TRUE(RunUntil([&] { return scene.GetTaskComplete(2); }));
}

TEST_F(StoryTest, FiguresAreTurnedAndSentWhereTheStorySays) {
    // Extra at 4 first turns left to Kyo at 0, then away from x = 1, which is right. Task 1
    // confirms both turns.
    Open(R"(
- {use: point, name: Door, at: [-3, 2]}
- {name: Extra, at: [4, 0], SkeletonAnimation: {globalID: 9, rig: kyo}, AnimationStateListener: {}}
- name: Story
  BehaviourTree:
    - SkeletonFlip: {objectID: 9, targetObjectID: 1, flip: false}
    - CheckSkeletonFlip: 9
    - SkeletonFlip: {objectID: 9, targetX: 1, opposite: true}
    - invert: {CheckSkeletonFlip: 9}
    - {use: task, id: 1}
    - SkeletonMoveTo: {objectID: 9, positionName: Door}
    - SkeletonMoveTo: {objectID: 9, positionName: Door, instantaneous: true}
    - CheckSkeletonHeight: {id: 9, checkMore: true, moreNum: 1.9}
    - invert: {CheckSkeletonHeight: {id: 9, checkMore: true, moreNum: 2}}
    - {use: task, id: 2})");
    EXPECT_THAT(Tasks(), ElementsAre(1));
    // Flipped once more, because the walk to the door at -3 leads left.
    EXPECT_TRUE(Get<SkeletonAnimation>("Extra").flipX);
    // Ends the slow move by force, so the tree goes on to the instant one. At height 2 the check
    // for more than 1.9 holds and the one for more than 2 does not, as equal is not more.
    Get<AnimationStateListener>("Extra").StopMove();
    Run();
    EXPECT_THAT(Tasks(), ElementsAre(1, 2));
}

TEST_F(StoryTest, LintFindsWhatTheSceneLacksButSeesWhatIsSwitchedOff) {
    // The tree is disabled, so the faults can come only from the lint. Figure 9001 is inactive yet
    // found: the complaint is about its lacking listener, not about a missing figure.
    Open(R"(
- {name: Hidden, active: false, SkeletonAnimation: {globalID: 9001, rig: kyo}}
- name: Story
  BehaviourTree:
    enabled: false
    root:
      - {use: loop, who: 9001, animation: KYO_stay1}
      - {use: play, who: 9001, animation: KYO_stay1}
      - {use: act, animation: KYO_juggle}
      - TriggerControl: {triggerID: 9002}
      - IOSSetInteractiveField: {id: 9003})");
    Get<BehaviourTree>("Story").Lint();
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("9001 needs an AnimationStateListener"), HasSubstr("KYO_juggle"),
                                          HasSubstr("9002"), HasSubstr("9003")));
}

}  // namespace
