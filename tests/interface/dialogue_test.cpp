/*
 * Checks how long spoken lines and subtitles last, when one replaces another, and where speech
 * bubbles sit. Adding a line returns a number; the tests run frames until the manager reports that
 * number complete, or read the layout of the current bubble. The expected times and positions
 * follow from the texts and heroes that the shared fixture sets up, so a change there moves the
 * numbers here.
 */
#include "hud_world.h"
#include "interface/dialogue_controller.h"
#include "interface/dialogue_mgr.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite_widget.h"

namespace {

class DialogueTest : public HudWorld {
protected:
    static DialogueMgr& Manager() { return *DialogueMgr::Get(); }
    static DialogueController& Newest() { return *Manager().GetCurDialogue(); }
    static bool Done(int line) { return Manager().DialogueCompleteByGenID(line); }
    // Counts from the moment of the call, so a line has to be measured right after it is added to
    // get its whole life.
    float Lasts(int line) {
        return SecondsUntil([&] { return Done(line); });
    }
};

TEST_F(DialogueTest, ALineLastsItsTypingAndThenItsReading) {
    // The text has 10 characters: 10 / 30 s of typing, 10 * 0.05 s of reading and a closing 0.75 s
    // make about 1.58 s. A subtitle has no typing part and comes to 1.05 s.
    EXPECT_NEAR(Lasts(Manager().AddDialogue(kKyo, kShort)), 10 / 30.f + 10 * 0.05f + 0.75f, 0.04f);
    EXPECT_FALSE(Newest().IsRunning());
    EXPECT_NEAR(Lasts(Manager().AddSubtitle(kKyo, kShort)), 10 * 0.03f + 0.75f, 0.04f);
    // With no text to show, just the closing 0.75 s is left, and needClick does not hold the line
    // open.
    EXPECT_NEAR(Lasts(Manager().AddDialogue(kKyo, kMissing, {.needClick = true})), 0.75f, 0.04f);
    EXPECT_NEAR(Lasts(Manager().AddSubtitle(kKyo, kMissing)), 0.75f, 0.04f);
    EXPECT_THAT(world.TakeFaults(), testing::Contains(testing::HasSubstr("9003")));

    SceneController::Get().SetLanguage(Language::chinese);
    EXPECT_NEAR(Lasts(Manager().AddDialogue(kKyo, kShort)), 10 / 30.f + 10 * 0.08f + 0.75f, 0.04f);

    EXPECT_EQ(Manager().AddDialogue(77, kShort), DialogueMgr::kNoLine);
    EXPECT_FALSE(Done(DialogueMgr::kNoLine));
}

TEST_F(DialogueTest, ANewLineEndsTheLastUnlessTwoSpeakersMayShare) {
    const int first = Manager().AddDialogue(kKyo, kLong);
    const int second = Manager().AddDialogue(kKyo, kLong, {.canSimu = true});
    const int third = Manager().AddDialogue(kDD, kLong, {.canSimu = true});
    EXPECT_TRUE(Done(first));
    EXPECT_FALSE(Done(second));
    // Lacking canSimu, this line ends the newest one, the third. The second keeps its own clock:
    // 58 characters take 58 / 30 + 58 * 0.05 + 0.75, about 5.58 s, so more than 5 s remain.
    Manager().AddDialogue(Vec3(0.5f), kShort);
    EXPECT_TRUE(Done(third));
    EXPECT_GT(Lasts(second), 5);
}

TEST_F(DialogueTest, AReplacedSubtitleIsDoneAndTheNewOneGetsItsFullTime) {
    const int first = Manager().AddSubtitle(kKyo, kShort);
    world.RunSeconds(0.5f);
    const int second = Manager().AddSubtitle(kJamie, kLong);
    EXPECT_TRUE(Done(first));
    EXPECT_EQ(Vec3(world.Get<Label>("Subtitle").tint), Vec3(1));
    EXPECT_NEAR(Lasts(second), 58 * 0.03f + 0.75f, 0.04f);
}

TEST_F(DialogueTest, BubblesLeanTowardTheMiddleOrWhereAskedAndKeepTheirTip) {
    Manager().AddDialogue(Vec3(0.5f), kShort);
    EXPECT_EQ(Newest().Owner().LocalPosition(), Vec3(-70, -70, 0));
    const Vec3 tip = Newest().anchor->LocalPosition() + Newest().angle->LocalPosition();
    Manager().AddDialogue(Vec3(0.25f, 0.25f, 0), kLong);
    // On a 1920 by 1080 canvas with its origin in the middle, 0.25 lies at -480 and -270. The
    // bubble is then moved 70 units toward the middle on both axes.
    EXPECT_EQ(Newest().Owner().LocalPosition(), Vec3(-480 + 70, -270 + 70, 0));
    EXPECT_EQ(Newest().border->Bounds().min, Vec2(0));
    EXPECT_EQ(Newest().border->size.x, 566);
    // This bubble leans the opposite way from the first, so its tip offset must be the exact
    // mirror image.
    EXPECT_LT(glm::distance(Newest().anchor->LocalPosition() + Newest().angle->LocalPosition(), -tip), 0.01f);

    EXPECT_EQ(DialogueMgr::ProcessTypeByFlip(LocationType::RightBottom, true, true), LocationType::LeftTop);
    EXPECT_EQ(DialogueMgr::ProcessTypeByFlip(LocationType::LeftTop, true, false), LocationType::RightTop);
    EXPECT_EQ(DialogueMgr::ProcessTypeByFlip(LocationType::LeftTop, false, true), LocationType::LeftBottom);
}

TEST_F(DialogueTest, ABubbleFollowsItsSpeakerAndOutlivesHim) {
    const int line = Manager().AddDialogue(kBystander, kLong, {.boneName = "none", .locType = LocationType::LeftTop});
    Find("Bystander")->SetX(1);
    world.RunSeconds(1);
    const Vec2 speaker = Vec2(Camera::Main()->WorldToScreen(Find("Bystander")->Position())) - Vec2(960, 540);
    EXPECT_LT(glm::distance(Vec2(Newest().Owner().LocalPosition()), speaker + Vec2(-70, 70)), 0.5f);
    Find("Bystander")->Destroy();
    // The speaker is gone, yet the line must still complete, or SecondsUntil fails after 20 s.
    Lasts(line);
}

TEST_F(DialogueTest, ABubbleStaysWholeOnEveryScreenAndItsTailOnItsSpeaker) {
    const auto shown = [] {
        DialogueController& bubble = Newest();
        const Vec3 at = bubble.Owner().LocalPosition() + bubble.anchor->LocalPosition();
        // The border's bounds are local to its object, so the offsets of bubble, anchor and border
        // are added up to compare them with the visible canvas.
        return bubble.border->Bounds().Moved(Vec2(at + bubble.border->Owner().LocalPosition()));
    };
    const std::pair<float, LocationType> edges[] = {{-30, LocationType::LeftTop}, {30, LocationType::RightBottom}};
    for (const Vec2 screen : {Vec2(1280, 720), Vec2(720, 1280), Vec2(2400, 1000)}) {
        Screen::Resize(screen);
        for (const auto& [x, corner] : edges) {
            // Scales with the screen's shape: 30 becomes 7.5 at 1280 by 720, but about 2.4 at 720
            // by 1280. Each corner asks the bubble to lean out past the nearer edge.
            Find("Bystander")->SetX(x / screen.y * screen.x / 16 * 9 / 4);
            Manager().AddDialogue(kBystander, kLong, {.boneName = "none", .locType = corner});
            world.RunSeconds(0.5f);
            const Rect visible = Canvas::Visible();
            // A rectangle equals its intersection with the visible area only when it lies wholly
            // inside it.
            EXPECT_EQ(shown().Intersection(visible), shown()) << screen.x << " " << x;
            const Vec3 tip =
                Newest().Owner().LocalPosition() + Newest().anchor->LocalPosition() + Newest().angle->LocalPosition();
            EXPECT_GT(tip.x, shown().min.x) << screen.x << " " << x;
            EXPECT_LT(tip.x, shown().max.x) << screen.x << " " << x;
        }
    }
}

TEST_F(DialogueTest, ABubbleShrinksFromAnEarlierLinesSize) {
    Manager().AddDialogue(kKyo, kShort, {.fromDialogueID = kLong, .changeTime = 0});
    const Vec2 own = Newest().border->size;
    EXPECT_LT(own.x, 300);
    // With a change time, the bubble starts at the long line's width of 566 and shrinks to its own
    // size over that time.
    Manager().AddDialogue(kKyo, kShort, {.fromDialogueID = kLong, .changeTime = 0.5f});
    EXPECT_EQ(Newest().border->size.x, 566);
    EXPECT_NEAR(SecondsUntil([&] { return Newest().border->size == own; }), 0.5f, 0.06f);
}

TEST_F(DialogueTest, AClickLineWaitsForEAfterItsArrowAndTheNextLineHasNone) {
    const Component& story = Story(
        "Optimize, {PlayDialogue: {objectID: 1, dialogueID: 9001, needClick: true, dontNeedWait: true}}, "
        "{WaitDialogue: 9001}");
    const Component& waiting = Story("{wait: 9}, ClickDialogue");
    // E is set before the arrow appears, and must not end the line.
    Keys().Ebutton = true;
    EXPECT_NEAR(SecondsUntil([&] { return Newest().nextAngle->IsRunning(); }), 1.7f, 0.05f);
    world.RunSeconds(4);
    EXPECT_TRUE(story.IsEnabled());
    Tap("LeftPad");
    world.Run();
    EXPECT_FALSE(story.IsEnabled());

    const Component& next = Story("{PlayDialogue: {objectID: 2, dialogueID: 9001}}");
    EXPECT_FALSE(Newest().nextAngle->IsRunning());
    EXPECT_GT(SecondsUntil([&] { return !next.IsEnabled(); }), 1.5f);
    // ClickDialogue comes after nine seconds, when both lines are over, and has to finish with
    // nothing left to click.
    SecondsUntil([&] { return !waiting.IsEnabled(); });
    EXPECT_FALSE(Manager().GetNeedClickDialogue());
}

}  // namespace
