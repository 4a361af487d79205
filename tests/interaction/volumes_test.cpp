/*
 * Puts heroes and things into trigger volumes and checks what the volumes do: remember who is
 * inside, load objects, play clips, set borders, start jumps, change depth or light. Most tests
 * open the stage, move a hero with Put, whose ten frames let the volumes react, and then read the
 * effect. Several go on to move the hero out or in again, since leaving and repeating have rules
 * of their own.
 */
#include "heroes/parameter_config.h"
#include "interaction/borders.h"
#include "interaction/jump_field_test.h"
#include "interaction/scene_trigger.h"
#include "platform/render/sprite.h"
#include "platform/skeleton/bone_follower.h"
#include "stage.h"

namespace {

using VolumeTest = Stage;

TEST_F(VolumeTest, ATriggerKnowsBodiesByIDAndAnythingElseByNameWhileItIsOpen) {
    Open(R"(
- {use: trigger, id: 7, open: false}
- {use: area, name: Crate})");
    // A closed trigger is not to be had by its ID; opening it also picks up what already stands
    // inside.
    EXPECT_FALSE(scene.GetTriggerByID(7));

    scene.SetTriggerByID(7, true);
    Run();
    const Ref<SceneTrigger> trigger = scene.GetTriggerByID(7);
    EXPECT_TRUE(trigger->GetConnetObjectByID(kKyo));
    EXPECT_FALSE(trigger->GetConnetObjectByID(kDD));
    EXPECT_TRUE(trigger->GetConnetObjectByName("Crate"));
    // Kyo's collider has this name, but he is known by his ID and so must not turn up by name as
    // well.
    EXPECT_FALSE(trigger->GetConnetObjectByName("Collider"));

    trigger->hasInteractive = true;
    Put(kKyo, 5);
    EXPECT_FALSE(scene.TriggerHolds(7, kKyo));
    EXPECT_FALSE(trigger->hasInteractive);

    trigger->disableWhenExit = true;
    Put(kKyo, 0);
    Put(kKyo, 5);
    // Once he has left, the trigger closes itself and forgets the crate too, though that has not
    // moved.
    EXPECT_FALSE(scene.GetTriggerByID(7));
    EXPECT_FALSE(trigger->GetConnetObjectByName("Crate"));
}

TEST_F(VolumeTest, AHeroInTwoInteractiveTriggersGetsTheOtherWhenOneLetsGo) {
    Open(R"(
- {use: trigger, id: 7, width: 20, SceneTrigger: {canInteractive: true}}
- {use: trigger, id: 8, at: [5, 0], SceneTrigger: {canInteractive: true}})");
    // Trigger 7 is wide enough to hold him here as well; the one entered later takes precedence
    // until it closes.
    Put(kKyo, 5);
    EXPECT_EQ(Hero(kKyo).curOverlayTrigger, scene.GetTriggerByID(8));
    scene.SetTriggerByID(8, false);
    Run();
    EXPECT_EQ(Hero(kKyo).curOverlayTrigger, scene.GetTriggerByID(7));
}

TEST_F(VolumeTest, AreasAnswerOnlyTheHeroTheyAreFor) {
    Define("templates", "crate: {name: Crate}");
    Open(R"(
- use: area
  at: [10, 0]
  TriggerBehavior: {}
  BehaviourTree: {enabled: false, root: {CompleteTask: 1}}
  TriggerLoadObject: {triggerDD: false, itemList: {resourcePath: crate, rename: Gift, pos: [1, 2]}}
  TriggerConfigParameter: {triggerList: [1], audioWalk: wood}
  JumpFieldTest: {ID: 1, KYOCanJump: true, flip: true}
  DontMove: {objectID: 1, flip: true}
  CheckCharacterBorder: Right)");
    // One answer per component that is meant for Kyo, worked out afresh at each call. The jump
    // field must hold for its own direction and not for the other.
    const auto answers = [&] {
        return std::vector<bool>{scene.GetTaskComplete(1), bool(Find("Area/Gift")),
                                 bool(Get<ParameterConfig>("KYO/Offset/Collider").Trigger()),
                                 scene.IntheJumpField(kKyo, true) && !scene.IntheJumpField(kKyo, false),
                                 !IOSMoveController::Get()->kyoCanMoveLeft};
    };
    // DD goes first, so that nothing has been used up by Kyo. The border check alone answers him.
    Put(kDD, 10);
    EXPECT_THAT(answers(), testing::Each(false));
    EXPECT_TRUE(Hero(kDD).nearRightBorder);
    Put(kKyo, 10);
    EXPECT_THAT(answers(), testing::Each(true));
}

TEST_F(VolumeTest, AVolumeGoesOffOnceEvenForTwoHeroesAtOnce) {
    Define("templates", "crate: {name: Crate}");
    // The clip ends at height 1 after 0.1 seconds, well within the ten frames of a Put.
    Define("clips", "test_drop: {length: 0.1, objects: {.: {position: {0: [0, 5], 0.1: [0, 1]}}}}");
    Open(R"(
- {name: Lid, ClipPlayer: {aliases: {drop: test_drop}}}
- {use: area, name: Store, at: [10, 0], width: 8, TriggerLoadObject: {itemList: {resourcePath: crate}}}
- {use: area, at: [10, 0], width: 8, TriggerAnimation: {ani: Lid, aniName: drop}})");
    // In the first round the clip leaves the lid at 1. In the second it stays at the 0 set here,
    // which shows that the volume is spent.
    for (const float lidAfterwards : {1, 0}) {
        Find("Lid")->SetY(0);
        // Set without running a frame, so DD and Kyo enter together with the Put below.
        Hero(kDD).Owner().SetX(12);
        Put(kKyo, 8);
        EXPECT_EQ(Find("Store")->Children().size(), 1u);
        EXPECT_EQ(Find("Lid")->Position().y, lidAfterwards);
        Put(kKyo, 0);
    }
}

TEST_F(VolumeTest, ARobotIsTurnedOnlyOncePastItsBorder) {
    Open("- {name: Edge, at: [5, 0], LookAtDirection: {id: 1, border: ., condition: Greater, flipx: true}}");
    // Standing exactly on the border at 5 does not count as past it; 6 does.
    for (const float x : {5, 6}) {
        Put(kKyo, x);
        Get<LookAtDirection>("Edge").LookAt();
        EXPECT_EQ(Hero(kKyo).ani->flipX, x > 5);
    }
}

TEST_F(VolumeTest, AJumpTriggerMakesKyoJumpOnce) {
    Open("- {use: area, at: [5, 0], JumpTrigger: {}}");
    Put(kKyo, 5);
    EXPECT_TRUE(RunUntil([&] { return Hero(kKyo).Position().y > 0.8f; }, 2));
    RunSeconds(1);
    // He still has the volume around him after landing, so a repeated trigger would lift him again
    // within these two seconds.
    EXPECT_FALSE(RunUntil([&] { return Hero(kKyo).Position().y > 0.1f; }, 2));
}

TEST_F(VolumeTest, DepthAreasMoveWhatPassesUnlessItIsCarried) {
    Open(R"(
- {use: area, at: [9, 0], ChangePosZField: 1, ChangeZIndexTrigger: {triggerList: {id: 4, fromZ: -1, toZ: 2, ifRestoreOnExit: true}}}
- {use: area, name: Cart, at: [9, 0], ChangeZIndexItem: 4}
- use: area
  name: Key
  at: [9, 0]
  ChangePosZTrigger: {ids: [1], fromZ: -1, toZ: 1, excludeStayCondition: PICKUPED}
  BoneFollower: {enabled: false, skeleton: KYO, boneName: root, followZPosition: false})");
    EXPECT_EQ(Find("Cart")->Position().z, 2);
    EXPECT_EQ(Find("Key")->Position().z, 1);

    // Out of the area the cart falls back to its fromZ of -1.
    Find("Cart")->SetX(20);
    // Kyo is placed in the area before the key is tied to his bone, so the key is still inside.
    // Its depth returns to -1 because it is carried, and the follower itself leaves z alone.
    Hero(kKyo).Owner().SetX(9);
    Get<BoneFollower>("Key").SetEnabled(true);
    Run(2);
    EXPECT_EQ(Find("Cart")->Position().z, -1);
    EXPECT_EQ(Find("Key")->Position().z, -1);
}

TEST_F(VolumeTest, AThingGlowsOnlyForTheHeroUnderControl) {
    Open(
        "- {use: area, name: Lever, at: [-8, 0], Sprite: {}, HighLightTrigger: {hightlightRenderer: ., DD_Interact: "
        "true, startUp: true}}");
    // The fallback of 0.6 is read as long as the material has no light value.
    const auto light = [&] { return Get<Sprite>("Lever").material.GetFloat("_Light", 0.6f); };
    EXPECT_EQ(light(), 0.6f);
    scene.curCharacter = Hero(kDD);
    Run(3);
    // The light rises over several frames and must stop at exactly 0.7. DD stood at the lever from
    // the start, so becoming the played hero is what sets it off.
    EXPECT_NEAR(light(), 0.65f, 0.001f);
    Run(10);
    EXPECT_EQ(light(), 0.7f);
}

TEST_F(VolumeTest, ADroppedThingStopsAtItsHeightAndHangsInAPause) {
    Build("- {name: Sack, at: [0, 2], GravitySimu: {finalHeight: 0.5, gravity: -10, start: true}}");
    Run(2);
    EXPECT_NEAR(Find("Sack")->Position().y, 1.5f, 0.001f);
    // At scale 0 frames still run but no time passes, so the sack must hang where it is.
    Time::SetScale(0);
    Run(5);
    EXPECT_NEAR(Find("Sack")->Position().y, 1.5f, 0.001f);
    Time::SetScale(1);
    Run(10);
    // Exact, because the last step is cut off at the final height and does not overshoot it.
    EXPECT_EQ(Find("Sack")->Position().y, 0.5f);
}

}  // namespace
