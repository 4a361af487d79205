/*
 * Checks the on-screen controls: the switch and throw buttons, the cut-scene bars, the retry
 * panel, robot cards, letters, hint icons and tutorials. Small story trees or direct calls change
 * the state, taps go through the real click areas, and the results are read from widget opacity,
 * pooled objects or virtual buttons. Many checks wait for a fade first, so the order of the calls
 * within a test matters. Several tests change the controlled hero or his flags halfway and build
 * on that afterwards.
 */
#include "heroes/ios_move_controller.h"
#include "hud_world.h"
#include "interface/introduction_controller.h"
#include "interface/third_touch_mgr.h"
#include "interface/ui_change_character.h"
#include "interface/ui_controller.h"
#include "interface/ui_throw_controller.h"
#include "platform/render/camera.h"
#include "platform/scene/pool.h"
#include "platform/ui/click_area.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite_widget.h"

namespace {

/// Counts the frames in which a reader sees a virtual button down.
class Watcher : public Component {
public:
    // Points at the member to watch, so one class serves every button; it must be set before the
    // first step, which dereferences it.
    bool InputController::*button = nullptr;
    int frames = 0;

private:
    void Step() override { frames += (*InputController::Get()).*button; }
};

class HudTest : public HudWorld {
protected:
    // Each call makes its own watcher, so counts do not add up between calls. It sees the frame of
    // the tap and five more, enough to tell a one-frame press from a held one.
    int FramesPressedByTap(std::string_view path, bool InputController::*button) {
        Watcher& watcher = Object::Create("Watcher").Add<Watcher>();
        watcher.button = button;
        Tap(path);
        world.Run(5);
        return watcher.frames;
    }
    /// Once any fade is over.
    float Shown(std::string_view path) {
        world.RunSeconds(0.7f);
        return Find(path)->IsActiveInScene() ? world.Get<Widget>(path).ShownAlpha() : 0;
    }
    // Puts the trigger where Kyo starts, at -2, so he is inside it at once. The object is named
    // after the tutorial's number, which is how the tests find it again.
    void Lesson(int tutorial) {
        world.Build(
            fmt::format("- {{name: Lesson{0}, at: [-2, 0], BoxShape: {{size: 2, trigger: true}}, "
                        "IntroductionTrigger: {{triggerID: {0}, followTrans: .}}}}",
                        tutorial));
    }
    static UIController& Hud() { return *UIController::Instance; }
};

TEST_F(HudTest, TheSwitchButtonPressesQOnlyWhileShown) {
    Hud().changeCha->Visible(true);
    EXPECT_EQ(Shown("UI/Head"), 1);
    EXPECT_EQ(FramesPressedByTap("UI/Head", &InputController::Qbutton), 1);
    Hud().changeCha->Visible(false);
    // The tap comes right after hiding, before any fade has run, so a button that is still fading
    // must already be dead.
    EXPECT_EQ(FramesPressedByTap("UI/Head", &InputController::Qbutton), 0);

    Control(kDD);
    // The heads trade places even while the button is hidden, so it is right when it next appears.
    Hud().changeCha->ChangeCharacter(false);
    EXPECT_EQ(Shown("UI/Head"), 0);
    EXPECT_EQ(Find("Head/DD")->LocalPosition(), Vec3(115, -115, 0));
    EXPECT_EQ(Find("Head/KYO")->LocalScale(), Vec3(0.6f, 0.6f, 1));

    SceneController::Get().selectHuman = true;
    Hud().changeCha->ResetState(true, false);
    EXPECT_EQ(Find("Head/Human")->LocalPosition(), Vec3(115, -115, 0));
    EXPECT_EQ(Shown("Head/Human"), 1);
    EXPECT_EQ(Shown("Head/DD"), 0);
}

TEST_F(HudTest, TheThrowButtonGoesWithTheCarrier) {
    // Nobody carries anything yet, so picking up must not bring the button out.
    Story("IOSThrowAway, IOSPickUp");
    EXPECT_EQ(Shown("Throw"), 0);
    SceneController::Get().curCharacter->holdTinyObject = true;
    Story("IOSPickUp");
    EXPECT_EQ(Shown("Throw"), 0.8f);
    EXPECT_EQ(FramesPressedByTap("Throw", &InputController::Tbutton), 2);
    IOSMoveController::Get()->CanMove(false);
    EXPECT_EQ(FramesPressedByTap("Throw", &InputController::Tbutton), 0);

    // Visible(true) is a request: it is granted to Kyo, on whom holdTinyObject was set above, and
    // refused while DD is under control.
    for (const int hero : {kDD, kKyo}) {
        Control(hero);
        Hud().throwCtrl->Visible(true);
        EXPECT_EQ(Shown("Throw") > 0, hero == kKyo);
    }
    Story("IOSThrowAway, IOSPickUp");
    EXPECT_EQ(Shown("Throw"), 0.8f) << "shown again while it was leaving";
    // With iconRemove off, the throw leaves the button on screen. The next request to show it
    // finds nothing carried and hides it instead.
    Story("{CharacterThrowAway: {id: 1, iconRemove: false}}");
    EXPECT_EQ(Shown("Throw"), 0.8f);
    Hud().throwCtrl->Visible(true);
    EXPECT_EQ(Shown("Throw"), 0);
}

TEST_F(HudTest, TheBarsTakeThePlaceOfTheButtonsAndOfTaps) {
    // Lets the throw button show without a carried object, so that the mask alone decides below.
    Hud().throwCtrl->KYOPickUp = true;
    for (const bool masked : {false, true, false}) {
        Story(fmt::format("{{SetMask: {}}}", masked));
        EXPECT_EQ(Shown("TopBar"), masked);
        EXPECT_EQ(Shown("UI/Head"), !masked);
        EXPECT_EQ(Shown("Throw") > 0, !masked);
        Tap("TapSurface");
        // The bool counts as 1 or 0: one circle per tap without bars, none with them. The third
        // round also needs the first round's circle to be back in the pool.
        EXPECT_EQ(Pool::Named("Circle")->Spawned().size(), !masked);
    }
}

TEST_F(HudTest, EachFailureWaitsForItsOwnRetry) {
    for (int failure = 0; failure < 2; ++failure) {
        Hud().ShowRetry(true);
        const Component& story = Story("WaitRetry");
        world.RunSeconds(2);
        EXPECT_TRUE(story.IsEnabled());
        EXPECT_EQ(Shown("Retry"), 1);
        // Taken before the tap, because afterwards the panel is fading and the test needs to know
        // what a finger would hit there.
        const Vec2 button = Find("RetryButton")->Get<ClickArea>()->ScreenCentre();
        Tap("RetryButton");
        EXPECT_FALSE(story.IsEnabled());
        // The story has gone on: the fading panel lets the player's taps through to the game.
        const Ref<ClickArea> under = ClickArea::At(button);
        // Nothing under the finger is fine too. The message is evaluated only on failure, when the
        // reference is known to be set.
        EXPECT_TRUE(!under || under->Owner().Path().find("/Retry/") == std::string::npos) << under->Owner().Path();
        // A second tap during the fade must not be saved up, or the next round's story would go on
        // without its own retry.
        Tap("RetryButton");
    }
    EXPECT_NEAR(SecondsUntil([] { return !Find("Retry")->IsActive(); }), 1, 0.05f);
}

TEST_F(HudTest, AFirmPressOpensOneCardAndARobotWithoutOneDoesNotBlockTheNext) {
    // C++ turns the four backslashes into two and YAML turns those into one, so the text holds a
    // backslash and an n instead of a real line break.
    world.Define("robots", "6: {name: Rumble, company: Cogworks, type: GT-6, usage: \"a\\\\nb\\\\nc\"}");
    world.Build(R"(
- {name: Stranger, at: [-4, 2], layer: PressureTouch, BoxShape: {trigger: true}, PressureTouchTrigger: 999}
- {name: Rumble, at: [4, 2], layer: PressureTouch, BoxShape: {trigger: true}, PressureTouchTrigger: 6})");
    SceneController::Get().curCharacter->canControl = true;
    SceneController::Get().curCharacter->mask = {"Floor"};
    IOSMoveController::Get()->CanMove(false);
    // Holds the finger for ten frames, lifts it and lets half a second pass before counting the
    // open cards.
    const auto cardsAfterPressing = [&](std::string_view robot, float pressure = Touch::kFirm) {
        Use<Input>().FeedTouch({0, Camera::Main()->WorldToScreen(Find(robot)->Position()), pressure});
        world.Run(10);
        Use<Input>().FeedLift(0);
        world.RunSeconds(0.5f);
        return Pool::Named("ThirdTouch")->Spawned().size();
    };
    EXPECT_EQ(cardsAfterPressing("Stranger"), 0u);
    EXPECT_EQ(cardsAfterPressing("Rumble", Touch::kLight), 0u);

    // The second round shows that a closed card can be opened again, and that just one is out at a
    // time.
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(cardsAfterPressing("Rumble"), 1u);
        EXPECT_EQ(Shown("Lines/Name"), 1);
        EXPECT_EQ(world.Get<SpriteWidget>("Card").size, Vec2(520 + 288, 455));
        Tap("TapSurface");
        EXPECT_EQ(Shown("Lines/Name"), 0);
    }
}

TEST_F(HudTest, ALettersButtonOnlyPressesE) {
    Find("Lecture")->SetActive(true);
    EXPECT_GE(FramesPressedByTap("Lecture/Exit", &InputController::Ebutton), 1);
    // The press is over after the frames watched, and the letter is still open: the button itself
    // does not close it.
    EXPECT_FALSE(Keys().Ebutton);
    EXPECT_EQ(Shown("Lecture"), 1);
}

TEST_F(HudTest, AHintIconFollowsItsHeroForItsTime) {
    const Component& story = Story("{PlayHint: {objectID: 1, hintName: hint/idea, time: 2, needWait: true}}");
    // The icon is pooled, so the reference can still be asked at the end whether it is active.
    const Ref<Object> icon = Pool::Named("Hint")->Spawned().at(0);
    const float before = icon->LocalPosition().x;
    Find("Kyo")->SetX(0);
    world.Run();
    EXPECT_GT(icon->LocalPosition().x, before + 100);
    EXPECT_NEAR(SecondsUntil([&] { return !story.IsEnabled(); }), 2, 0.05f);
    EXPECT_FALSE(icon->IsActive());
}

TEST_F(HudTest, TutorialsShowUntilThePlayerHasDoneIt) {
    Lesson(IntroductionController::kMove);
    // The movement tutorial holds back at first: it is absent after 0.7 s and present once 1.5 s
    // more and the fade have passed.
    EXPECT_EQ(Shown("Tutorial"), 0);
    world.RunSeconds(1.5f);
    EXPECT_EQ(Shown("Tutorial"), 1);
    Keys().x = 1;
    world.Run();
    Keys().x = 0;
    EXPECT_EQ(Shown("Tutorial"), 0);

    Lesson(IntroductionController::kInteract);
    EXPECT_EQ(Shown("Tutorial"), 1);
    EXPECT_EQ(world.Get<SpriteWidget>("Tutorial").art, "interact");
    Tap("LeftPad");
    EXPECT_EQ(Shown("Tutorial"), 0);
    EXPECT_FALSE(Find("Lesson2")->IsActive());

    Lesson(IntroductionController::kJump);
    // Nothing is pressed here; the jump tutorial's trigger switches itself off after 3 s.
    EXPECT_NEAR(SecondsUntil([] { return !Find("Lesson6")->IsActive(); }), 3, 0.05f);

    Lesson(IntroductionController::kDoor);
    // Taking control of DD hides the door tutorial without ending it, since it returns with Kyo.
    for (const int hero : {kKyo, kDD, kKyo}) {
        Control(hero);
        EXPECT_EQ(Shown("Tutorial"), hero == kKyo);
    }
}

TEST_F(HudTest, TheLadderTutorialMovesToTheLadderAndEndsWithTheClimb) {
    world.Build("[{use: trigger, id: 3, at: [20, 0]}, {use: area, name: Trigger1, at: [30, 0]}]");
    Lesson(IntroductionController::kUpDown);
    EXPECT_EQ(Shown("Tutorial"), 1);
    EXPECT_EQ(IntroductionController::Get()->follow, Find("Kyo"));

    // Brings the area onto the trigger with id 3, which moves the tutorial from the hero to its
    // own object.
    Find("Trigger1")->SetX(20);
    world.Run(2);
    EXPECT_EQ(IntroductionController::Get()->follow, Find("Lesson5"));
    SceneController::Get().curCharacter->holdObject = true;
    EXPECT_EQ(Shown("Tutorial"), 0);

    SceneController::Get().curCharacter->holdObject = false;
    Keys().y = 1;
    world.Run();
    EXPECT_FALSE(Find("Lesson5")->IsActive());
}

TEST_F(HudTest, TheSwitchTutorialIsShownByTheStoryAndEndsWithQOrOnLeaving) {
    const auto show = [] {
        IntroductionController::Get()->SetData(IntroductionController::kSwitch, kKyo, Find("Kyo"), Vec3(0), Vec3(0));
    };
    // The button must be visible, since a hidden one would not press Q below.
    Hud().changeCha->Visible(true);
    Lesson(IntroductionController::kSwitch);
    EXPECT_EQ(Shown("Tutorial"), 0);
    show();
    EXPECT_EQ(Shown("Tutorial"), 1);
    Tap("UI/Head");
    EXPECT_EQ(Shown("Tutorial"), 0);

    show();
    // Carries Kyo well outside the trigger around -2, which must end the tutorial without any key.
    Find("Kyo")->SetX(-9);
    EXPECT_EQ(Shown("Tutorial"), 0);
}

}  // namespace
