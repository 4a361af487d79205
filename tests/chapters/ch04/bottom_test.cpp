/*
 * Plays the tap-fast prompt and the walk along the garbage path on a small stage described in
 * text. Tell runs the chapter's conditions, Succeeds turns a condition's outcome into a bool by
 * way of the Failed marker, and Tap clicks the prompt while it steps the world frame by frame.
 * Both prompt cases open with DeadlockQTE and put ResetQTE before every further run, since a
 * finished run has to be cleared before Tap can play another.
 */
#include "chapters/ch04/garbage_path.h"
#include "chapters/ch04/heroes04.h"
#include "chapters/ch04/marsh_ids.h"
#include "chapters/ch04/touch_screen.h"
#include "chapters/stage.h"
#include "platform/ui/tween.h"

using namespace Marsh;

namespace {

/// The bottom of the yard: the heroes by the garbage path, and the tap-fast prompt on the interface.
class MarshBottom : public Stage {
protected:
    MarshBottom() {
        SetUpStage(R"(
- {name: Instances}
- {name: Failed, active: false}
- {name: Scene_04, children: [{name: DynamicObjects, children: [{name: Points, children: [{name: LeftBorder}]}]}]}
- {use: kyo, at: [0, 0, -0.1], rig: kyo_marsh, class: KYO_Character04, listener: KYO_AnimationStateListener04}
- {use: dd, at: [-4, 0], rig: dd_marsh, class: DD_Character04, listener: DD_AnimationStateListener04, together: false}
- {name: Path, at: [0, 1], BoxShape: {size: [20, 3, 2], trigger: true}, DDMoveTrigger: {target: [8, 0, 0]}}
- name: TouchScreen
  active: false
  AlphaTween: {enabled: false}
  ScaleTween: {enabled: false}
  UI_TouchScreenController: {innerCircle: Circle, icon: Hand}
  children:
    - {name: Circle, ScaleTween: {enabled: false}}
    - {name: Hand}
)");
        // The prompt is one of the interface's panels.
        Find("TouchScreen")->SetParent(Find("UI Root/UI"));
        Story().canChangeCharacter = true;
    }

    // Reads a condition's result from a side effect. The selector tries the condition first and
    // moves on to activating Failed only if it fails, so a marker that is still inactive means
    // success.
    bool Succeeds(std::string_view member) {
        // An earlier failing call leaves the marker active, and without this reset the next
        // success would read as a failure.
        Find("Failed")->SetActive(false);
        Tell(fmt::format("{{selector: [{{Scene04Condition: {}}}, {{activate: Failed}}]}}", member));
        return !Find("Failed")->IsActive();
    }

    UI_TouchScreenController& Prompt() { return *UI_TouchScreenController::Get(); }

    /// Taps the prompt at a steady rate until its run ends, and tells whether it was won.
    bool Tap(float perSecond) {
        float sinceTap = 0;
        // The cap of 1200 frames, twenty seconds at sixty a second, keeps a prompt that never
        // completes from hanging the test.
        for (int frame = 0; frame < 60 * 20 && !Prompt().QTEComplete(); ++frame) {
            sinceTap += Time::Delta();
            // A rate of zero means no taps at all, and testing it first also avoids dividing by
            // zero.
            if (perSecond > 0 && sinceTap >= 1 / perSecond) {
                // The remainder is carried over to hold the average rate. At 2.8 taps a second the
                // gap is about 21.4 frames; starting again from zero would stretch it to 22 and
                // slow the tapping.
                sinceTap -= 1 / perSecond;
                Find("UI Root/UI/TouchScreen")->Get<UI_TouchScreenController>()->OnClick();
            }
            world.Run();
        }
        return Prompt().QTESuccess();
    }
};

}  // namespace

TEST_F(MarshBottom, TheTapFastPromptIsWonOnlyByMoreThanThreeTapsASecond) {
    Tell("{Scene04Condition: DeadlockQTE}");
    EXPECT_TRUE(Succeeds("QTEStart"));
    const auto began = Time::FrameCount();
    EXPECT_FALSE(Tap(0));
    // Untouched, the run lasts about 200 frames, and the tolerance allows three frames either way.
    EXPECT_NEAR(float(Time::FrameCount() - began) / 60, 3.33f, 0.05f);
    EXPECT_FALSE(Succeeds("QTESuccess"));

    Tell("{Scene04Condition: ResetQTE}");
    // The two rates sit on either side of three taps a second: 2.8 loses and 5 wins.
    EXPECT_FALSE(Tap(2.8f));
    Tell("{Scene04Condition: ResetQTE}");
    EXPECT_TRUE(Tap(5));
    EXPECT_TRUE(Succeeds("QTESuccess"));
    EXPECT_EQ(Find("Scene_04/DynamicObjects/Points/LeftBorder")->Position().x, 112);
}

TEST_F(MarshBottom, ARetryStraightAfterALossShowsThePromptAndItRunsToItsEnd) {
    Tell("{Scene04Condition: DeadlockQTE}");
    Tap(0);
    // The loss closes the prompt, fading it and hiding it half a second later; the retry comes at once.
    Tell("{Scene04Condition: QTEComplete}");
    Tell("{Scene04Condition: ResetQTE}");
    // One second outlasts the half-second hide, so a hide left over from the loss would have taken
    // effect before the checks below.
    world.RunSeconds(1);
    Object& prompt = *Find("UI Root/UI/TouchScreen");
    EXPECT_TRUE(prompt.IsActive());
    EXPECT_TRUE(Find("UI Root/UI/TouchScreen/Hand")->IsActive());
    EXPECT_NEAR(prompt.Get<AlphaTween>()->Value(), 1, 0.01f);
    EXPECT_TRUE(Tap(5));
    EXPECT_EQ(Tell("{Scene04Condition: QTEComplete}"), 1);
}

TEST_F(MarshBottom, ThePathWalksDDOnWhileKyoIsSteeredAndTimesOutAfterThreeShouts) {
    Tell("{Scene04Condition: StartGoThroughGarbage}");
    world.Run(5);
    // DD's readiness to walk by himself depends on who is steered: it holds under Kyo and ends
    // once DD has control.
    EXPECT_TRUE(dd->CheckStartMove());
    Tell("ChangeCharacter04");
    ASSERT_TRUE(world.RunUntil([&] { return dd->canControl; }));
    EXPECT_FALSE(dd->CheckStartMove());

    DDMoveTrigger& path = *DDMoveTrigger::Get();
    EXPECT_FALSE(Succeeds("ResetGarbagePath"));
    // The limit of 32 seconds leaves a little room above the thirty that the path is expected to
    // last.
    ASSERT_TRUE(world.RunUntil([&] { return path.timeout; }, 32));
    EXPECT_NEAR(path.m_LastTime, 30, 0.05f);
    EXPECT_TRUE(Succeeds("ResetGarbagePath"));

    // Asked once more without the time being up, it still disarms the path.
    path.SetStartUp(true);
    EXPECT_FALSE(Succeeds("WhetherTimeout"));
    EXPECT_FALSE(path.startUp);
    EXPECT_FALSE(path.m_StartTime);
}
