/*
 * Tests the widgets through the input and the screen: fed touches and keys go in, and what comes
 * out is read from click areas, callbacks and captured pixels. Scenes are built from YAML under a
 * canvas that measures 1920 by 1080, so positions can be worked out from the middle at (960, 540).
 * Touches count y upwards from the bottom, whereas captured pictures count rows from the top.
 * Input is handled when the world runs a frame, so a fed gesture shows its effect only after that.
 */
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/storage/temporary_folder.h"
#include "platform/ui/canvas.h"
#include "platform/ui/click_area.h"
#include "platform/ui/input.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/sprite_widget.h"
#include "platform/ui/tween.h"
#include "support/test_world.h"

namespace {

// Writes each message down as a word, so the order in which they arrive can be compared as one
// string.
class TouchLog : public Component {
public:
    std::string heard;

private:
    void OnPress(bool down) override { heard += down ? "down " : "up "; }
    void OnDrag(Vec2 pixels) override { heard += fmt::format("drag{},{} ", pixels.x, pixels.y); }
    void OnDragEnd() override { heard += "end "; }
    void OnClick() override { heard += "click "; }
};

class WidgetsTest : public testing::Test {
protected:
    static constexpr Vec2 kMiddle{960, 540};

    void Canvas(const std::string& children) {
        world.Build("- use: canvas\n  children:" + children);
        // One frame has to pass before the new widgets are touched or captured.
        world.Run();
    }
    // The whole gesture falls into one frame. With no points it only lifts a finger that is
    // already down.
    void Swipe(std::initializer_list<Vec2> points) {
        for (const Vec2 point : points) Use<Input>().FeedTouch({0, point});
        Use<Input>().FeedLift(0);
        world.Run();
    }
    static std::string Hit(Vec2 point) {
        const Ref<ClickArea> area = ClickArea::At(point);
        return area ? area->Owner().Name() : "";
    }

    TestWorld world;
};

TEST_F(WidgetsTest, TheTopmostShownAreaTakesTheTouch) {
    Canvas(R"(
    - {name: Page, Panel: {depth: 10}, children: [{name: OnPage, Widget: {size: 100}, ClickArea: {}}]}
    - {name: High, Widget: {size: 200, depth: 5}, ClickArea: {}}
    - {name: Low, Widget: {size: 400}, ClickArea: {}})");
    EXPECT_EQ(Hit(kMiddle), "OnPage");
    // Adds 150 to both x and y: outside High, which reaches 100 from the middle, and inside Low,
    // which reaches 200.
    EXPECT_EQ(Hit(kMiddle + 150.f), "Low");
    EXPECT_EQ(Hit(kMiddle + 250.f), "");
    // The panel's depth of 10 had put its small area above High's 5. Once the panel is fully
    // transparent its areas no longer take touches.
    world.Get<Panel>("Page").SetAlpha(0);
    EXPECT_EQ(Hit(kMiddle), "High");
    world.Get<ClickArea>("High").SetEnabled(false);
    EXPECT_EQ(Hit(kMiddle), "Low");
}

TEST_F(WidgetsTest, ATouchStaysWithItsAreaAndALongDragIsNoClick) {
    Canvas(R"(
    - {name: Pad, Widget: {size: 100}, ClickArea: {onClick: {call: Card.SetActive, with: [true]}}}
    - {name: Card, active: false, Widget: {size: 100, depth: 1}, ClickArea: {}})");
    std::string& heard = Find("Pad")->Add<TouchLog>().heard;
    Swipe({kMiddle, kMiddle + Vec2(0, 300)});
    // The finger ends far outside the pad, which reaches only 50, yet the pad hears the drag and
    // the lift. Three pixels, below, still count as a click.
    EXPECT_EQ(std::exchange(heard, ""), "down drag0,300 end up ");
    Swipe({kMiddle, kMiddle + Vec2(3, 0)});
    EXPECT_EQ(std::exchange(heard, ""), "down drag3,0 end up click ");
    ASSERT_TRUE(Find("Card")->IsActive());

    // What opens over a held finger takes the click away; what dies under one is simply forgotten.
    Find("Card")->SetActive(false);
    Use<Input>().FeedTouch({0, kMiddle});
    world.Run();
    Find("Card")->SetActive(true);
    // The finger is lifted over the card that opened meanwhile, so the pad hears the lift but no
    // click.
    Swipe({});
    EXPECT_EQ(heard, "down up ");
    Use<Input>().FeedTouch({0, kMiddle});
    world.Run();
    Find("Card")->Destroy();
    world.Run();
    Swipe({kMiddle + 5.f});
}

TEST_F(WidgetsTest, AnchorsPicturesAndTouchesAgreeInAnyWindow) {
    Canvas(R"(
    - name: Corner
      SpriteWidget: {size: 60, tint: "#ff0000"}
      ScreenAnchor: {side: TopRight, offset: -100}
      ClickArea: {})");
    const std::pair<glm::ivec2, Vec2> cases[] = {
        {{1920, 1080}, {1820, 980}}, {{960, 768}, {910, 718}}, {{2400, 1080}, {2300, 980}}};
    for (const auto& [size, centre] : cases) {
        Screen::Resize(size);
        world.Run();
        EXPECT_LT(glm::distance(world.Get<ClickArea>("Corner").ScreenCentre(), centre), 0.1f);
        EXPECT_EQ(Hit(centre), "Corner");
        // The row is turned round because the picture counts from the top and the widget's centre
        // from the bottom.
        EXPECT_EQ(Screen::Capture().At(centre.x, size.y - centre.y).r, 255);
    }
}

TEST(FilledSprite, ABarShowsItsArtFromTheLeftUnstretchedAsFarAsItIsFilled) {
    // Declared before the world that reads from it, so the folder is still there until the world
    // is gone.
    TemporaryFolder art;
    // Red on the left half, blue on the right.
    art.Write("test/art/bar.svg", R"(<svg viewBox="0 0 200 100"><rect width="100" height="100" fill="#f00"/>
<rect x="100" width="100" height="100" fill="#00f"/></svg>)");
    TestWorld world{{art.Path()}};
    Screen::Resize({1920, 1080});
    const auto seen = [](int x) { return Screen::Capture().At(x, 540); };
    constexpr Pixel kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255}, kNone{0, 0, 0, 255};

    struct Case {
        const char* sprite;
        int x;
        Pixel half, full;
    };
    // The bar spans x from 760 to 1160: half filled it ends at 960, and the art is cut there, not squeezed.
    for (const Case& c :
         {Case{"art: bar,", 930, kRed, kRed}, Case{"art: bar,", 1100, kNone, kBlue},
          Case{"art: bar, slices: [20, 20],", 930, kRed, kRed}, Case{"art: bar, slices: [20, 20],", 1150, kNone, kBlue},
          Case{"", 950, kWhite, kWhite}, Case{"", 970, kNone, kWhite}}) {
        SCOPED_TRACE(fmt::format("{} at {}", c.sprite, c.x));
        world.Build(fmt::format(R"(
- use: canvas
  children: [{{name: Bar, SpriteWidget: {{{} size: [400, 200], pivot: Center, fillAmount: 0.5}}}}])",
                                c.sprite));
        world.Run();
        EXPECT_EQ(seen(c.x), c.half);
        SpriteWidget& bar = world.Get<SpriteWidget>("Bar");
        bar.fillAmount = 1;
        world.Run();
        EXPECT_EQ(seen(c.x), c.full);
        bar.fillAmount = 0;
        world.Run();
        EXPECT_EQ(seen(770), kNone);
        // Takes the whole canvas away, so the next case does not find two bars.
        Find("UI Root")->Destroy();
        world.Run();
    }
}

TEST_F(WidgetsTest, AScrollViewClipsAndKeepsToItsContent) {
    Canvas(R"(
    - name: View
      Panel: {clip: true, size: 200, tint: [1, 1, 1, 0.5]}
      ScrollView: ./List
      children: [{name: List, at: [0, 100], SpriteWidget: {size: [200, 500], pivot: Top}, ClickArea: {}}])");
    const Image picture = Screen::Capture();
    // The view covers rows 440 to 640. Half transparent white over black gives about 128 inside,
    // and the list, though longer, must be cut off just below.
    EXPECT_NEAR(picture.At(960, 630).r, 128, 2);
    EXPECT_EQ(picture.At(960, 650).r, 0);
    // The clipped part of the list takes no touches either.
    EXPECT_EQ(Hit(kMiddle - Vec2(0, 110)), "");

    // The list is 500 tall in a view of 200, so its top may lie between 100 and 400. Dragging down
    // from 100 springs back, 120 up gives 220, and 400 more stops at 400, where the list's bottom
    // meets the view's.
    for (const auto& [drag, top] : {std::pair(-80, 100), {120, 220}, {400, 400}}) {
        Swipe({kMiddle, kMiddle + Vec2(0, drag)});
        EXPECT_NEAR(Find("List")->LocalPosition().y, top, 0.01f);
    }
    world.Get<ScrollView>("View").ResetPosition();
    EXPECT_NEAR(Find("List")->LocalPosition().y, 100, 0.01f);
}

TEST_F(WidgetsTest, TweensRunOnRealTimeUnlessToldAndTurnBackMidway) {
    world.Build(R"(
- {name: Ghost, AlphaTween: {enabled: false, duration: 0.1}, children: [{name: Sheet, Sprite: {}}]}
- {name: Cart, PositionTween: {to: [10, 0], realTime: false}})");
    AlphaTween& fade = world.Get<AlphaTween>("Ghost");
    int finishes = 0;
    fade.finished.Subscribe(fade, [&] { ++finishes; });
    Time::SetScale(0);

    fade.Restart();
    // The first value is applied at once, without a frame, and reaches the sprite on the child
    // object.
    EXPECT_EQ(world.Get<Sprite>("Sheet").tint.a, 0);
    world.Run(3);
    // Three frames are half of 0.1 seconds, although game time stands still. Turning back from
    // here needs only the same three frames, and reaching the start counts as finishing.
    EXPECT_NEAR(fade.Value(), 0.5f, 0.001f);
    fade.PlayReverse();
    world.Run(3);
    EXPECT_EQ(fade.Value(), 0);
    EXPECT_EQ(finishes, 1);
    fade.Play(0, 0.8f, 0, Curve::Linear());
    world.Run(10);
    EXPECT_EQ(fade.Value(), 0.8f);
    EXPECT_EQ(finishes, 2);

    EXPECT_EQ(Find("Cart")->Position().x, 0);
    Time::SetScale(2);
    // Half a real second at double speed is one second of game time, enough for the cart to
    // arrive.
    world.RunSeconds(0.5f);
    EXPECT_EQ(Find("Cart")->Position().x, 10);
}

TEST_F(WidgetsTest, AKeyTappedBetweenTwoFramesIsSeenForOne) {
    Input& input = Use<Input>();
    input.FeedKey(Key::Escape, true);
    input.FeedKey(Key::Escape, false);
    input.FeedKey(Key::Left, true);
    world.Run();
    // Press and release were both fed before the frame, so the release must be kept until a frame
    // has seen it and be gone in the next. The left key is still down and holds the axis at -1.
    EXPECT_TRUE(input.WasReleased(Key::Escape));
    world.Run();
    EXPECT_FALSE(input.WasReleased(Key::Escape));
    EXPECT_EQ(input.GetAxis(Axis::Horizontal), -1);
}

}  // namespace
