/*
 * Checks the corner menu, its pages, the timed hints and the saving of screenshots. Tests tap
 * buttons by path and run the world long enough for the menu to unfold or a page to appear, then
 * look at which objects are active and whether the time scale is zero. Cut scenes are imitated by
 * switching the interface mask on and off. The last two tests leave the menu out and check file
 * naming and logo stamping directly.
 */
#include <filesystem>

#include "core/game_controller.h"
#include "interface/hud_world.h"
#include "interface/screenshot.h"
#include "interface/ui_controller.h"
#include "interface/ui_setting_controller.h"
#include "platform/render/camera.h"
#include "platform/render/image.h"
#include "platform/render/screen.h"
#include "platform/storage/files.h"
#include "platform/ui/sprite_widget.h"
#include "platform/ui/tween.h"

namespace {

class GameMenu : public HudWorld {
protected:
    // The first three have entries in the table below, due after 1, 2 and 3 seconds; the fourth
    // has none, for the test of unknown hints.
    static constexpr int kFirst = 9911, kSecond = 9912, kThird = 9913, kUnknown = 9914;

    GameMenu() {
        world.Define("templates", "First: {}\nThird: {}");
        world.Define("hints", R"(
9911: {duration: 1, path: First}
9912: {duration: 2, path: First}
9913: {duration: 3, path: Third})");
    }

    static UI_SettingController& Menu() { return *UI_SettingController::Get(); }
    static bool Shows(std::string_view path) { return Find(path)->IsActiveInScene(); }
    static bool Paused() { return Time::Scale() == 0; }
    float SecondsUntilHint() {
        return SecondsUntil([] { return Shows("HintButton"); });
    }

    // Opens the menu if it is folded, then waits out the unfolding, during which taps are ignored.
    // The second wait gives the chosen page time to appear.
    void Choose(std::string_view button) {
        if (Shows("OpenMenu")) Tap("OpenMenu");
        world.RunSeconds(1.1f);
        Tap(button);
        world.RunSeconds(0.6f);
    }
    void CutScene() {
        UIController::Instance->SetMask(true);
        world.RunSeconds(1);
        UIController::Instance->SetMask(false);
    }
    static std::string Notice() { return Use<Host>().LatestNotice(); }
    static std::string Text(int id) { return GameController::Get().GetContentByID(id); }
};

}  // namespace

TEST_F(GameMenu, TakesNoTapsWhileUnfoldingAndShowsOnePageAtATime) {
    Tap("OpenMenu");
    world.RunSeconds(0.9f);
    Tap("Detail/Return");
    EXPECT_FALSE(Paused());

    Choose("Detail/Language");
    // Called directly, as if a second page were requested while the language page is open; the
    // request must be dropped.
    Menu().showReturnMainScene();
    EXPECT_TRUE(Paused());
    EXPECT_FALSE(Shows("ReturnPage"));

    Tap("french");
    EXPECT_FALSE(Paused());
    world.RunSeconds(1.6f);
    EXPECT_FALSE(Shows("Corner/Detail"));
    EXPECT_TRUE(Shows("OpenMenu"));
}

TEST_F(GameMenu, ACancelThatIsInterruptedNeverPausesTheGameForGood) {
    Choose("Detail/Return");
    Tap("ReturnPage/Board/Cancel");
    // This tap lands while the cancelled page is still closing. It must not bring back a pause
    // that no page is left to end.
    Tap("Detail/Return");
    EXPECT_FALSE(Paused());

    CutScene();
    Choose("Detail/Quit");
    ASSERT_TRUE(Paused());
    Tap("QuitPage/Board/Cancel");
    EXPECT_FALSE(Paused());
}

TEST_F(GameMenu, ACutSceneEndsItsPause) {
    for (const auto& [button, page] : {std::pair{"Detail/Return", "ReturnPage"}, {"Detail/ScreenShot", "Preview"}}) {
        Choose(button);
        ASSERT_TRUE(Shows(page));
        CutScene();
        EXPECT_FALSE(Paused());
        EXPECT_FALSE(Shows(page));
    }
}

TEST_F(GameMenu, OffersEachUnsolvedHintAfterItsTime) {
    Story("{StartHint: [9911, 9912, 9913]}");
    world.RunSeconds(0.5f);
    // Starting a hint that is already running must not restart its clock. The second spent in the
    // cut scene does not count either, so 0.5 s of the first hint's 1 s remain.
    Menu().StartHint({kFirst});
    CutScene();
    EXPECT_NEAR(SecondsUntilHint(), 0.5f, 0.05f);

    Story("{CompleteHint: 9912}");
    EXPECT_TRUE(Shows("HintButton"));
    Menu().ShowHint();
    // Completing the first hint starts the clock of the next unsolved one. The second is already
    // solved, so the third is due after 3 s: the 0.5 s run here and the 2.5 s measured.
    Menu().CompleteHint(kFirst);
    world.RunSeconds(0.5f);
    EXPECT_NEAR(SecondsUntilHint(), 2.5f, 0.05f);
    Menu().ShowHint();
    EXPECT_TRUE(Shows("Picture/Third(Clone)"));
    EXPECT_FALSE(Find("Picture/First(Clone)"));
}

TEST_F(GameMenu, TheLastHintEndsItsListEvenInACutScene) {
    Menu().StartHint({kFirst, kSecond});
    SecondsUntilHint();
    UIController::Instance->SetMask(true);
    // Solving the last hint drops the whole list, although the first is unsolved. The 4 s watched
    // below exceed both durations, so a surviving hint would show up.
    Menu().CompleteHint(kSecond);
    UIController::Instance->SetMask(false);
    EXPECT_FALSE(Shows("HintButton"));
    EXPECT_FALSE(world.RunUntil([] { return Shows("HintButton"); }, 4));
}

TEST_F(GameMenu, IgnoresEmptyListsAndUnknownHints) {
    Menu().StartHint({kThird});
    Menu().StartHint({});
    Menu().StartHint({kUnknown});
    Menu().CompleteHint(kUnknown);
    EXPECT_NEAR(SecondsUntilHint(), 3, 0.05f);
}

TEST_F(GameMenu, SavesTheWorldWithTheLogoAndNoInterface) {
    Screen::Resize({960, 540});
    world.Run();
    const std::string gallery = Use<Host>().MapPath("/sdcard/DCIM/Screenshots");
    Choose("Detail/ScreenShot");
    Tap("Save");
    world.Run(2);
    EXPECT_EQ(Notice(), Text(46));

    // Takes the first entry of the folder, which relies on the screenshot being the one file
    // there.
    const Image saved = Image::Load(std::filesystem::directory_iterator(gallery)->path()).value();
    const Image plain = Camera::Main()->RenderToImage();
    Image expected = plain;
    Sign(expected, *world.Get<TextureWidget>("ScreenShotPage/Texture").Pixels());
    EXPECT_TRUE(std::ranges::equal(saved.Pixels(), expected.Pixels()));
    // Without this check, a logo that changed no pixel would also pass the comparison above.
    EXPECT_FALSE(std::ranges::equal(saved.Pixels(), plain.Pixels()));
}

TEST_F(GameMenu, SaysSoWhenAScreenshotIsNotSavedOrShared) {
    Screen::Resize({320, 180});
    world.Run();
    Choose("Detail/ScreenShot");
    const auto expectFailure = [&](std::string_view button) {
        // Blanks the last notice, so that a message from an earlier failure cannot satisfy this
        // one.
        Use<Host>().Call("showToast", "");
        Tap(button);
        world.RunSeconds(0.6f);
        EXPECT_EQ(Notice(), Text(47)) << button;
    };
    Use<Host>().options.refuseStorage = true;
    expectFailure("Save");

    // A file where the folder belongs, and a folder where the file does.
    Use<Host>().options.refuseStorage = false;
    ASSERT_TRUE(ReplaceFile(Use<Host>().MapPath("/sdcard"), ""));
    ASSERT_TRUE(ReplaceFile(Use<Host>().MapPath("/Screenshot.png/inside"), ""));
    expectFailure("Save");
    expectFailure("Share");

    Tap("ScreenShotPage/Cancel");
    // Unlike cancelling the return or quit page, leaving this one keeps the game paused until the
    // page has gone.
    EXPECT_TRUE(Paused());
    world.RunSeconds(0.6f);
    EXPECT_FALSE(Paused());
}

TEST(Screenshot, ATakenNameGetsASuffix) {
    const TestWorld world;
    const std::string folder = Use<Host>().DataFolder();
    const std::string first = NewScreenShotPath(folder, {1, 11, 3, 7});
    EXPECT_EQ(first, folder + "/ScreenShot11137.png");
    ASSERT_TRUE(ReplaceFile(first, ""));
    // The numbers are joined without padding, so 11, 1, 3, 7 and 1, 11, 3, 7 both give 11137. The
    // existing file forces the suffix.
    EXPECT_EQ(NewScreenShotPath(folder, {11, 1, 3, 7}), folder + "/ScreenShot11137-2.png");
}

TEST(Screenshot, TakesTheLogosSolidPixelsInItsLowerRightCorner) {
    constexpr Pixel kSky{0, 0, 255, 255}, kRed{255, 0, 0, 255};
    Image logo(200, 80, {255, 0, 0, 204});
    // An alpha of 204 is the lowest seen to count as solid; this one pixel at 203 has to be left
    // out.
    logo.Set(1, 79, {255, 0, 0, 203});

    Image shot(1920, 1080, kSky);
    Sign(shot, logo);
    const int bottomRow = 1079 - 43;
    // The logo covers columns 1681 to 1880 and rows 957 to 1036. Its pixel (1, 79) therefore falls
    // on column 1682 of the bottom row, where the sky stays. Solid pixels arrive fully opaque, not
    // blended.
    EXPECT_EQ(shot.At(1681, bottomRow), kRed);
    EXPECT_EQ(shot.At(1682, bottomRow), kSky);
    EXPECT_EQ(std::ranges::count(shot.Pixels(), kRed), 200 * 80 - 1);
    EXPECT_EQ(shot.At(1880, bottomRow - 79), kRed);

    Image tiny(50, 25, kSky);
    Sign(tiny, logo);
    // A logo larger than the picture is cropped, not shrunk, leaving one column and one row of
    // sky. The faint pixel lies in the cropped part.
    EXPECT_EQ(std::ranges::count(tiny.Pixels(), kRed), 49 * 24);
}
