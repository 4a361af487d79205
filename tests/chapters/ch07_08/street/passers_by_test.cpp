/*
 * Sets Kyo down inside the trigger boxes of two people of light and checks how they and Jamie
 * react. The fixture defines the rigs, then builds a street with Person at x = 6 and Puzzler at x
 * = 12; each test moves Kyo by hand, steps the world and reads back dialogue, flips or animations.
 * Greetings are seen through the shared DialogueMgr, so the Lines helper both advances time and
 * collects what was said.
 */
#include "chapters/ch07_08/street/passers_by.h"
#include "chapters/stage.h"
#include "heroes/jamie_follow_controller.h"
#include "interface/dialogue_controller.h"
#include "interface/dialogue_mgr.h"

namespace {

constexpr int kPasserBy = 8233, kKyo = 1, kJamie = 20;

/// One person of light on the street, a few steps ahead of the heroes.
class PasserBy : public Stage {
protected:
    PasserBy() {
        world.Define("rigs", R"(
light_person:
  bones: {root: {}, hair01: {parent: root, at: [0, 2]}}
  animations: {stay: {}, walk: {}, talk: {}}
)");
        SetUpStage(R"(
- {use: kyo, at: [0, 0, -0.1], class: KYO_Character08, listener: KYO_AnimationStateListener08}
- {use: dd, at: [-1.5, 0], class: DD_Character08, listener: DD_AnimationStateListener08}
- {use: jamie, at: [-1, 3.3, -0.15], rig: jamie_ch08, listener: Jamie_AnimationStateListener08, following: false}
- {name: DynamicObjects, children: [{name: Points, children: [{use: jamie_target, at: [-1, 3.3, -0.15]}]}]}
- name: Puzzler
  at: [12, 0, 0.6]
  BoxShape: {trigger: true, size: [2, 4], center: [0, 2]}
  SkeletonAnimation: {globalID: 8230, rig: light_person, animation: stay, loop: true}
  NpcOnStreetListener: {talkDelayTime: 0.2, speed: 1, offsetX: -1}
  HologramControl: {curve: [[0, 0], [0.2, 1]], meltCurve: [[0, 0], [1, 1]]}
- name: Person
  at: [6, 0, 0.6]
  BoxShape: {trigger: true, size: [2, 4], center: [0, 2]}
  SkeletonAnimation: {globalID: 8233, rig: light_person, animation: stay, loop: true}
  NpcOnStreetListener: {talkDelayTime: 0.5, speed: 1, offsetX: -1}
  HologramControl: {curve: [[0, 0], [0.2, 1]], meltCurve: [[0, 0], [1, 1]]}
)");
    }

    Object& Person() { return *Find("Person"); }

    /// Each line that comes up in that many seconds.
    std::vector<int> Lines(float seconds) {
        std::vector<int> lines;
        // What is already showing on entry is remembered, with 0 for nothing, so that it does not
        // count as new.
        const Ref<DialogueController> showing = DialogueMgr::Get()->GetCurDialogue();
        int last = showing ? showing->genID : 0;
        // Sixty frames make a second: 1.5 gives 90 frames.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            world.Run();
            const Ref<DialogueController> current = DialogueMgr::Get()->GetCurDialogue();
            // A line stays up for many frames under one genID and counts once; the same content
            // under a new genID would count again.
            if (!current || current->genID == last) continue;
            lines.push_back(current->_contentID);
            last = current->genID;
        }
        return lines;
    }
};

TEST_F(PasserBy, GreetsOnceStepsAsideAndThenFacesTheHeroAgain) {
    kyo->Owner().SetPosition({6, 0, -0.1});
    EXPECT_EQ(Lines(1.5f), std::vector<int>{83056});
    // She started at 6 and her offsetX is -1, so she ends at 5.
    EXPECT_NEAR(Person().Position().x, 5, 0.05f);

    // Standing again, she turns to whichever side the hero is on; and she has said her line for this visit.
    kyo->Owner().SetPosition({8, 0, -0.1});
    world.Run(2);
    EXPECT_FALSE(Story().GetSkeletonAnimationByID(kPasserBy)->flipX);
    kyo->Owner().SetPosition({2, 0, -0.1});
    world.Run(2);
    EXPECT_TRUE(Story().GetSkeletonAnimationByID(kPasserBy)->flipX);
    // This is where she stands now, so only her having spoken already keeps her silent.
    kyo->Owner().SetPosition({5, 0, -0.1});
    EXPECT_TRUE(Lines(2).empty());
}

TEST_F(PasserBy, HerGreetingLeavesAStoryLineToRunItsCourse) {
    DialogueMgr& dialogue = *DialogueMgr::Get();
    const int kyosLine = dialogue.AddDialogue(kKyo, 80001);
    kyo->Owner().SetPosition({6, 0, -0.1});
    EXPECT_EQ(Lines(1), std::vector<int>{83056});
    // The genID stands for that very line, so this fails if her greeting had ended it.
    EXPECT_FALSE(dialogue.DialogueCompleteByGenID(kyosLine));
}

TEST_F(PasserBy, JamieIsPuzzledOnlyInTheAirAndFlapsOnHoweverHerPuzzlementEnds) {
    auto& jamie = world.Get<JamieFollowController>("Jamie");
    const auto showing = [&] { return Story().GetSkeletonAnimationByID(kJamie)->State().Current(0); };

    // Cut short, as when she settles on DD's head, she still gets her wings back.
    kyo->Owner().SetPosition({12, 0, -0.1});
    // Longer than the Puzzler's talkDelayTime of 0.2.
    world.RunSeconds(0.5f);
    EXPECT_EQ(showing(), "jamie_fly_confused4");
    EXPECT_FALSE(jamie.canChangeState);
    Story().PlayAnimation(kJamie, "jamie_flystay", true);
    world.Run();
    EXPECT_TRUE(jamie.canChangeState);
}

TEST_F(PasserBy, JamieSittingOnDDsHeadIsNotPuzzled) {
    auto& jamie = world.Get<JamieFollowController>("Jamie");
    // Kyo goes to the same place as in the test before; this flag makes the difference.
    jamie.onDDHead = true;
    kyo->Owner().SetPosition({12, 0, -0.1});
    world.RunSeconds(0.5f);
    EXPECT_NE(Story().GetSkeletonAnimationByID(kJamie)->State().Current(0), "jamie_fly_confused4");
    EXPECT_TRUE(jamie.canChangeState);
}

}  // namespace
