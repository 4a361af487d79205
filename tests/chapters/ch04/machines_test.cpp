/*
 * Runs the lifts, the injured robot, the box over the well and the microphone, each as an actor
 * whose listener answers the animations played on it. Story().PlayAnimation sets a machine going,
 * the world is stepped, and the effects are read from the listener, the dialogue manager, the
 * camera or the scene. The dialogue manager is shared by all the speakers, so the tests that
 * listen for lines either collect them with Lines or wait for the current one to finish. The
 * machines stand together on one stage, which is why those that could speak up uninvited are kept
 * quiet by their settings.
 */
#include "camera/camera_controller.h"
#include "chapters/ch04/lifts04.h"
#include "chapters/ch04/marsh_ids.h"
#include "chapters/ch04/props04.h"
#include "chapters/common/staging.h"
#include "chapters/stage.h"
#include "interaction/interactive_field_test.h"
#include "interface/dialogue_controller.h"
#include "interface/dialogue_mgr.h"

using namespace Marsh;

namespace {

/// The heroes and Jamie beside the marsh's machines, each with a short rig of its own.
class MarshMachines : public Stage {
protected:
    MarshMachines() {
        // The clips are cut down to a few tenths of a second so that waits of half a second
        // outlast them.
        world.Define("rigs", R"(
lift_test: {animations: {stay: {}, jump0: {length: 0.2}, jump1: {length: 0.2}}}
robot_test: {animations: {stay: {}, stay_talk: {length: 0.3}, rescue: {length: 0.3}, stand: {}}}
box_test: {animations: {stay1: {}, open: {length: 0.2}}}
mic_test: {animations: {stay: {}, mic: {length: 0.1}}})");
        SetUpStage(R"(
- {name: Instances}
- {name: Scene_04, children: [{name: Obstacles, children: [{name: Part2, children: [{name: DDObstacle, BoxShape: {size: [1, 4], enabled: false}}]}]}]}
- {use: kyo, at: [0, 0, -0.1], rig: kyo_marsh, class: KYO_Character04, listener: KYO_AnimationStateListener04}
- {use: dd, at: [-4, 0], rig: dd_marsh, class: DD_Character04, listener: DD_AnimationStateListener04, together: false}
- {name: DynamicObjects, children: [{name: Points, children: [{use: jamie_target}]}]}
- {use: jamie, at: [1, 3], following: false}
- {name: Lift, at: [-4, 0], SkeletonAnimation: {globalID: 4, rig: lift_test, animation: stay}, Lift04_AnimationStateListener: {tipsInterval: 1}, children: [{name: Plate}]}
- {name: Deck, at: [20, 1], BoxShape: {size: [3, 2, 2], trigger: true}, SceneTrigger: {triggerID: 11, initOpen: true}}
- {name: LowerLift, SkeletonAnimation: {globalID: 28, rig: lift_test, animation: stay}, Lift0402_AnimationStateListener: {}}
- {name: Robot, at: [6, 0], SkeletonAnimation: {globalID: 3, rig: robot_test, animation: stay}, InjuredRobot_AnimationStateListener: {helpDialogueTime: 1000}}
- {name: Box, at: [8, 0], SkeletonAnimation: {globalID: 15, rig: box_test, animation: stay1}, GarbageBox_AnimationStateListener: {wellCover: true, garbagePlate: Bag}}
- {name: Bag, at: [8, 2], active: false}
- {name: Mic, at: [9, 0], SkeletonAnimation: {globalID: 12, rig: mic_test, animation: stay}, mic_AnimationStateListener: {}}
)");
    }

    /// The lines that come up in that many seconds, as speaker and text.
    std::vector<std::pair<int, int>> Lines(float seconds) {
        std::vector<std::pair<int, int>> lines;
        // A line already up at the call is not counted as new; 0 stands for none.
        int last = DialogueMgr::Get()->GetCurDialogue() ? DialogueMgr::Get()->GetCurDialogue()->genID : 0;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            world.Run();
            const Ref<DialogueController> current = DialogueMgr::Get()->GetCurDialogue();
            // Lines are told apart by their number, not their text, so one held over many frames
            // is listed once and the same words spoken again are listed again.
            if (!current || current->genID == last) continue;
            lines.emplace_back(current->followObjectID, current->_contentID);
            last = current->genID;
        }
        return lines;
    }
};

}  // namespace

TEST_F(MarshMachines, OnTheFirstLiftJamieAndThenKyoTellDDToJumpButOnlyWhileKyoIsOnTheDeck) {
    Story().PlayAnimation(Cast::kFirstLift, "jump0");
    world.Run(20);
    EXPECT_EQ(dd->Owner().Parent(), Find("Lift/Plate"));
    EXPECT_EQ(Actor<Lift04_AnimationStateListener>(Cast::kFirstLift).curLiftFloor, 1);
    // Kyo stands at 0 and the deck's zone is centred at 20, only three wide. Three seconds without
    // a word, at a tips interval of one, show that the hints wait for him to be on it.
    EXPECT_TRUE(Lines(3).empty());

    // The zone is brought to Kyo instead of walking him to it.
    Find("Deck")->SetPosition(kyo->Position() + Vec3(0, 1, 0));
    const auto lines = Lines(8);
    // Three lines are the least that show the pattern: Jamie once, and then Kyo more than once.
    ASSERT_GE(lines.size(), 3u);
    using Line = std::pair<int, int>;
    EXPECT_EQ(lines[0], Line(kJamie, 40074));
    for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i], Line(kKyo, 40075)) << i;

    Story().PlayAnimation(Cast::kFirstLift, "jump1");
    // The line in progress is allowed to end, after which four quiet seconds show that leaving the
    // first floor stops the hints.
    ASSERT_TRUE(world.RunUntil([] { return DialogueMgr::Get()->CurDialogueComplete(); }));
    EXPECT_TRUE(Lines(4).empty());
    EXPECT_EQ(Actor<Lift04_AnimationStateListener>(Cast::kFirstLift).curLiftFloor, 2);
}

TEST_F(MarshMachines, FallingRocksShakeTheCaveAtOnceAndThenEveryTenSeconds) {
    world.Define("effects", "40010: falling_debris");
    // Far from the world's origin, as the lower yard's cave is: the rocks still fall where the player is looking.
    CameraController::Get()->Owner().SetPosition({41.5f, -54.2f, -13});
    auto& lift = Actor<Lift0402_AnimationStateListener>(Cast::kLowerLift);
    lift.startShake = true;
    world.Run(2);
    EXPECT_TRUE(CameraController::Get()->CheckShaking());
    const Ref<Object> rocks = Find("falling_debris(Clone)");
    ASSERT_TRUE(rocks);
    // The rocks come down within 1.5 units to either side of the camera and start above it, but at
    // depth 0, not at the camera's -13.
    EXPECT_NEAR(rocks->Position().x, 41.5f, 1.5f);
    EXPECT_GT(rocks->Position().y, -54.2f);
    EXPECT_FLOAT_EQ(rocks->Position().z, 0);
    // Nine seconds on, the first shake has died away and the second is not yet due; another 1.2
    // brings the total just past ten.
    world.RunSeconds(9);
    EXPECT_FALSE(CameraController::Get()->CheckShaking());
    world.RunSeconds(1.2f);
    EXPECT_TRUE(CameraController::Get()->CheckShaking());
}

TEST_F(MarshMachines, TheInjuredRobotWaitsForOthersToFinishBeforeCallingForHelp) {
    // The stage sets this delay to 1000 so that the robot stays silent in the other tests; here it
    // has to call soon.
    Actor<InjuredRobot_AnimationStateListener>(Cast::kInjuredRobot).helpDialogueTime = 0.5f;
    DialogueMgr& dialogue = *DialogueMgr::Get();
    const int kyosLine = dialogue.AddDialogue(kKyo, 40075);
    // Kyo's line outlasts the robot's half a second; its call comes the moment he has finished.
    ASSERT_TRUE(world.RunUntil([&] { return dialogue.GetCurDialogue()->followObjectID == Cast::kInjuredRobot; }));
    EXPECT_TRUE(dialogue.DialogueCompleteByGenID(kyosLine));

    Story().PlayAnimation(Cast::kInjuredRobot, "rescue");
    // No frame runs after the animation is asked for, so the rescue must count from its start, not
    // its end.
    EXPECT_TRUE(Actor<InjuredRobot_AnimationStateListener>(Cast::kInjuredRobot).rescued);
}

TEST_F(MarshMachines, TheWellBoxDropsOneBagAtATime) {
    world.Build(R"(
- {use: hotspot, name: BagField, at: [12, 0], field: 209, trigger: 90}
- {use: hotspot, name: CoverField, at: [16, 0], field: 208, trigger: 91, open: true}
)");
    world.Run();
    auto& box = Actor<GarbageBox_AnimationStateListener>(Cast::kGarbageBox);
    // Nothing has fallen yet and the well's cover is still on, so there is no garbage to wait for.
    EXPECT_FALSE(box.WaitGarbageFall());
    Story().PlayAnimation(Cast::kGarbageBox, "open");
    world.RunSeconds(0.5f);
    EXPECT_TRUE(Find("Bag")->IsActive());
    // A bag that has dropped locks its own hotspot's trigger and withdraws the cover's, which
    // began open.
    EXPECT_TRUE(Story().GetInteractiveFieldByID(Field::kGarbageBag)->lockTrigger);
    const auto coverOffered = [] { return Story().GetInteractiveFieldByID(Field::kWellCover)->Owner().IsActive(); };
    EXPECT_FALSE(coverOffered());

    // The cover is offered again by hand while the first bag still lies there. If the second
    // opening dropped another bag, it would withdraw the cover once more, so its staying on offer
    // shows that nothing fell.
    Story().SetInteractiveFieldByID(Field::kWellCover, true);
    Story().PlayAnimation(Cast::kGarbageBox, "open");
    world.RunSeconds(0.5f);
    EXPECT_TRUE(coverOffered());

    // With the cover gone, the same question that was answered no at the start is answered yes.
    box.wellCover = false;
    EXPECT_TRUE(box.WaitGarbageFall());
}

TEST_F(MarshMachines, TheMicrophoneCracklesOnlyTheFirstTime) {
    Story().PlayAnimation(Cast::kMicrophone, "mic");
    world.Run(2);
    // The listener removes itself after its first crackle, so playing the animation again would
    // find nothing to answer it. Code that looks it up later must expect null.
    EXPECT_FALSE(Find("Mic")->Get<mic_AnimationStateListener>());
}
