/*
 * Tests the state that SceneController shares across a scene: the language, objects and triggers
 * found by ID, finished tasks, animations and unlocked chapters. Animated objects claim their ID
 * when they are built and give it up when they are destroyed. The language and the unlocked
 * chapters are kept in the preferences, while the tasks and IDs end with the scene.
 */
#include "core/scene_controller.h"

#include "interaction/animation_state_listener.h"
#include "interaction/scene_trigger.h"
#include "platform/host/host.h"
#include "platform/storage/prefs.h"
#include "support/test_world.h"

namespace {

TEST(SceneController, TheLanguageIsTheStoredOneUndecidedForMinusOneAndElseTheSystems) {
    struct Case {
        std::optional<int> stored;
        const char* locale;
        Language expected;
    };
    // A stored 9 is valid and outranks the locale. 10 and -7 are outside 0 to 9 and count as if
    // nothing were stored, so the locale decides, with English for one that is not supported, such
    // as "ro". Only -1 is kept as undecided.
    for (const Case& c : {Case{9, "fr", Language::russian}, Case{{}, "pt_BR", Language::portuguese},
                          Case{{}, "ro", Language::english}, Case{10, "zh_TW", Language::traditionalchinese},
                          Case{-7, "de", Language::german}, Case{-1, "de", kUndecidedLanguage}}) {
        TestWorld world;
        Use<Host>().options.locale = c.locale;
        if (c.stored) Use<Prefs>().SetInt(PrefKey::kLanguage, *c.stored);
        // This must be read first: it is still -1 because nobody has asked for the language, and
        // the call to language() then settles it and stores the result.
        EXPECT_EQ(SceneController::Get().GetLanguageFiled(), -1);
        EXPECT_EQ(SceneController::Get().language(), c.expected) << c.locale;
        EXPECT_EQ(Use<Prefs>().GetInt(PrefKey::kLanguage), static_cast<int>(c.expected));
    }
}

TEST(SceneController, AnIDBelongsToItsFirstHolderForAsLongAsThatLives) {
    TestWorld world;
    SceneController& scene = SceneController::Get();
    world.Build(R"(
- {name: First, SkeletonAnimation: {globalID: 5, rig: kyo}}
- {name: Second, SkeletonAnimation: {globalID: 5, rig: kyo}}
- {name: Nameless, SkeletonAnimation: {rig: kyo}})");
    EXPECT_EQ(scene.GetSkeletonAnimationByID(5)->Owner().Name(), "First");
    // An object without a globalID is not registered, so 0 finds nothing.
    EXPECT_FALSE(scene.GetSkeletonAnimationByID(0));

    Find("First")->Destroy();
    world.Run();
    // Nobody holds 5 at this point, and playing it must do no harm. Second was turned away when it
    // was built and does not move up, which is why Third can take the ID.
    scene.PlayAnimation(5, "KYO_stay1");
    world.Build("- {name: Third, SkeletonAnimation: {globalID: 5, rig: kyo}}");
    EXPECT_EQ(scene.GetSkeletonAnimationByID(5)->Owner().Name(), "Third");
}

TEST(SceneController, ASceneThatEndsWithoutClearingIsForgottenAllTheSame) {
    TestWorld world;
    SceneController& scene = SceneController::Get();
    world.Build("- {use: trigger, id: 7}");
    scene.SetTaskComplete(3);
    scene.interactiveID = 4;
    scene.soundSection = 2;

    World::Get().EndScene();
    EXPECT_FALSE(scene.GetTriggerByID(7));
    EXPECT_FALSE(scene.GetTaskComplete(3));
    EXPECT_TRUE(scene.JudgeInteractiveByID({}));
    // The sound section is the one value set above that outlives the scene.
    EXPECT_EQ(scene.soundSection, 2);
}

TEST(SceneController, PlayingAnAnimationShowsTheObjectAndIsRecordedUntilItIsOver) {
    TestWorld world;
    world.Define("rigs", "bell: {bones: {root: {}}, animations: {ring: {length: 1}}}");
    world.Build("- {name: Bell, SkeletonAnimation: {globalID: 5, rig: bell}, AnimationStateListener: {}}");
    world.Run();
    SceneController& scene = SceneController::Get();
    AnimationStateListener& listener = world.Get<AnimationStateListener>("Bell");

    Find("Bell")->SetActive(false);
    scene.PlayAnimation(5, "ring");
    EXPECT_TRUE(Find("Bell")->IsActive());
    world.RunSeconds(0.7f);
    EXPECT_FALSE(scene.CompleteAnimation(5, "ring"));

    // Neither of these starts it again.
    scene.PlayAnimation(5, "ring", false, false);
    listener.ChangeToState("ring");
    // 0.7 and 0.4 seconds make 1.1, just past the length of 1. If either call above had started
    // the animation again, it would be only 0.4 seconds in and not complete.
    world.RunSeconds(0.4f);
    EXPECT_TRUE(scene.CompleteAnimation(5, "ring"));
    EXPECT_EQ(listener.lastState, "ring");

    // Unlike ChangeToState, this starts the current state anew, so the object is no longer at its
    // default.
    listener.ForceChangeToState(listener.curState);
    EXPECT_FALSE(scene.DefaultAnimation(5));
    // Stopping also wipes the record, so the ring that was complete before no longer counts.
    scene.StopAnimation(5);
    EXPECT_TRUE(scene.DefaultAnimation(5));
    EXPECT_FALSE(scene.CompleteAnimation(5, "ring"));
}

TEST(SceneController, CompletedChaptersAreNeverLockedAgain) {
    TestWorld world;
    // The pairs share one world and build on each other: after 5 is stored, reaching 4 leaves it
    // at 5.
    for (const auto& [reached, stored] : {std::pair{3, 3}, {5, 5}, {4, 5}}) {
        SceneController::Get().UpdateCompleteScene(reached);
        EXPECT_EQ(Use<Prefs>().GetInt(PrefKey::kCompleteScene), stored);
    }
}

}  // namespace
