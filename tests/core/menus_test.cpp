/*
 * Drives the menus, the dialogs and the debug panel by calling their handlers, then checks which
 * scene is asked for, what is shown and what is stored. Most tests build a Menus world from a
 * scene, some stored progress and a store channel. The messages of the host, jumps between scenes
 * and the cursor are tested here too.
 */
#include "core/menus/debug_panel.h"
#include "core/menus/main_ui_controller.h"
#include "core/menus/start_scene.h"
#include "core/platform_async.h"
#include "core/scene_controller.h"
#include "core/scene_splash.h"
#include "interface/common_dialog.h"
#include "interface/end_scene_controller.h"
#include "platform/host/host.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "platform/ui/input.h"
#include "platform/ui/label.h"
#include "platform/ui/tween.h"
#include "support/test_world.h"

using testing::ElementsAre;

namespace {

using Stored = std::map<std::string, int>;

/// The menus before short stand-ins for the chapters.
struct Menus : TestWorld {
    // The preferences and the channel are set before the scene loads, so that its objects find
    // them from their first frame on.
    explicit Menus(const std::string& scene, const Stored& prefs = {}, const std::string& channel = "google")
        : TestWorld({"showcase", "yard", "short_chapters"}) {
        for (const auto& [key, value] : prefs) Use<Prefs>().SetInt(key, value);
        Use<Host>().options.channel = channel;
        Load(scene);
        Run();
    }

    MainUIController& Main() { return Get<MainUIController>("UI Root"); }
    /// The next scene that is asked for.
    std::string Destination() {
        // Only loads after this call count, so it must follow the action closely: a scene already
        // requested by then is missed, and the answer would be "nowhere".
        const int loads = Use<Scenes>().LoadCount();
        return RunUntil([&] { return Use<Scenes>().LoadCount() > loads; }) ? Use<Scenes>().LastRequested() : "nowhere";
    }
};

bool Shows(std::string_view path) {
    return Find(path)->IsActiveInScene();
}

}  // namespace

TEST(PlatformAsync, HandsWellFormedMessagesToTheFirstCallbackOfTheirName) {
    TestWorld world;
    world.Build("- {name: Bridge, PlatformAsync: {}}");
    std::vector<std::string> heard;
    PlatformAsync::RegisterNativeCallback("Ping", [&](const std::string& data) { heard.push_back(data); });
    // A later callback under a taken name is dropped, not queued. It would fail the test if it
    // ran, even for the last ping, which is sent after the name was given up.
    PlatformAsync::RegisterNativeCallback("Ping", [](const std::string&) { ADD_FAILURE(); });

    const char* ping = R"({"method": "Ping", "data": "hello"})";
    // Only the final message has a registered name and a string as data. The others are not JSON
    // objects, lack the data, hold a number instead, or name a method that nobody registered.
    for (const char* message : {"", "[1]", "{", R"({"method": "Ping"})", R"({"method": "Ping", "data": 0})",
                                R"({"method": "Pong", "data": ""})", ping}) {
        Use<Host>().messages.Emit(message);
    }
    PlatformAsync::UnregisterNativeCallback("Ping");
    Use<Host>().messages.Emit(ping);
    EXPECT_THAT(heard, ElementsAre("hello"));
}

TEST(PlatformAsync, OnlyAnIntCodeOfZeroIsASuccess) {
    EXPECT_TRUE(PlatformAsync::Succeeded(R"({"code": 0})"));
    // The code must be a whole number: 0.5 must not be cut down to 0, nor the string "0" be
    // converted.
    for (const char* data : {"", "0", "{}", R"({"code": "0"})", R"({"code": 0.5})", R"({"code": 3})"}) {
        EXPECT_FALSE(PlatformAsync::Succeeded(data)) << data;
    }
}

TEST(PlatformAsync, WithoutAHostEveryAnswerIsEmpty) {
    TestWorld world;
    // An absent host hides its options too, so the debug flag set here reads as false.
    Use<Host>().options = {.debug = true, .absent = true};
    EXPECT_TRUE(PlatformAsync::CheckChinaChannel());
    EXPECT_FALSE(PlatformAsync::CheckDebug());
    EXPECT_EQ(PlatformAsync::GetVersionCode(), 0);
}

TEST(StartScene, LeadsWhereTheProgressBelongs) {
    // Until tripSelected is stored, the trip comes first whatever the SceneID. After that a
    // SceneID of 2 leads to the menu. A SceneID of 1 does so only together with a completed scene,
    // and a completed scene without a SceneID still leads to Scene_00.
    const std::pair<Stored, const char*> cases[] = {
        {{{"SceneID", 2}}, "TripSelectScene"},
        {{{"tripSelected", 1}, {"CompleteScene", 3}}, "Scene_00"},
        {{{"tripSelected", 1}, {"SceneID", 1}}, "Scene_00"},
        {{{"tripSelected", 1}, {"SceneID", 1}, {"CompleteScene", 2}}, "MainScene"},
        {{{"tripSelected", 1}, {"SceneID", 2}}, "MainScene"},
    };
    for (const auto& [prefs, scene] : cases) {
        Menus menus("StartScene", prefs);
        menus.Get<StartScene>("UI Root").EnterGame();
        EXPECT_EQ(menus.Destination(), scene);
    }
}

TEST(StartScene, OnlySomeStoresAskForALoginAndOnlyOnce) {
    const std::pair<const char*, bool> cases[] = {
        {"google", false}, {"taptap", false}, {"huawei1", true}, {"xiaomi", true}, {"vivo_inapp", true}};
    for (const auto& [channel, logsIn] : cases) {
        Menus menus("StartScene", {}, channel);
        // A failing login makes the difference visible: stores that ask for one end at the dialog,
        // while the others go on to the logo video. The second EnterGame must not begin another
        // login.
        Use<Host>().options.failLogin = 1;
        menus.Get<StartScene>("UI Root").EnterGame();
        menus.Get<StartScene>("UI Root").EnterGame();
        menus.Run(2);
        EXPECT_EQ(Shows("CommonDialog"), logsIn) << channel;
        EXPECT_EQ(Shows("LogoVideo"), !logsIn) << channel;
    }
}

TEST(StartScene, ATweenCanStandInForTheSplashVideo) {
    Menus menus("StartScene", {}, "xiaomi");
    menus.Get<StartScene>("UI Root").useVideoSplash = false;
    // After five seconds the tween still holds the logo, and after eight the main page has taken
    // over.
    menus.RunSeconds(5);
    EXPECT_TRUE(Shows("Logo/cn"));
    EXPECT_FALSE(Shows("MainPage"));
    menus.RunSeconds(3);
    EXPECT_TRUE(Shows("MainPage/Authority"));
}

TEST(CommonDialog, ShowsOnlyButtonsWithAnActionAndTakesOneAnswer) {
    Menus menus("StartScene");
    CommonDialog& dialog = menus.Get<CommonDialog>("CommonDialog");
    int confirmed = 0;
    // The empty function leaves the second button without an action, so it stays hidden although
    // it has a caption.
    dialog.init(
        "Ready?", [&] { ++confirmed; }, {}, "Yes", "No");
    dialog.Open();
    EXPECT_TRUE(Shows("Board/Confirm"));
    EXPECT_FALSE(Shows("Board/Cancel"));
    dialog.OnConfirm();
    // The first answer closes the dialog, and a second press must not run the action again.
    dialog.OnConfirm();
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(Shows("CommonDialog"));
}

TEST(MainMenu, ShowsAndContinuesTheStoredChapter) {
    // The background does not simply follow the SceneID: 0 and 2 both show chapter1, and scene 3
    // shows chapter2 at save point 7 but chapter3 at 8.
    const std::tuple<int, int, const char*, const char*> cases[] = {
        {0, 0, "chapter1", "Scene_00"},  {2, 5, "chapter1", "Scene_02"}, {3, 7, "chapter2", "Scene_03"},
        {3, 8, "chapter3", "Scene_03"},  {4, 9, "chapter4", "Scene_04"}, {7, 0, "chapter7", "Scene_07"},
        {10, 0, "chapter10", "Scene_10"}};
    for (const auto& [sceneID, savePoint, background, scene] : cases) {
        Menus menus("MainScene", {{"SceneID", sceneID}, {"SavePoint", savePoint}});
        // Before the background has loaded, which must not call the departure off.
        menus.Main().ContinueGame();
        // The departure is already decided, so this call must neither change the destination nor
        // reset the save point.
        menus.Main().NewGame();
        menus.Run(5);
        const Ref<Object> viewpoint = Find("Background")->Child(background)->Child("Viewpoint");
        EXPECT_EQ(viewpoint->Position(), Find("Main Camera")->Position()) << background;
        EXPECT_EQ(viewpoint->Rotation(), Find("Main Camera")->Rotation()) << background;
        EXPECT_EQ(menus.Destination(), scene);
        EXPECT_EQ(Use<Prefs>().GetInt("SavePoint"), savePoint);
    }
}

TEST(MainMenu, ComesBackUnlockedFromAChapterThatIsUnknown) {
    for (const int unknown : {5, 11, -1}) {
        Menus menus("MainScene", {{"SceneID", unknown}, {"SavePoint", 2}, {"Language", 5}});
        // All preferences are compared as text, to show that neither refused call below stores
        // anything.
        const std::string stored = Use<Prefs>().All().Text();
        menus.Main().ContinueGame();
        menus.RunSeconds(2);
        menus.Main().SelectChapter(11, menus.Main().newGame);
        menus.RunSeconds(2);
        EXPECT_EQ(SceneSplash::Get()->splashValue, 1);
        EXPECT_EQ(Use<Prefs>().All().Text(), stored);
        // The refusals must not leave the menu locked, so a new game can still begin.
        menus.Main().NewGame();
        EXPECT_EQ(menus.Destination(), "Scene_00");
    }
}

TEST(MainMenu, ListsTheUnlockedChaptersInACentredColumn) {
    const auto heights = [](int unlocked) {
        Menus menus("MainScene", {{"CompleteScene", unlocked}});
        menus.Main().Chapter();
        std::vector<float> shown;
        for (const Ref<Object>& entry : menus.Main().chapterList) {
            if (entry->IsActiveInScene()) shown.push_back(entry->LocalPosition().y);
        }
        return shown;
    };
    // Entries stand 160 apart around -10, so the first of three is at -10 + 160 = 150. The count
    // is held between 1 and 10: -4 still lists one, and 99 lists as many as 10.
    EXPECT_THAT(heights(3), ElementsAre(150, -10, -170));
    EXPECT_THAT(heights(-4), ElementsAre(-10));
    EXPECT_EQ(heights(99), heights(10));
}

TEST(JumpToScene, LeadsOnToTheNamedSceneOrToAMenuThatExplains) {
    Menus menus("EndScene");
    // Scene_04 cannot be reached here, and the jump ends in the main menu. It has to come last, as
    // the check after the loop looks at the menu it leaves behind.
    for (const auto& [named, reached] : {std::pair{"Scene_03", "Scene_03"}, {"Scene_04", "MainScene"}}) {
        SceneController::Get().jumpToSceneName = named;
        menus.Load("JumpToScene");
        menus.Run(3);
        EXPECT_EQ(Use<Scenes>().Current(), reached);
    }
    EXPECT_TRUE(Shows("ComingSoon"));
}

TEST(EndScene, OpensOnlyWebAddresses) {
    Menus menus("EndScene");
    auto& ending = menus.Get<EndSceneController>("UI Root");
    ending.site.address = "https://example.org/cogmates";
    // This is not a web address, so it causes the one fault and leaves the site's address as the
    // latest notice.
    ending.weibo.address = "file:///etc/passwd";
    ending.OpenSite();
    ending.Weibo();
    EXPECT_EQ(Use<Host>().LatestNotice(), ending.site.address);
    EXPECT_EQ(menus.TakeFaults().size(), 1u);
}

TEST(DebugPanel, IsHiddenFromPlayersAndIgnoresAMalformedSection) {
    Menus menus("EndScene");
    EXPECT_FALSE(Find("DebugButton(Clone)"));
    // These titles have too few parts, an empty part or a letter among the numbers. The hyphen at
    // the start of the last one is no minus sign, but makes its first part empty.
    for (const char* title : {"", "6-3", "6-3-", "a-3-8", "-6-3-8"}) {
        menus.Get<DebugPanel>("DebugPanel").SelecSection(title);
        menus.RunSeconds(2);
        EXPECT_EQ(SceneSplash::Get()->splashValue, 1) << title;
        EXPECT_FALSE(Use<Prefs>().Has("SceneID")) << title;
    }
}

TEST(DebugPanel, CountsTheFramesOfASecondOfGameTime) {
    Menus menus("EndScene");
    Find("DebugPanel")->SetActive(true);
    auto& panel = menus.Get<DebugPanel>("DebugPanel");
    for (const auto& [speed, frames] : {std::pair{&DebugPanel::Quick, 12}, {&DebugPanel::Slow, 300}}) {
        (panel.*speed)();
        // Runs two game seconds and a frame, 25 frames when quick and 601 when slow, so that one
        // whole second is counted at the new speed.
        menus.Run(frames * 2 + 1);
        EXPECT_EQ(panel.mFPSLabel->text, fmt::format("FPS:{}", frames));
    }
    panel.Normal();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(AppleTVController, StopsAtTheEdge) {
    TestWorld world;
    world.Build("- {use: canvas, children: [{name: Cursor, AppleTVController: 600}]}");
    // The key is never released, so the cursor goes on pushing after it has reached the edge.
    Use<Input>().FeedKey(Key::Right, true);
    world.RunSeconds(3);
    EXPECT_EQ(Find("Cursor")->LocalPosition(), Vec3(950, 0, 0));
    // The screen position is offset by 960 from the local one: 950 + 960 = 1910.
    EXPECT_NEAR(AppleTVController::Instance->screenPos.x, 1910, 0.5);
}
