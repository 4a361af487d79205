/*
 * Puts the two heroes on a small stage and checks their walking, jumping, switching, riding,
 * carrying, climbing and interactions. Begin builds the scene and must come before a test touches
 * kyo or dd; the ladder tests have it called by their fixture's constructor. A test then sets the
 * pad, or gives the story a command through Tell, lets frames run and reads the heroes' fields.
 * What Tell returns is compared as a number of frames, so 1 stands for a command that was over at
 * once. Pad and story are shared by the steps of a test, so an input left set can act on the next
 * one.
 */
#include "chapters/common/conditions.h"
#include "chapters/common/kyo_ladders.h"
#include "chapters/common/kyo_listener.h"
#include "chapters/common/reacting_listener.h"
#include "chapters/common/walking_listener.h"
#include "chapters/stage.h"

using testing::ElementsAre;

namespace {

class Heroes : public Stage {
protected:
    // The text in more is joined to the same YAML list, so its entries must start with a dash in
    // the first column. With none given, the stage holds only Kyo near 0 and DD six units to his
    // left.
    void Begin(const std::string& more = "") {
        SetUpStage(R"(
- {use: kyo, at: [0, 0, -0.1], class: KyoCharacter, listener: KyoListener}
- {use: dd, at: [-6, 0], class: DDCharacter, listener: DDListener, together: false}
)" + more);
        // ChangeCharacter is dropped while this is false, and many tests below switch heroes, so
        // it is granted at the start.
        Story().canChangeCharacter = true;
    }

    /// Presses jump once, and returns the animations that the hero goes through until he idles again.
    std::vector<std::string> JumpOnce(Hero& hero) {
        // States are noted only while prepareJump is set, and only when they change, so a phase
        // lasting many frames appears once. The button is let go as soon as the jump has begun, to
        // make one press one jump. The wait needs a state already seen before it may end:
        // prepareJump is also false before the press takes effect, and the wait would otherwise
        // stop there.
        std::vector<std::string> seen;
        Joypad().jump = true;
        EXPECT_TRUE(world.RunUntil([&] {
            const std::string& state = hero.aniStateListener->curState;
            if (hero.prepareJump && (seen.empty() || seen.back() != state)) seen.push_back(state);
            if (hero.prepareJump) Joypad().jump = false;
            return !seen.empty() && !hero.prepareJump;
        }));
        return seen;
    }
};

// Four points two units apart give rungs 0 to 3 at heights 0, 2, 4 and 6, with trigger 20 at the
// foot as the only entrance.
class Ladder : public Heroes {
protected:
    Ladder() {
        Begin(R"(
- {name: Ladder0, children: [{name: a, at: [0, 0]}, {name: b, at: [0, 2]}, {name: c, at: [0, 4]}, {name: d, at: [0, 6]}]}
- {name: Foot, at: [0, 0.2], BoxShape: {size: [1, 0.2, 2], trigger: true}, SceneTrigger: {triggerID: 20, initOpen: true}}
)");
    }

    // Doubled braces are fmt's escape for single ones in the YAML. With canLeave false, a climb
    // that reaches the end keeps Kyo on the ladder.
    int Climb(const char* type, bool canLeave = true) {
        return Tell(fmt::format(
            "{{ClimbLadder: {{climbType: {}, entrances: {{trigger: 20, ladder: Ladder0, canLeaveLadder: {}}}}}}}", type,
            canLeave));
    }
    // The rung is kept by Kyo's listener, not by his character, and counts from 0 at the foot.
    int Rung() const { return kyo->Sibling<KyoListener>()->curFloor; }
};

}  // namespace

TEST_F(Heroes, KyoWalksAndStrainsAgainstAWall) {
    Begin("- {use: wall, at: [3, 0]}");
    Joypad().x = 1;
    world.RunSeconds(0.5f);
    EXPECT_TRUE(kyo->IsShowing("KYO_walk1"));
    EXPECT_TRUE(kyo->bodyConstraint->IsEnabled());
    // Half a second of walking leaves him short of the wall at x = 3; two more bring him up
    // against it. The straining animation then replaces the walk, and the body constraint that was
    // on while he walked goes off.
    world.RunSeconds(2);
    EXPECT_TRUE(kyo->IsShowing("KYO_unableclimbup1_2"));
    EXPECT_FALSE(kyo->bodyConstraint->IsEnabled());

    // Idles follow one another, so he is never left frozen.
    Joypad().x = 0;
    // This wait is meant to run out: one frame with track 0 empty would end it early and fail the
    // test.
    EXPECT_FALSE(world.RunUntil([&] { return kyo->ani->State().IsEmpty(0); }, 20));
}

TEST_F(Heroes, BothJumpThroughEveryPhaseAndDDKeepsHisRunUp) {
    Begin();
    EXPECT_THAT(JumpOnce(*kyo), ElementsAre("KYO_jump1_1", "KYO_jump1_2", "KYO_jump1_3"));

    Tell("ChangeCharacter");
    Joypad().x = -1;
    // Five frames of walking come first, so that he is already moving when his place is noted. The
    // jump must then carry him between 0.7 and 1.1 to the left.
    world.Run(5);
    const float from = dd->Position().x;
    EXPECT_THAT(JumpOnce(*dd), ElementsAre("DD_jump1_1", "DD_jump1_2", "DD_jump1_3"));
    EXPECT_NEAR(dd->Position().x - from, -0.9f, 0.2f);
    EXPECT_TRUE(dd->canMoveWhenPrepareJump);

    // The stick is centred first, so this jump is made without a run-up. With the body split, the
    // same three phases must come from the animations ending in _body.
    Joypad().x = 0;
    dd->splitBody = true;
    EXPECT_THAT(JumpOnce(*dd), ElementsAre("DD_jump1_1_body", "DD_jump1_2_body", "DD_jump1_3_body"));
}

TEST_F(Heroes, AHeldJumpButtonNeverLeavesAHeroStuck) {
    Begin();
    for (Hero* hero : std::initializer_list<Hero*>{kyo.Get(), dd.Get()}) {
        // The button is held for 40, 43, 46 and so on up to 88 frames, so that the release falls
        // at different moments of a jump. Two seconds later no flag of the jump may still be set,
        // and he must be able to move.
        for (int frames = 40; frames < 90; frames += 3) {
            for (int i = 0; i < frames; ++i) {
                Joypad().jump = true;
                world.Run();
            }
            Joypad().jump = false;
            world.RunSeconds(2);
            ASSERT_TRUE(hero->isGrounded && !hero->jump && !hero->prepareJump && hero->canMoveWhenPrepareJump)
                << frames;
        }
        // Presses go to the hero under control, so DD must be given control before his turn in the
        // loop.
        Tell("ChangeCharacter");
    }
}

TEST_F(Heroes, ASwitchWaitsForItsAnimationAndIsDroppedAtABadMoment) {
    Begin();
    // Two bad moments are tried: during a jump's preparation, and while the story bars switching.
    // Each time the command ends in one frame, and Kyo is still the current hero afterwards.
    kyo->prepareJump = true;
    EXPECT_EQ(Tell("ChangeCharacter"), 1);
    Story().canChangeCharacter = false;
    EXPECT_EQ(Tell("ChangeCharacter"), 1);
    EXPECT_EQ(Story().CurCharacterID(), kKyo);

    Story().canChangeCharacter = true;
    // A granted switch holds the story for more than ten frames. Kyo then follows DD to the left,
    // from 0 to beyond -8.
    EXPECT_GT(Tell("ChangeCharacter"), 10);
    EXPECT_TRUE(dd->canControl && !kyo->canControl);
    Walk(-1, 4);
    EXPECT_LT(kyo->Position().x, -8);

    // Here a result of 1 does not mean that the switch was dropped: with Kyo's state held there is
    // no wait, yet control passes to him and DD starts to follow.
    kyo->dontChangeState = true;
    EXPECT_EQ(Tell("ChangeCharacter"), 1);
    EXPECT_TRUE(kyo->canControl && dd->startFollow && !kyo->startFollow);
}

TEST_F(Heroes, SwitchingIsBarredUntilEveryWatchedVolumeIsEmpty) {
    // A covers x from 1 to 3 and B from 3 to 5, so Kyo passes straight from one into the other. C,
    // from 7 to 9, watches object 2, so Kyo walking towards it must not bar anything.
    Begin(R"(
- name: Bar
  CantChangeCharacter: {}
  children:
    - {name: A, at: [2, 1], BoxShape: {size: [2, 2, 2], trigger: true}, CantChangeCharacterSubTrigger: {mainTrigger: .., objectID: 1}}
    - {name: B, at: [4, 1], BoxShape: {size: [2, 2, 2], trigger: true}, CantChangeCharacterSubTrigger: {mainTrigger: .., objectID: 1}}
    - {name: C, at: [8, 1], BoxShape: {size: [2, 2, 2], trigger: true}, CantChangeCharacterSubTrigger: {mainTrigger: .., objectID: 2}}
)");
    Walk(1, 1.6f);
    EXPECT_FALSE(Story().canChangeCharacter);
    Walk(1, 1.6f);
    EXPECT_TRUE(Story().canChangeCharacter);
}

TEST_F(Heroes, KyoClimbsOntoDDRidesHimAndHopsOff) {
    Begin();
    // This sets Kyo 1.3 units to the left of DD, who stands at -6, before DD's animation takes him
    // up.
    kyo->Owner().SetX(-7.3f);
    kyo->dontChangeState = true;
    Story().PlayAnimation(kDD, "DD_interactwithkyo");
    ASSERT_TRUE(world.RunUntil([&] { return kyo->isOnHead; }));

    Tell("ChangeCharacter");
    // Kyo's offset from DD is kept as a vector, so comparing it after the ride shows any slip in
    // any direction, up to 0.02.
    const Vec3 seat = kyo->Position() - dd->Position();
    Walk(-1, 2);
    EXPECT_LT(dd->Position().x, -10);
    EXPECT_LT(glm::distance(kyo->Position() - dd->Position(), seat), 0.02f);
    EXPECT_TRUE(kyo->ani->flipX);

    // With control back, Kyo walks off DD's head. The platform there must be switched off along
    // with isOnHead, or an unseen ledge would stay above DD.
    Tell("ChangeCharacter");
    Walk(1, 2);
    EXPECT_LT(kyo->Position().y, 0.01f);
    EXPECT_FALSE(kyo->isOnHead || dd->headPlatform->IsEnabled());
}

TEST_F(Heroes, DDLeapsExactlyOntoHisTarget) {
    Begin("- {use: floor, from: -10, to: -5, y: 2}");
    dd->Owner().SetY(2);
    Tell("{DDJumpToTarget: {target: [-1, 0.2, 0]}}");
    // There is no tolerance, so the leap has to end by placing him on the target itself. Only x
    // and y are compared.
    EXPECT_EQ(Vec2(dd->Position()), Vec2(-1, 0.2f));
    // A target at height 9 is out of reach. The leap reports a fault but still puts him there, so
    // what the story does next finds him in place.
    Tell("{DDJumpToTarget: {target: [3, 9, 0]}}");
    EXPECT_THAT(world.TakeFaults(), ElementsAre(testing::HasSubstr("cannot leap")));
    EXPECT_EQ(Vec2(dd->Position()), Vec2(3, 9));
}

TEST_F(Heroes, DDsLeapIsFlownEvenUpwardAndEndsOnTheFloorWithoutATarget) {
    Begin();
    // The leap must outlast the first jump animation by more than five frames, which shows that he
    // is flown there and not just moved once that animation is over.
    EXPECT_GT(Tell("{DDJumpToTarget: {target: [-4, 0.5, 0]}}"), Tell("{use: play, who: 2, animation: DD_jump1_1}") + 5);
    EXPECT_EQ(Vec2(dd->Position()), Vec2(-4, 0.5f));

    // Without a target the leap has a reach of its own, about two units to the right: from -10 to
    // near -8.
    dd->Owner().SetPosition({-10, 0, 0});
    Tell("DDJumpToTarget");
    EXPECT_NEAR(dd->Position().x, -8, 0.2f);
}

TEST_F(Heroes, ALedgeIsPassedFromBelowLandedOnAndForgottenOnTheFloor) {
    // The using-declaration only opens access to AddLedge. The member still belongs to
    // KyoCharacter, so the pointer to it can be applied to kyo, who is no Climber.
    struct Climber : KyoCharacter {
        using KyoCharacter::AddLedge;
    };
    Begin(R"(
- {name: Shelf, layer: Platform, at: [0, 0.6], BoxShape: {size: [2, 0.2], enabled: false}}
- {use: trigger, id: 40, height: 0.6})");
    // The condition captures this variable by reference, so changing it later changes the answer
    // of the ledge already added.
    bool allowed = false;
    (*kyo.*&Climber::AddLedge)(40, Find("Shelf"), [&] { return allowed; });
    JumpOnce(*kyo);
    EXPECT_LT(kyo->Position().y, 0.01f);

    // Same jump, but now the ledge lets him land. The shelf is 0.2 thick around 0.6, so its top is
    // at 0.7. Walking off it to the floor must disable its shape again, as it was at the start.
    allowed = true;
    JumpOnce(*kyo);
    EXPECT_NEAR(kyo->Position().y, 0.7f, 0.01f);
    Walk(1, 2);
    EXPECT_FALSE(world.Get<Shape>("Shelf").IsEnabled());
}

TEST_F(Heroes, ASplitBodyWalksOnItsOwnTrackUntilItIsJoined) {
    Begin();
    Tell("{SplitBody: {objectID: 1, split: true}}");
    Walk(1, 0.5f);
    // Split, the walk runs on track 1 as the wheels' own animation and the whole-body walk is not
    // shown. Joining must empty track 1, or the wheels would go on over the whole body.
    EXPECT_EQ(kyo->ani->State().Current(1), "KYO_walk1_wheels");
    EXPECT_FALSE(kyo->IsShowing("KYO_walk1"));

    Tell("{SplitBody: {objectID: 1, split: false}}");
    Walk(1, 0.5f);
    EXPECT_TRUE(kyo->ani->State().IsEmpty(1));
    EXPECT_TRUE(kyo->IsShowing("KYO_walk1"));
}

TEST_F(Heroes, TheTwoArePairedOnlyWhenCloseAndUpright) {
    Begin();
    Tell("InterActiveEachOther");
    // Distance no longer stands in the way: the two are 1.4 apart instead of 6. DD's tilt of 1.5
    // must be what prevents the pairing, and lockRotation keeps him from levelling out before the
    // command is read.
    kyo->Owner().SetX(-4.6f);
    dd->lockRotation = true;
    dd->Owner().SetRotation({0, 0, 1.5f});
    Tell("InterActiveEachOther");
    EXPECT_FALSE(kyo->dontChangeState || kyo->curInteractive);

    dd->Owner().SetRotation({0, 0, -0.5f});
    // Both heroes are held once paired, but only the one under control gets the other as his
    // curInteractive; Kyo's stays empty.
    Story().curCharacter = dd;
    Tell("InterActiveEachOther");
    EXPECT_EQ(dd->curInteractive, &kyo->Owner());
    EXPECT_TRUE(kyo->dontChangeState && dd->dontChangeState && !kyo->curInteractive);
}

TEST_F(Heroes, WhatKyoCarriesComesAlongAndIsThrownTheWayHeFaces) {
    Begin(R"(
- name: Screw
  layer: Item
  at: [1, 0.2]
  SphereShape: {radius: 0.2}
  RigidBody: {}
  children: [{name: Reach, SphereShape: {trigger: true}, SceneTrigger: {triggerID: 31, initOpen: true}}]
)");
    Object& screw = *ItemOfTrigger(31);
    // The trigger sits on the screw's child, yet its ID is the one by which the carried item is
    // known. After the throw the ID goes back to 0, which means empty hands.
    kyo->PickUp(screw, {.bone = "left_hand"});
    Walk(-1, 1);
    EXPECT_EQ(kyo->CarriedTriggerID(), 31);
    EXPECT_NEAR(screw.Position().x, kyo->ani->BoneInWorld("left_hand").x, 1e-3);

    const float from = screw.Position().x;
    // Kyo has just walked left, so the screw must fly towards smaller x.
    kyo->Throw(screw, nullptr, 100);
    world.RunSeconds(1);
    EXPECT_LT(screw.Position().x, from - 0.3f);
    EXPECT_EQ(kyo->CarriedTriggerID(), 0);
}

TEST_F(Heroes, AnInteractionNeedsThePressThePlaceAndTheHero) {
    Begin("- {name: Stove, BoxShape: {size: 2, trigger: true}, SceneTrigger: {triggerID: 7, initOpen: true}}");
    const Interaction stove{.fields = {1}, .trigger = 7};
    EXPECT_FALSE(Interacts(stove));
    EXPECT_TRUE(Interacts({.trigger = 7, .needsPress = false}));

    Joypad().Ebutton = true;
    EXPECT_TRUE(Interacts(stove));
    EXPECT_FALSE(Interacts({.trigger = 7, .who = Who::DD}));
    // The press now belongs to prompt 2, which is not among the stove's fields. The interactions
    // below list no fields, so that prompt does not stop them, and only the ground and the open
    // trigger decide.
    Story().interactiveID = 2;
    EXPECT_FALSE(Interacts(stove));
    kyo->isGrounded = false;
    EXPECT_FALSE(Interacts({.trigger = 7}));
    EXPECT_TRUE(Interacts({.trigger = 7, .needsGround = false}));
    Story().SetTriggerByID(7, false);
    EXPECT_FALSE(Interacts({.trigger = 7, .needsGround = false}));
}

TEST_F(Heroes, APromptsPressIsForTheHeroUnderControl) {
    // DD waits by a shelf while Kyo, under control, presses the prompt of something else.
    Begin(
        "- {name: Shelf, at: [-6, 0], BoxShape: {size: 2, trigger: true}, SceneTrigger: {triggerID: 7, initOpen: "
        "true}}");
    // Both heroes may act now, but curCharacter is still Kyo. That difference decides who gets the
    // press once a prompt is named.
    dd->canControl = true;
    Joypad().Ebutton = true;
    EXPECT_TRUE(Interacts({.trigger = 7, .who = Who::DD})) << "E from the pad may be for anyone";
    EXPECT_TRUE(PressedInside(7, {Who::Kyo, Who::DD}));

    // A press on prompt 3 counts for the current hero only, so DD is refused inside his own shelf
    // until the interaction lists 3 among its fields or he becomes current.
    Story().interactiveID = 3;
    EXPECT_FALSE(Interacts({.trigger = 7, .who = Who::DD}));
    EXPECT_FALSE(PressedInside(7, {Who::Kyo, Who::DD}));
    EXPECT_TRUE(Interacts({.fields = {3}, .trigger = 7, .who = Who::DD})) << "its own prompt names the shelf";

    Story().curCharacter = dd;
    EXPECT_TRUE(Interacts({.trigger = 7, .who = Who::DD}));
    EXPECT_TRUE(PressedInside(7, {Who::Kyo, Who::DD}));
}

TEST_F(Heroes, ARobotTooFastForItsToleranceStillArrives) {
    Begin(R"(
- {name: Robot, SkeletonAnimation: {rig: dd}, WalkingListener: {speed: 50, walkState: DD_walk, idleState: DD_stay}}
- {name: Goal, at: [-9.9, 3]}
)");
    auto& robot = world.Get<WalkingListener>("Robot");
    // At speed 50 and sixty frames a second a step is about 0.83, so eleven steps reach 9.17 and
    // twelve 10: no step ends on 9.9. He must be set on the goal all the same, and in x alone,
    // since the goal's height of 3 is ignored.
    robot.StartMove(Find("Goal"));
    ASSERT_TRUE(world.RunUntil([&] { return !robot.CheckMoving(); }));
    EXPECT_EQ(robot.Position(), Vec3(-9.9f, 0, 0));
    EXPECT_EQ(robot.curState, "DD_stay");
}

// Kyo stands at the feet of two ladders at once: the chapter says whether the first listed or the last is his.
TEST_F(Heroes, TheLadderKyoTakesIsTheFirstOrTheLastThatHoldsHim) {
    Begin(R"(
- {name: Points, children: [{name: Ladder0}, {name: Ladder1}]}
- {name: FootA, BoxShape: {size: 2, trigger: true}, SceneTrigger: {triggerID: 20, initOpen: true}}
- {name: FootB, BoxShape: {size: 2, trigger: true}, SceneTrigger: {triggerID: 21, initOpen: true}}
- {name: Top, at: [9, 0], BoxShape: {size: 2, trigger: true}, SceneTrigger: {triggerID: 22, initOpen: true}}
)");
    using enum ClimbLadder::End;
    KyoLadders ladders{.ends = {{20, "Ladder0", Bottom}, {21, "Ladder1", Bottom}, {22, "Ladder1", Top}},
                       .points = "Points/"};
    EXPECT_FALSE(ladders.WantsToClimb(*kyo));
    // WantsToClimb is satisfied by a push either way; the choice looks at direction and place. Kyo
    // is not at the top's trigger, so ChooseTop fails, and at a foot only a push up will do.
    Joypad().y = -1;
    EXPECT_TRUE(ladders.WantsToClimb(*kyo));
    EXPECT_FALSE(ladders.ChooseTop(*kyo));
    EXPECT_FALSE(ladders.ChooseFoot(*kyo)) << "down at a foot";

    Joypad().y = 1;
    EXPECT_TRUE(ladders.ChooseFoot(*kyo));
    EXPECT_EQ(kyo->curInteractive, Find("Points/Ladder0"));
    // Kyo stands in both feet, so the list's order decides: normally the first match is taken,
    // with lastWins the last.
    ladders.lastWins = true;
    EXPECT_TRUE(ladders.ChooseFoot(*kyo));
    EXPECT_EQ(kyo->curInteractive, Find("Points/Ladder1"));

    // climbFrom narrows where a climb may begin. Kyo is not in trigger 22, so the push up no
    // longer counts.
    ladders.climbFrom = {22};
    EXPECT_FALSE(ladders.WantsToClimb(*kyo));
    kyo->canControl = false;
    kyo->climbLadder = true;
    EXPECT_FALSE(ladders.WantsToClimb(*kyo));
}

TEST_F(Ladder, StepsAlternateAndEndOnTheirRungs) {
    Climb("Up");
    EXPECT_TRUE(kyo->IsShowing("KYO_climbUp1_1"));
    Climb("Up");
    EXPECT_TRUE(kyo->IsShowing("KYO_climbUp1_2"));
    EXPECT_EQ(kyo->Position().y, 4);
    // From height 4 the first step down leaves him on rung 1, still climbing; the second reaches
    // rung 0 and takes him off. Three steps up then pass the top rung's height of 6 and end the
    // climb there.
    Climb("Down");
    EXPECT_TRUE(kyo->WhetherClimbLadder());
    Climb("Down");
    EXPECT_FALSE(kyo->WhetherClimbLadder());

    for (int i = 0; i < 3; ++i) Climb("Up");
    EXPECT_FALSE(kyo->WhetherClimbLadder());
    EXPECT_NEAR(kyo->Position().y, 6, 0.1f);
}

TEST_F(Ladder, TheRungStaysWithinTheLadder) {
    EXPECT_EQ(Climb("Down"), 1);
    EXPECT_EQ(Rung(), 0);
    EXPECT_FALSE(kyo->WhetherClimbLadder());

    // Barred from leaving, he stays on the ladder at rung 3. One more step up has no rung to go
    // to, so it ends at once and must not raise the count to 4.
    for (int i = 0; i < 3; ++i) Climb("Up", false);
    EXPECT_EQ(Climb("Up"), 1);
    EXPECT_EQ(Rung(), 3);
    EXPECT_TRUE(kyo->WhetherClimbLadder());
}

TEST_F(Ladder, JumpDownPlaysNothingUntilItIsASlide) {
    Climb("Up");
    Climb("JumpDown");
    EXPECT_TRUE(kyo->IsShowing("KYO_climbUp1_1"));

    Joypad().jump = true;
    Joypad().y = -1;
    // The slide from rung 1 covers two units in two thirds of a second, about 40 frames.
    EXPECT_NEAR(Climb("JumpDown"), 2.0f / 3 * 60, 3);
    EXPECT_EQ(Rung(), 0);
    EXPECT_FALSE(kyo->WhetherClimbLadder());
}

TEST_F(Ladder, ASlideBegunDuringAStepUpEndsTheStep) {
    // The step is built as a behaviour tree of its own, so that the test can press buttons while
    // it is still running.
    world.Build(
        "- {name: Step, BehaviourTree: [{ClimbLadder: {climbType: Up, entrances: {trigger: 20, ladder: Ladder0}}}]}");
    ASSERT_TRUE(world.RunUntil([&] { return kyo->Position().y > 0.1f; }));

    Joypad().jump = true;
    Joypad().y = -1;
    world.Run();
    Joypad().jump = false;
    // Had the step gone on, he would be rising towards rung 1 at height 2. Staying under 0.3 in
    // every frame shows that the slide has taken over.
    for (int frame = 0; frame < 30; ++frame) {
        world.Run();
        ASSERT_LT(kyo->Position().y, 0.3f);
    }
    EXPECT_FALSE(kyo->WhetherClimbLadder());
}

TEST_F(Heroes, TheLintLooksForEverySoundAndTextThatAListenersRowsName) {
    struct Chatty : ReactingListener {
        // KYO_talk is a known sound and must raise no fault. The other two are wrong on purpose
        // and must be reported in the order of the row.
        Chatty() { OnEvent({{"E_hum", SoundHere("KYO_talk"), SoundAttached("KYO_hummm"), Subtitle(1, 987654)}}); }
    };
    Begin();
    Chatty chatty;
    ReportingFaults([&] { chatty.Lint(); });
    EXPECT_THAT(world.TakeFaults(), ElementsAre(testing::HasSubstr("unknown sound \"KYO_hummm\""),
                                                testing::HasSubstr("there is no 987654 among the texts")));
}
