/*
 * Plays prompts as a player would: a tap sends the hero to the prompt's point, and on arrival a
 * button goes down under the field's ID and comes up again shortly after. A used prompt stays away
 * until completion brings it back. The tests cover who is offered which prompt, what happens when
 * the walk is broken off, how pooled prompts change owner, and what is left behind when an object
 * vanishes in mid-use. Offered, Prompt and TapPrompt from the stage do the looking and tapping.
 */
#include "interaction/prompts.h"
#include "interaction/interactive_each_other_field.h"
#include "interaction/interactive_field_test.h"
#include "interaction/kyo_jamie_each_other.h"
#include "interaction/skeleton_animation.h"
#include "platform/render/camera.h"
#include "stage.h"
#include "support/sent_flyer.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

using PromptTest = Stage;

TEST_F(PromptTest, ATapWalksToThePointAndPressesEUnderTheFieldsID) {
    // The point is 1.8 - 0.5 = 1.3. Kyo walks to it rightwards, so his flip at the end can come
    // only from the field's facing.
    Open("- {use: hotspot, field: 7, at: [1.8, 0], gap: 0.5, face: left}");
    const Vec2 anchor = Camera::Main()->WorldToScreen({1.8f, 2.6f, 0});
    EXPECT_LT(glm::distance(Prompt(7)->Sibling<ClickArea>()->ScreenCentre(), anchor), 1);

    TapPrompt(7);
    ASSERT_TRUE(RunUntil([&] { return InputController::Get()->Ebutton; }));
    EXPECT_EQ(scene.interactiveID, 7);
    EXPECT_NEAR(Hero(kKyo).Position().x, 1.3f, 0.1f);
    EXPECT_TRUE(Hero(kKyo).ani->flipX);

    RunSeconds(0.15f);
    EXPECT_EQ(scene.interactiveID, kNoField);
    EXPECT_THAT(UI_Interactive::Spawned(), IsEmpty());
    // Letting go of E does not bring the prompt back; completion does.
    Prompts::CompleteAll();
    EXPECT_THAT(Offered(), ElementsAre(7));
}

TEST_F(PromptTest, AnInterruptedWalkLeavesThePromptToBeTappedAgain) {
    // The width of 8 around x = 2 still holds Kyo at -1, so the prompt remains his to tap after
    // the detour.
    Open("- {use: hotspot, field: 7, at: [2, 0], width: 8}");
    TapPrompt(7);
    Run(5);
    TapAt(Camera::Main()->WorldToScreen({-1, 0, 0}));
    RunSeconds(2);
    EXPECT_THAT(Offered(), ElementsAre(7));

    TapPrompt(7);
    EXPECT_TRUE(RunUntil([&] { return scene.interactiveID == 7; }));
}

TEST_F(PromptTest, AWalkThatOutlastsItsPromptStillReleasesItsOwnButton) {
    // The point lies outside field 1, and on the way its prompt is handed on to field 2.
    Open(R"(
- {use: hotspot, field: 1, width: 1, stand: [5, 0]}
- {use: hotspot, field: 2, at: [5, 0], width: 2})");
    TapPrompt(1);
    ASSERT_TRUE(RunUntil([&] { return scene.interactiveID != kNoField; }));
    // The press carries the tapped field's ID, not that of the field he has walked into, and its
    // release must not depend on the prompt that started it.
    EXPECT_EQ(scene.interactiveID, 1);
    RunSeconds(0.2f);
    EXPECT_EQ(scene.interactiveID, kNoField);
}

TEST_F(PromptTest, OnlyOpenUntakenFieldsOfTheHeroUnderControlOffer) {
    // Kyo at 0 and DD at -8 both stand within a width of 20, so only the lists of heroes, the
    // closed field 4 and the taken item 5 decide what is offered.
    Open(R"(
- {use: hotspot, field: 1, width: 20, who: [kyo]}
- {use: hotspot, field: 2, width: 20, who: [dd]}
- {use: hotspot, field: 3, width: 20, who: [kyo, dd]}
- {use: hotspot, field: 4, width: 20, open: false}
- {use: hotspot, field: 5, item: true, override: {Field: {InteractiveFieldTest: {hasTaken: true}}}})");
    EXPECT_THAT(Offered(), UnorderedElementsAre(1, 3));

    scene.curCharacter = Hero(kDD);
    Run();
    EXPECT_THAT(Offered(), UnorderedElementsAre(2, 3));

    scene.curCharacter = Hero(kKyo);
    // Closing withdraws a prompt and opening offers one although Kyo has not moved, so entering is
    // not the only moment that counts.
    scene.SetInteractiveFieldByID(3, false);
    scene.SetInteractiveFieldByID(4, true);
    Run(2);
    EXPECT_THAT(Offered(), UnorderedElementsAre(1, 4));
}

TEST_F(PromptTest, ALockKeepsNewPromptsAwayUntilCompletion) {
    Open(R"(
- {use: hotspot, field: 1, width: 20}
- {use: hotspot, field: 2, at: [6, 0]})");
    Prompts::LockAll(true);
    // At 6 he is inside both fields, but the lock holds back the new prompt while the old one
    // stays.
    Put(kKyo, 6);
    EXPECT_THAT(Offered(), ElementsAre(1));
    Prompts::CompleteAll();
    // No frame runs after the completion, so the lock must open and field 2 must offer within that
    // call.
    EXPECT_THAT(Offered(), UnorderedElementsAre(1, 2));
}

TEST_F(PromptTest, TheItemOfHigherPriorityWinsWhicheverIsReachedFirst) {
    Open(R"(
- {use: hotspot, field: 1, at: [4, 0], item: true, priority: 1}
- {use: hotspot, field: 2, at: [7, 0], item: true, priority: 2})");
    // At 3 he reaches just the first item and at 8 just the second; 5.5 lies in both. It is
    // entered once from each side, and priority 2 wins both times. Going back to 3 shows that the
    // loser gets its prompt again.
    for (const auto& [x, offered] : {std::pair{3.f, 1}, {5.5f, 2}, {3.f, 1}, {8.f, 2}, {5.5f, 2}}) {
        Put(kKyo, x);
        EXPECT_THAT(Offered(), ElementsAre(offered)) << "at " << x;
    }
}

TEST_F(PromptTest, AnOwnerWhosePromptLeftByItselfDoesNotTakeAwayAnothers) {
    Open(R"(
- {use: hotspot, field: 1, override: {Field: {InteractiveFieldTest: {judgePos: true}}}}
- {use: hotspot, field: 2, open: false})");
    const Ref<UI_Interactive> pooled = Prompt(1);
    // Lifting the anchor makes the prompt leave without its field having let it go, so the field
    // may still think that it owns one.
    Find("Hotspot1/Field/Anchor")->Translate({0, 1, 0});
    Run();
    EXPECT_THAT(Offered(), IsEmpty());

    scene.SetInteractiveFieldByID(2, true);
    Run(2);
    // The case needs the very same pooled object to serve field 2 now; with another one the check
    // below would prove nothing.
    ASSERT_EQ(Prompt(2), pooled);
    scene.GetInteractiveFieldByID(1)->DisableHint();
    EXPECT_THAT(Offered(), ElementsAre(2));
}

TEST_F(PromptTest, TheHeroesAreOfferedEachOtherOnlyWhenLevelAndClearOfOtherPrompts) {
    Open("- {use: hotspot, field: 1, at: [-8, 0], anchor: [0.3, 1.9]}");
    InteractiveEachOtherField& field = *InteractiveEachOtherField::Get();
    // Kyo comes to stand 1 from DD, close enough for the heroes' own prompt, which JudgeVisible
    // must still decide on.
    Put(kKyo, -7);
    EXPECT_THAT(Offered(), ElementsAre(1)) << "entering alone offers nothing";

    // DD is tilted first, so that a refusal can be put down to his not standing level.
    Hero(kDD).Owner().SetRotation({0, 0, -1.5f});
    field.JudgeVisible();
    EXPECT_THAT(Offered(), ElementsAre(1));

    Hero(kDD).Owner().SetRotation(Vec3(0));
    field.JudgeVisible();
    Run(10);
    // The heroes' own prompt gives way to field 1's and settles 0.34 from it, on the lower side.
    EXPECT_NEAR(glm::distance(Prompt(1)->Position(), Prompt(kNoField)->Position()), 0.34f, 0.005f);
    EXPECT_LT(Prompt(kNoField)->Position().y, Prompt(1)->Position().y) << "above would be out of reach";

    TapPrompt(kNoField);
    EXPECT_TRUE(InputController::Get()->Cbutton);
    EXPECT_THAT(Offered(), IsEmpty());
    RunSeconds(0.15f);
    EXPECT_FALSE(InputController::Get()->Cbutton);
}

TEST_F(PromptTest, JamieIsSentToAPromptsPointAndATapElsewhereCallsHerOff) {
    Use<Types>().Add<SentFlyer>();
    Open(R"(
- {use: hotspot, field: 7, at: [4, 0], who: [jamie], ddStand: [-2, 1], width: 14}
- name: Jamie
  at: [1, 2]
  layer: Jamie
  SkeletonAnimation: {globalID: 20, rig: jamie}
  CapsuleMover: {radius: 0.3, height: 0.8, center: [0, 0.4]}
  AnimationStateListener: {}
  SentFlyer: {cameraTargetTrans: ./target, idleState: jamie_flystay, Weight: 1, canControl: true}
  children: [{name: target}, {name: Offset, layer: Default, children: [{use: body_volume, id: 20, trigger: 103, size: 0.6}]}]
)");
    Character& jamie = Hero(kJamie);
    // Her order is where she already is, so she has nowhere to fly before the first tap.
    jamie.Owner().Get<SentFlyer>()->order = jamie.Position();
    scene.curCharacter = jamie;
    Run(2);

    TapPrompt(7);
    ASSERT_TRUE(RunUntil([&] { return scene.interactiveID == 7; }, 3));
    // Her point is the hotspot's x of 4 with the ddStand offset (-2, 1) added: (2, 1).
    EXPECT_NEAR(distance(jamie.Position(), Vec3(2, 1, 0)), 0, 0.15f);

    RunSeconds(0.2f);
    // Sends her to the far side, so that the flight to (6, 3) further down leads her past the
    // point of a prompt already tapped. Only the later order may count then.
    jamie.MoveToPoint({-3, 2, 0});
    RunSeconds(2);
    Prompts::CompleteAll();
    Run();
    TapPrompt(7);
    Run(5);
    TapAt(Camera::Main()->WorldToScreen({6, 3, 0}));
    EXPECT_FALSE(RunUntil([&] { return scene.interactiveID == 7; }, 3)) << "on her way past the point";
    EXPECT_GT(jamie.Position().x, 5.5f);
    EXPECT_THAT(Offered(), ElementsAre(7));
}

TEST_F(PromptTest, JamiesButtonWaitsUntilSheIsPlayedAndSurvivesAQuickReturn) {
    Define("templates", R"(
jamie_button: {name: KYOJamieInteract, layer: UI, active: false, Widget: {size: 100}, ClickArea: {},
         ScaleTween: {enabled: false}, AlphaTween: {enabled: false}})");
    Open(
        "- {use: kyo, name: Jamie, at: [9, 0], class: KyoCharacter, listener: KyoListener, SkeletonAnimation: "
        "{globalID: 20}}");
    Object& button = Template::Load("jamie_button").Instantiate(Find("UI Root"));
    button.SetName("KYOJamieInteract");
    Build("- {use: area, KYOJamieEachOther: {}, children: [{name: Anchor, at: [0, 2]}]}");
    Run(10);
    // Jamie is in the scene but not yet played, so the button must still be hidden after ten
    // frames.
    EXPECT_FALSE(button.IsActive());

    KYOJamieEachOther& field = *KYOJamieEachOther::Get();
    Hero(kJamie).canControl = true;
    // No frame runs between these calls, so a hide and a new show meet. The later show must win,
    // or the button could not be tapped twenty frames on.
    field.CompleteHint();
    field.DisableHint();
    field.CompleteHint();
    Run(20);
    Tap(button);
    EXPECT_TRUE(field.interactive);
    Run(10);
    EXPECT_FALSE(button.IsActive());
}

TEST_F(PromptTest, AJumpPromptCarriesKyoOffTheGround) {
    Open("- {use: jump_right, id: 1, at: [1, 0]}");
    Prompts::CompleteAll();
    Run(10);
    TapPrompt(kNoField);
    // The height proves a real jump; the checks after it make sure that the prompt has let go of
    // both jump and direction.
    EXPECT_TRUE(RunUntil([&] { return Hero(kKyo).Position().y > 0.8f; }, 3));
    RunSeconds(2);
    EXPECT_FALSE(InputController::Get()->jump);
    EXPECT_EQ(InputController::Get()->x, 0);
}

/// What goes, and how many frames after the tap: in the walk, in the press, in the action.
class DestructionTest : public Stage, public testing::WithParamInterface<std::tuple<const char*, int>> {};

// The prompt starts a walk, the walk a press and the press a story action that bars walking.
// Whichever link is destroyed, the ID must be back to none and walking allowed two seconds later.
TEST_P(DestructionTest, WhateverGoesInMidUseNothingIsLeftPressedOrBarred) {
    const auto [victim, frames] = GetParam();
    // The awaited event does not come, so the action lasts until its half-second wait wins the
    // race, long enough to be struck in the middle.
    Open(R"(
- {use: hotspot, field: 1, trigger: 7, at: [0.5, 0], priority: 1, override: {Trigger: {SceneTrigger: {canInteractive: true}}}}
- name: Story
  BehaviourTree:
    - use: interaction
      when: {InputTest: E}
      do: {race: [{WaitAnimationEvent: {objectID: 2, eventName: never}}, {wait: 0.5}]})");
    TapPrompt(1);
    Run(frames);
    Find(victim)->Destroy();
    RunSeconds(2);

    EXPECT_EQ(scene.interactiveID, kNoField);
    EXPECT_TRUE(IOSMoveController::Get()->WhetherMove());
    // The story and the follower may well complain of a missing hero; they must only not touch him.
    if (victim == std::string("KYO") || victim == std::string("DD")) TakeFaults();
}

// Five victims at three moments make fifteen cases.
INSTANTIATE_TEST_SUITE_P(Prompts, DestructionTest,
                         testing::Combine(testing::Values("KYO", "DD", "Hotspot1", "Hotspot1/Trigger", "Story"),
                                          testing::Values(3, 14, 30)));

}  // namespace
