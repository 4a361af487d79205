/*
 * Plays moments of the prologue and of the opening that follows it, and checks the heroes, the
 * story's conditions and the stored progress. Prologue tests call Begin first, which sets the
 * stage with both heroes and whatever the test adds. They then act through taps, story nodes or
 * animations, and wait for the outcome. The opening needs no stage: its test builds a fresh world
 * for each starting progress and lets a clip's events drive the controller.
 */
#include "chapters/stage.h"
#include "heroes/ios_move_controller.h"
#include "platform/render/particles.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"

namespace {

class Prologue : public Stage {
protected:
    // Call this once, before anything that uses kyo or dd. The rigs come first because the stage
    // refers to door_dd. The extra text is joined to the stage's own list, so it has to be list
    // items at the same indentation.
    void Begin(const std::string& more = "") {
        world.Define("rigs", R"(
door_dd: {extends: dd, animations: {shove: {events: {0.5: DD_opendoor}}}}
test_tube: {animations: {CLEANER_stay02: {}, CLEANER_standup3: {}}}
test_weed: {animations: {calm: {}, sway: {}, thrash: {}}}
)");
        SetUpStage(R"(
- {use: kyo, at: [0, 0, -1.42], class: KYO_Character00, listener: KYO_AnimationStateListener00}
- {use: dd, at: [-9, 0, -1.3], rig: door_dd, class: DD_Character00, listener: DD_AnimationStateListener00, together: false}
)" + more);
    }

    /// Whether the prologue's question gets a yes just now.
    bool Asks(const std::string& condition) {
        // A behaviour tree reaches its second node only if the condition holds, so the object it
        // activates carries the answer. The number keeps the names apart; otherwise Find could
        // return the object of an earlier question.
        const std::string yes = fmt::format("Yes{}", ++m_Questions);
        world.Build(
            fmt::format("- {{name: {0}, active: false}}\n"
                        "- {{name: Ask{0}, BehaviourTree: [{{Scene00Condition: {1}}}, {{activate: {0}}}]}}",
                        yes, condition));
        world.Run();
        return Find(yes)->IsActive();
    }

private:
    int m_Questions = 0;
};

}  // namespace

TEST_F(Prologue, KyoMayWalkAgainAfterShyingFromADrop) {
    Begin("- {use: wall, at: [0.905, 0], tooHigh: true}");
    IOSMoveController& taps = *IOSMoveController::Get();
    taps.SetTarget({5, 0, 0}, false, {});
    ASSERT_TRUE(world.RunUntil([&] { return kyo->IsShowing("KYO_toohighwontjump"); }));
    // Two locks have to open again: the taps must accept a move, and Kyo must be free to change
    // state. The target at 5 lies beyond the wall, so he cannot simply arrive.
    EXPECT_TRUE(world.RunUntil([&] { return taps.WhetherMove() && !kyo->dontChangeState; }));
}

TEST_F(Prologue, EachUseWantsItsOwnHeroPlaceAndPrompt) {
    Begin(R"(
- {use: trigger, id: 7, at: [0, 0], width: 2}
- {use: trigger, id: 5, at: [0, 0], width: 2}
- {use: trigger, id: 4, at: [-9, 0], width: 2}
)");
    dd->canControl = true;
    struct Case {
        const char* condition;
        int pressedField;
        bool yes;
    };
    // The place decides as well as the field: DDOpenDoor fails with the same field 6 that serves
    // Kyo, as DD stands at −9, where only trigger 4 is. The button is pressed anew for each case,
    // so none depends on what the last one left of it.
    for (const auto& [condition, pressedField, yes] : {
             Case{"KYOInteractWithStove", -1, true},
             Case{"KYOInteractWithStove", 1, true},
             Case{"KYOInteractWithStove", 6, false},
             Case{"KYOOpenDoor", 6, true},
             Case{"DDOpenDoor", 6, false},
             Case{"KYOInteractWithTube", 2, false},
             Case{"DDInteractWithTube", 4, true},
             Case{"DDInteractWithTube", 5, true},
             Case{"DDInteractWithTube", 3, false},
         }) {
        Joypad().Ebutton = true;
        Story().interactiveID = pressedField;
        EXPECT_EQ(Asks(condition), yes) << condition << " with field " << pressedField;
    }
    // Both questions below had a yes in the table. Here the first lacks only DD's control, and the
    // second only the button, so each of these is shown to be needed by itself.
    Joypad().Ebutton = true;
    Story().interactiveID = 4;
    dd->canControl = false;
    EXPECT_FALSE(Asks("DDInteractWithTube"));
    Joypad().Ebutton = false;
    Story().interactiveID = -1;
    EXPECT_FALSE(Asks("KYOInteractWithStove"));
}

TEST_F(Prologue, KyoHasReachedDDAnywhereToHisLeft) {
    Begin();
    // The distance is signed, not absolute. With Kyo at 0, DD may be 40 to the right, but no more
    // than about 6 to the left.
    for (const auto& [ddX, yes] : {std::pair(40.0f, true), std::pair(-5.9f, true), std::pair(-6.1f, false)}) {
        dd->Owner().SetPosition({ddX, 0, -1.3f});
        EXPECT_EQ(Asks("KYODiaglogue9"), yes) << "DD at " << ddX;
    }
}

TEST_F(Prologue, TheLanguageQuestionIsAnsweredYesOnceALanguageIsSettled) {
    Begin();
    EXPECT_TRUE(Asks("NeedChooseLanguage"));
}

TEST_F(Prologue, DDStandingNearKyoUnlocksTheSwitchOnce) {
    Begin();
    Tell("{call: DD.SetTarget, with: [KYO]}");
    world.Run();
    EXPECT_FALSE(Story().canChangeCharacter);
    ASSERT_TRUE(world.RunUntil([] { return Story().canChangeCharacter; }));
    EXPECT_EQ(dd->velocity.x, 0);

    Tell("ChangeCharacter00");
    EXPECT_TRUE(dd->canControl);
    // DD is still near Kyo, so an unlock that was checked every frame would set the flag again
    // within these 10 frames.
    Story().canChangeCharacter = false;
    world.Run(10);
    EXPECT_FALSE(Story().canChangeCharacter);
}

TEST_F(Prologue, KyoKeepsTheDepthOfDDsHeadUntilHeIsClearOfHim) {
    Begin();
    // Kyo is dropped from a height of 5 onto DD. His depth becomes −1.29, which is 0.01 from DD's
    // −1.3, and stays so after he has slid down beside him. Only the second walk takes him far
    // enough for his own −1.42 to return.
    kyo->Owner().SetPosition({-9, 5, -1.42f});
    ASSERT_TRUE(world.RunUntil([&] { return kyo->isOnHead; }));
    EXPECT_EQ(kyo->Position().z, -1.29f);
    Walk(1, 0.55f);
    world.RunSeconds(1);
    EXPECT_LT(kyo->Position().y, 0.01f);
    EXPECT_EQ(kyo->Position().z, -1.29f);
    Walk(1, 1);
    EXPECT_EQ(kyo->Position().z, -1.42f);
}

TEST_F(Prologue, AnEarlierGustsStopCutsALaterOneShort) {
    Begin(R"(
- {name: WindZone, WindZone: {}}
- {name: Tube, SkeletonAnimation: {globalID: 3, rig: test_tube}, Tube_AnimationStateListener: {}}
- {name: Blown, windcomes: {}, children: [{name: Dirt_land, ParticleSystem: {rate: 5, startSpeed: 4}}]}
- {name: Still, nowind: {}, children: [{name: Motes, ParticleSystem: {rate: 5}}]}
- name: Weed
  SkeletonAnimation: {globalID: 4, rig: test_weed}
  windscale: {objectID: 4, playAnimations: sway, playAnimationb: thrash, stopAnimation: calm, playLoop: true}
)");
    const auto& dust = world.Get<ParticleSystem>("Dirt_land");
    // Motes stand for what the wind switches off, so they are expected in the opposite state to
    // the dust.
    const auto expect = [&](bool blowing, float speed, const char* weed) {
        EXPECT_EQ(dust.IsPlaying(), blowing);
        EXPECT_EQ(world.Get<WindZone>("WindZone").windMain, blowing ? 5 : 0);
        EXPECT_EQ(dust.startSpeed, speed);
        EXPECT_EQ(Find("Motes")->IsActive(), !blowing);
        EXPECT_EQ(Story().GetSkeletonAnimationByID(4)->State().Current(0), weed);
    };
    Story().PlayAnimation(3, "CLEANER_stay02");
    world.RunSeconds(3);
    expect(true, 2, "sway");
    Story().PlayAnimation(3, "CLEANER_standup3");
    // The first gust's stop falls 5 seconds after its start. The second gust began at 3, so it
    // still blows at 4.9 and is over at 5.1, after barely 2 seconds of its own. The dust keeps the
    // stronger speed of 4 even when it has stopped.
    world.RunSeconds(1.9f);
    expect(true, 4, "thrash");
    world.RunSeconds(0.2f);
    expect(false, 4, "calm");
}

TEST_F(Prologue, TheDoorLeadsToTheOpening) {
    Begin(
        "- {name: Scene_00, children: [{name: InDoor, children: [{name: Light, children: [{name: lights 3, active: "
        "false}]}]}]}");
    // The rig's shove carries an event halfway through, so playing the animation is enough to open
    // the door.
    Story().PlayAnimation(kDD, "shove");
    ASSERT_TRUE(world.RunUntil([] { return Find("lights 3")->IsActive(); }));
    EXPECT_TRUE(world.RunUntil([] { return Use<Scenes>().LastRequested() == "Opening"; }));
    EXPECT_FALSE(Use<Prefs>().Has(PrefKey::kSceneID));
}

TEST(Opening, SlidesTheHeroesAndStoresTheNextChapterWithoutLockingAny) {
    // The stored progress may only grow: 0 becomes 1, while 3 stays 3. The values are set before
    // the scene is built, so the controller finds them there.
    for (const auto& [before, after] : {std::pair(0, 1), std::pair(3, 3)}) {
        TestWorld world;
        Use<Prefs>().SetInt(PrefKey::kCompleteScene, before);
        Use<Prefs>().SetInt(PrefKey::kSavePoint, 4);
        world.Define("rigs", "sliders: {animations: {KYO_inthesand_stay: {}, DD_stayBACK: {}}}");
        world.Define("clips",
                     "cues: {length: 4, events: {1: Cues.MovePerson, 2.5: Cues.StopMovedd, 3: Cues.StopMoveKyo, 4: "
                     "Cues.Splash}}");
        world.Build(R"(
- {name: Main Camera, Camera: {}, SceneSplash: {blackMask: Mask}, ClipPlayer: cues}
- {name: Mask, SpriteWidget: {}}
- {name: Cues, OpeningController: {}}
- {name: Kyo, SkeletonAnimation: {globalID: 1, rig: sliders}}
- {name: DD, SkeletonAnimation: {globalID: 2, rig: sliders}}
)");
        // At 3.5 seconds both slides are over and the splash at 4 has not begun. Both start at 1;
        // DD stops at 2.5 and Kyo at 3, so they slide for 1.5 and 2 seconds.
        world.RunSeconds(3.5f);
        EXPECT_NEAR(Find("Kyo")->Position().x, 2.182f, 0.02f);
        EXPECT_NEAR(Find("DD")->Position().x, 0.565f, 0.02f);

        ASSERT_TRUE(world.RunUntil([] { return Use<Scenes>().LastRequested() == "Scene_02"; }));
        const Prefs saved;
        // The save point belonged to the chapter just left, so the 4 must not carry over into the
        // next one.
        EXPECT_EQ(saved.GetInt(PrefKey::kSavePoint), 0);
        EXPECT_EQ(saved.GetInt(PrefKey::kSceneID), 2);
        EXPECT_EQ(saved.GetInt(PrefKey::kCompleteScene), after);
    }
}
