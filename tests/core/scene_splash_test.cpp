/*
 * Tests the black fade between scenes by reading how opaque its mask is. The start modes end clear
 * and the end modes end black. Only one fade is under way at a time, and the nodes of a behaviour
 * tree can wait for it.
 */
#include "core/scene_splash.h"

#include "interface/ui_controller.h"
#include "platform/ui/sprite_widget.h"
#include "support/test_world.h"

namespace {

using FadeMode = SceneSplash::FadeMode;

class Fade : public testing::Test, public TestWorld {
protected:
    using TestWorld::Run;

    Fade() { Build("[{use: hud}, {use: camera}]"); }

    float Blackness() {
        // A mask that is not running counts as clear, whatever its alpha.
        const SpriteWidget& mask = *SceneSplash::Get()->blackMask;
        return mask.IsRunning() ? mask.Alpha() : 0;
    }
};

TEST_F(Fade, ASceneComesUpFromBlackAndGoesBackToItEvenInAPause) {
    Run();
    EXPECT_GT(Blackness(), 0.99f);
    RunSeconds(2);
    EXPECT_EQ(Blackness(), 0);
    EXPECT_FALSE(SceneSplash::Get()->IsEnabled());

    int replaced = 0, calls = 0;
    // Game time stands still from here on, so the fade has to run on real time.
    Time::SetScale(0);
    // The next call replaces this fade before it ends, and its callback is dropped with it.
    SceneSplash::Get()->StartSplash(FadeMode::SceneEnd2, false, [&] { ++replaced; });
    SceneSplash::Get()->StartSplash(FadeMode::SceneEnd, false, [&] { ++calls; });
    RunSeconds(3);
    EXPECT_EQ(Blackness(), 1);
    EXPECT_EQ(std::pair(replaced, calls), std::pair(0, 1));
}

TEST_F(Fade, OneThatIsStartedFromAnothersCallbackIsPlayed) {
    // The new fade begins while the old one is finishing, so the old one must not reset anything
    // after its callback.
    SceneSplash::Get()->StartSplash(FadeMode::SceneStart2, false,
                                    [] { SceneSplash::Get()->StartSplash(FadeMode::SceneEnd2); });
    RunSeconds(2);
    EXPECT_EQ(Blackness(), 1);
}

TEST_F(Fade, TheStoryWaitsForItAndCanOfferARetryInTheDark) {
    Build(R"(
- name: Story
  BehaviourTree: [{SplashAction: {mode: SceneEnd2, showRetry: true}}, {SplashAction: SceneStart2}])");
    ASSERT_TRUE(RunUntil([] { return UIController::Instance->retry->IsActive(); }));
    // The retry button appears only in full black. Nobody presses it, and the tree still goes on
    // to the next fade.
    EXPECT_EQ(Blackness(), 1);
    RunSeconds(1);
    EXPECT_EQ(Blackness(), 0);
}

}  // namespace
