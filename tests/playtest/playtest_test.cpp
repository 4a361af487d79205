/*
 * Runs the playtest command inside the test process, on a small scene written to a temporary
 * folder, and checks the exit status and the printed text. `Route` writes a route file and hands
 * over to `Run`, which adds the content folders, calls `RunPlaytest` and leaves what it printed in
 * `output` for the checks that follow. The tests expect status 0 for a run that went well, 1 for
 * one that found a failure in the game or its content, and 2 for a mistake in the command or the
 * route. Mistakes in a route land in `output`, those in the command line on stderr.
 */
#include "playtest/playtest.h"

#include <filesystem>
#include <sstream>

#include "app/source_folder.h"
#include "platform/ui/input.h"
#include "playtest/steps.h"
#include "support/test_world.h"

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

namespace {

// Only Switch lights Lamp. Off, Faded, Far and Under each fail to be tappable for a different
// reason: inactive, a tint with zero alpha, x = 4000, and Lid lying over it at depth 1. Lamp's
// tree draws random numbers, so that the state comes to depend on the seed.
constexpr const char* kRoom = R"(
- name: UI Root
  layer: UI
  Canvas:
  children:
    - {name: Switch, at: [-400, 0], Widget: {size: 100}, ClickArea: {onClick: {call: Lamp.SetActive, with: [true]}}}
    - {name: Off, active: false, Widget: {size: 100}, ClickArea: }
    - {name: Faded, Widget: {size: 100, tint: "#ffffff00"}, ClickArea: }
    - {name: Far, at: [4000, 0], Widget: {size: 100}, ClickArea: }
    - {name: Under, at: [400, 0], Widget: {size: 100}, ClickArea: }
    - {name: Lid, at: [400, 0], Widget: {size: 200, depth: 1}, ClickArea: }
- name: Lamp
  active: false
  BehaviourTree:
    - repeat: [{RandomExecute: 0.1}, {deactivate: Moth}, {wait: 0.1}, {activate: Moth}]
  children: [{name: Moth, PositionTween: {to: [9, 9, 0], duration: 60}}]
)";

// Each test gets its own folder. `contentDirs` may be changed between runs, since `Run` reads it
// afresh; `output` holds the last run only.
struct Playtest : testing::Test {
    TemporaryFolder folder;
    std::vector<std::string> contentDirs{folder.Path() + "/content"};
    std::string output;

    Playtest() {
        folder.Write("content/scenes.yaml", "scenes: {Room: room/scene.yaml}");
        folder.Write("content/room/scene.yaml", kRoom);
    }

    int Run(std::vector<std::string> words) {
        // All words have to be in place before `argv` is filled: it borrows their characters, and
        // a later insert could move the strings.
        for (const std::string& dir : contentDirs) words.insert(words.end(), {"--content", dir});
        std::vector<const char*> argv{"playtest"};
        for (const std::string& word : words) argv.push_back(word.c_str());
        std::ostringstream out;
        const int status = RunPlaytest(std::ssize(argv), argv.data(), out);
        output = out.str();
        return status;
    }

    int Route(const std::string& steps, const std::string& seed = "1") {
        folder.Write("route.yaml", "steps: " + steps);
        return Run({"route", folder.Path() + "/route.yaml", "--seed", seed});
    }

    // Takes everything from the hash to the end of the output. Without a hash `substr` throws,
    // which fails the test instead of comparing two empty strings.
    std::string StateHash() const { return output.substr(output.find("state_hash")); }
};

TEST_F(Playtest, TapsOnlyWhatAPlayerCouldAndSaysWhyNot) {
    // Checking first that Lamp is dark proves that the tap lit it.
    EXPECT_EQ(Route("[{expect: {not: {active: Lamp}}}, {tap: Switch}, {expect: {active: Lamp}}]"), 0) << output;

    const std::pair<std::string, const char*> cases[] = {
        {"Off", "Off is hidden"},          {"Faded", "Faded is hidden"},
        {"Far", "Far is off the screen"},  {"Under", "is covered by UI Root/Lid"},
        {"Nothing", "there is no object"},
    };
    for (const auto& [name, reason] : cases) {
        EXPECT_EQ(Route("\n- tap: Switch\n- {tap: " + name + ", timeout: 1}"), 1);
        EXPECT_THAT(output, AllOf(HasSubstr("route.yaml:3: "), HasSubstr(reason), HasSubstr("in the tree of Lamp")));
    }
}

TEST_F(Playtest, AWrongExpectationOrAnUnreachedUntilFails) {
    EXPECT_EQ(Route("[{expect: {prefs: {SavePoint: 1}}}]"), 1);
    // Lid takes clicks but calls nothing, so Lamp stays dark until the two seconds are over.
    EXPECT_EQ(Route("[{tap: Lid, until: {active: Lamp}, timeout: 2}]"), 1);
    // The wait of 99 seconds is far beyond the timeout of 2, so this passes only if `until` is
    // also looked at in the middle of the list and ends it early.
    EXPECT_EQ(Route("[{do: [{tap: Lid}, {tap: Switch}, {wait: 99}], until: {active: Lamp}, timeout: 2}]"), 0) << output;
}

/// Writes down what reaches its object, and for how many frames each kind of press lasts.
struct Pad : Component {
    int clicks = 0, lightFrames = 0, firmFrames = 0, keyFrames = 0;
    Vec2 dragged{0};

    void OnClick() override { ++clicks; }
    void OnDrag(Vec2 pixels) override { dragged += pixels; }
    void Step() override {
        // Counts one per touch and frame; any pressure other than `kFirm` goes down as light.
        for (const Touch& touch : Use<Input>().Touches()) ++(touch.pressure == Touch::kFirm ? firmFrames : lightFrames);
        keyFrames += Use<Input>().IsHeld(Key::Left);
    }
};

TEST_F(Playtest, ArtThatOnlyAShotDrawsIsStillChecked) {
    // The drawing breaks off in the middle of a tag, so it cannot be parsed.
    folder.Write("content/room/art/room/torn.svg", "<svg><g");
    folder.Write("content/room/templates.yaml",
                 "room_poster: {name: Poster, layer: UI, Canvas: , children: [{SpriteWidget: {art: room/torn}}]}");
    // `kRoom` ends with a line break, so the poster becomes one more object at the top level of
    // the list.
    folder.Write("content/room/scene.yaml", std::string(kRoom) + "- {use: room_poster}\n");
    folder.Write("route.yaml", "steps: [{wait: 0.1}, {shot: poster}]");
    EXPECT_EQ(Run({"route", folder.Path() + "/route.yaml"}), 0) << "nothing draws without a shot";
    EXPECT_EQ(Run({"route", folder.Path() + "/route.yaml", "--shots", folder.Path() + "/shots"}), 1);
    EXPECT_THAT(output, HasSubstr("torn.svg is damaged"));
}

TEST_F(Playtest, GesturesReachTheGameAsAFingerAndKeysWould) {
    // A press is felt for one frame more than its length at 60 frames a second: 0.5 seconds give
    // 30 + 1 = 31, and a drag of 0.1 with a hold of 0.1 gives 12 + 1 = 13. Lid lies at x = 400 and
    // Switch at -400, hence the -800. `by` counts in parts of a screen: 0.25 comes to 270 pixels,
    // or 1080 for a whole one.
    const std::pair<const char*, const char*> cases[] = {
        {"{hold: Lid, seconds: 0.5}", "1 clicks, 31 light, 0 firm, 0 key, [0, 0]"},
        {"{press: Lid}", "1 clicks, 0 light, 61 firm, 0 key, [0, 0]"},
        {"{drag: Lid, to: Switch, seconds: 0.1, hold: 0.1}", "0 clicks, 13 light, 0 firm, 0 key, [-800, 0]"},
        {"{drag: Lid, by: [0, 0.25]}", "0 clicks, 19 light, 0 firm, 0 key, [0, 270]"},
        {"{key: Left, seconds: 0.1}", "0 clicks, 0 light, 0 firm, 7 key, [0, 0]"},
    };
    for (const auto& [step, felt] : cases) {
        // A new session for each case, so that no click or touch carries over into the next.
        Session session({.world = {.contentDirs = contentDirs, .dataDir = folder.Path()}});
        Player player(session);
        Ref<Pad> pad;
        std::ostringstream out;
        // The step is parsed here, before the scene plays, but Lid can be found only once the room
        // is there, so the pad is added inside the callback.
        const auto play = [&, step = ReadStep(Data::Parse(step, "route"))] {
            pad = Find("Lid")->Add<Pad>();
            step(player);
        };
        // This has to be an ASSERT: if the callback never ran, `pad` is still unset and the next
        // lines would dereference it.
        ASSERT_TRUE(session.Play("Room", out, play)) << out.str();
        EXPECT_EQ(fmt::format("{} clicks, {} light, {} firm, {} key, [{:.0f}, {:.0f}]", pad->clicks, pad->lightFrames,
                              pad->firmFrames, pad->keyFrames, pad->dragged.x, pad->dragged.y),
                  felt);
    }
}

TEST_F(Playtest, TheSeedDecidesTheState) {
    const auto hashFor = [&](const std::string& seed) {
        // EXPECT and not ASSERT, because ASSERT returns nothing and this lambda has to return a
        // string.
        EXPECT_EQ(Route("[{tap: Switch}, {wait: 20}]", seed), 0) << output;
        return StateHash();
    };
    EXPECT_EQ(hashFor("7"), hashFor("7"));
    // The 20 seconds of waiting give the random step in Lamp's tree time to part the two seeds.
    EXPECT_NE(hashFor("7"), hashFor("8"));
}

TEST_F(Playtest, MistakesInTheCommandOrTheRouteGiveStatusTwo) {
    EXPECT_EQ(Run({"lint", "--misspelt"}), 2);
    EXPECT_EQ(Run({"monkey", "--scene", "Nowhere"}), 2);
    folder.Write("route.yaml", "steps: [{wait: 1}]");
    // A plain file, so that no folder can be created beneath it for the pictures.
    folder.Write("a file", "");
    // The seeds lie just outside both ends of the range: -1, and 2^64, one more than the largest.
    // Options are also given before the name of the command.
    const std::pair<std::vector<std::string>, const char*> commands[] = {
        {{"--seed", "-1", "lint"}, "a seed is a whole number from 0 to 18446744073709551615, not \"-1\""},
        {{"--seed", "18446744073709551616", "lint"}, "not \"18446744073709551616\""},
        {{"--data-dir", "", "lint"}, "--data-dir: no folder is named"},
        {{"monkey", "--scene", "Room", "--frames", "0"}, "--frames: Value 0 not in range 1 to 2147483647"},
        {{"route", folder.Path() + "/route.yaml", "--shots", folder.Path() + "/a file/shots"},
         "pictures cannot be saved in"},
    };
    for (const auto& [words, message] : commands) {
        // Stderr stays captured until it is fetched below, so nothing may leave the loop in
        // between.
        testing::internal::CaptureStderr();
        EXPECT_EQ(Run(words), 2) << message;
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(message));
    }
    EXPECT_EQ(Route("[{wait: 1}]\nfixtures: [../../content]"), 2);
    EXPECT_THAT(output, HasSubstr("a fixture is the name of a folder in tests/fixtures, not \"../../content\""));

    // A content folder that holds nothing, or no list of scenes, is a mistake, not a game without scenes.
    folder.Write("bare/room/scene.yaml", kRoom);
    std::filesystem::create_directory(folder.Path() + "/empty");
    // In the first case a good content folder stands beside the empty one and does not make up for
    // it.
    const std::pair<std::vector<std::string>, const char*> folders[] = {
        {{folder.Path() + "/content", folder.Path() + "/empty"}, "is empty"},
        {{folder.Path() + "/bare"}, "none of the content folders holds a scenes.yaml"},
    };
    for (const auto& [dirs, message] : folders) {
        contentDirs = dirs;
        testing::internal::CaptureStderr();
        EXPECT_EQ(Run({"lint"}), 2) << message;
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(message));
    }
    // The loop above left a bad folder here, which would give status 2 to every route below for
    // the wrong reason.
    contentDirs = {folder.Path() + "/content"};
    for (const char* steps : {"[{tpa: Switch}]", "[{tap: Switch, for: 1}]", "[{wait: soon}]", "[{scene: Nowhere}]",
                              "[{use: nothing}]", "[{tap: [2, 2]}]", "[{key: Count}]", "[tap]", "{"}) {
        EXPECT_EQ(Route(steps), 2) << steps;
        // The missing word "frames" tells a route that was refused while being read from one that
        // failed during play.
        EXPECT_THAT(output, AllOf(HasSubstr("route.yaml:1: "), Not(HasSubstr("frames")))) << steps;
    }
}

TEST_F(Playtest, TheMonkeyFindsFaultsAndDeadEnds) {
    // 8000 frames at 60 a second are about 133 seconds, just beyond the two minutes after which a
    // scene where nothing happens is reported.
    const std::vector<std::string> monkey{"monkey", "--scene", "Room", "--frames", "8000"};
    EXPECT_EQ(Run(monkey), 0) << output;

    // The two spaces make this a further key of the last object, Lamp; `#2` keeps the key apart
    // from the tree it already has. Lamp starts inactive, so the monkey has to tap Switch to come
    // upon the fault.
    folder.Write("content/room/scene.yaml", std::string(kRoom) + "  BehaviourTree#2: [{activate: Nowhere}]");
    EXPECT_EQ(Run(monkey), 1);
    EXPECT_THAT(output, HasSubstr("Nowhere"));

    folder.Write("content/room/scene.yaml", "- name: Emptiness");
    EXPECT_EQ(Run(monkey), 1);
    EXPECT_THAT(output, HasSubstr("nothing for two minutes"));
}

TEST_F(Playtest, TellsWhenAHeroIsBlockedOrLost) {
    // The floor ends at x = 3; `end` is what stands there, a wall or nothing.
    const auto buildLedge = [&](const std::string& end) {
        folder.Write("content/room/scene.yaml", end + R"(
- {use: camera, target: KYO/target}
- {use: hud}
- {use: floor, from: -3, to: 3}
- {use: kyo, class: KyoCharacter, listener: KyoListener}
- {name: Story, BehaviourTree: [{LockControl: {objectID: 1, canControl: true}}]}
)");
    };
    folder.Write("content/scenes.yaml", "scenes: {StartScene: room/scene.yaml}");
    // The game's own folder goes in front, so that the test's folder still lies over it and its
    // StartScene counts, while the templates used above come from the game.
    contentDirs.insert(contentDirs.begin(), SourceFolder() + "/content");

    buildLedge("- {use: wall, at: [3, 0]}");
    // The first walk shows that he can move at all: -2 give or take a quarter. The second aims
    // beyond the wall at 3 and is stopped at about 2.1.
    EXPECT_EQ(Route("[{walk: -2}, {expect: {at: {x: [-2.25, -1.75]}}}, {walk: 9}]"), 1);
    EXPECT_THAT(output, AllOf(HasSubstr("{walk: 9} gets no further than x = 2.1"), HasSubstr("kyo is at [2.1")));

    buildLedge("");
    EXPECT_EQ(Run({"monkey", "--scene", "StartScene"}), 1);
    EXPECT_THAT(output, HasSubstr("KYO has fallen below the world"));
}

TEST_F(Playtest, LintNamesEachMistakeByItsLine) {
    EXPECT_EQ(Run({"lint"}), 0) << output;

    folder.Write("content/room/scene.yaml", R"(
- {name: Camera, Camera: , SkeletonAnimation: {rig: stick, globalID: 5}}
- {name: A, Sprit: }
- {name: B, Sprite: {tnit: 1}}
- name: Story
  active: false
  BehaviourTree:
    - PlayAnimation: {objectID: 6, animationName: stay}
    - PlayAnimation: {objectID: 5, animationName: dance}
    - activate: Nowhere
- {name: C, SoundSource: hush}
- {name: D, layer: UI, Label: {text: "Ankh 𓀀"}}
)");
    folder.Write("content/room/rigs.yaml", "stick: {bones: {root: {}}}");
    // Text 1 has one language only. In text 2 the sign that no font draws stands only in the fifth
    // of ten languages, so looking at the first would miss it.
    folder.Write("content/room/texts.yaml",
                 "1: {en: Hello}\n2: Hi | 你好 | 你好 | やあ | 안녕 𓀀 | Salut | Hola | Oi | Hallo | Привет");
    // Story is an object of the scene and Tale is not, so only the second template is at fault.
    folder.Write("content/room/templates.yaml",
                 "fits: {BehaviourTree: [{start: Story}]}\nfitsNowhere: {BehaviourTree: [{start: Tale}]}");
    // A second folder defines the rig `stick` again; `rigs.yaml:1:` is among the places expected
    // below.
    folder.Write("content/yard/rigs.yaml", "stick: {bones: {root: {}}}");
    folder.Write("content/room/hints.yaml", "1: {path: fits, duration: -999999999}");
    EXPECT_EQ(Run({"lint"}), 1);
    EXPECT_THAT(output, HasSubstr("hints.yaml:1: duration lies from 0 to 3600, not -999999999"));
    for (const char* place : {"scene.yaml:3:", "scene.yaml:4:", "scene.yaml:8:", "scene.yaml:9:", "scene.yaml:10:",
                              "scene.yaml:11:", "texts.yaml:1:", "templates.yaml:2:", "rigs.yaml:1:"}) {
        EXPECT_THAT(output, HasSubstr(place));
    }
    // Every language's fonts are asked, also for what a scene writes itself.
    EXPECT_THAT(output, AllOf(HasSubstr("texts.yaml:2: no font draws U+13000"),
                              HasSubstr("scene.yaml:12: no font draws U+13000")));
    EXPECT_THAT(output, Not(HasSubstr("templates.yaml:1:")));
}

TEST_F(Playtest, LintResolvesTheArtOfEveryRigAndTheEventsThatItsSoundsWaitFor) {
    // No scene draws the rig, so only the lint can find its missing art.
    folder.Write("content/room/rigs.yaml",
                 "stick: {bones: {root: {art: nowhere}}, animations: {go: {events: {0.5: S_tap}}}}");
    folder.Write("content/room/scene.yaml", R"(
- name: Drum
  SkeletonAnimation: {rig: stick}
  PlayAudioBySkeleton: {itemList: [{eventType: EVENT, animation: S_tap, audioID: tap}, {eventType: EVENT, animation: S_tip, audioID: tap}]}
)");
    EXPECT_EQ(Run({"lint"}), 1);
    // The rig has S_tap, so only S_tip may be named. The quotes belong to the search, as the lint
    // prints event names within them.
    EXPECT_THAT(output, AllOf(HasSubstr("rigs.yaml:1: unknown art \"nowhere\""),
                              HasSubstr("scene.yaml:4: no animation of rig \"stick\" has the event \"S_tip\""),
                              Not(HasSubstr("\"S_tap\""))));
}

}  // namespace
