/*
 * Loads the slide and checks how keys and swipes answer its questions, and that the ride reaches
 * the next chapter whatever the answers. A question is opened by StartJudge or by the ride itself,
 * input is fed as from a device, and PressCorrect tells whether the first answer was right. The
 * heroes move by themselves throughout.
 */
#include "chapters/ch00_02/slide/scene0201_controller.h"
#include "chapters/ch00_02/slide/sliding_heroes.h"
#include "chapters/common/staging.h"
#include "heroes/input_controller.h"
#include "platform/physics/raycast.h"
#include "platform/storage/prefs.h"
#include "support/test_world.h"

namespace {

using Direction = Scene0201Controller::Direction;

class Slide : public testing::Test {
protected:
    Slide() {
        world.Load("Scene_02_01");
        world.RunSeconds(1.5f);
    }

    // Press and release are both fed before the one frame runs, so a tap shorter than a frame has
    // to count.
    void Press(std::initializer_list<Key> keys) {
        for (const bool down : {true, false}) {
            for (const Key key : keys) Use<Input>().FeedKey(key, down);
        }
        world.Run();
    }

    // The finger rests for a frame, then its move and its lift arrive together in the next, as in
    // a quick flick.
    void Stroke(Vec2 from, Vec2 by) {
        Use<Input>().FeedTouch({.position = from});
        world.Run();
        Use<Input>().FeedTouch({.position = from + by});
        Use<Input>().FeedLift(0);
        world.Run();
    }

    template <class Act>
    bool IsUp(Act answer) {
        Scene0201Controller::Get()->StartJudge(true, Direction::Up);
        answer();
        return Scene0201Controller::Get()->PressCorrect();
    }

    TestWorld world;
};

/// Three bits: which of the questions get the right answer.
class SlideAnswers : public Slide, public testing::WithParamInterface<int> {};

float HeightAboveGround(Vec3 position) {
    // The ray starts 3 above the hero, so ground that he has sunk into is still found and gives a
    // negative height. Without ground the result is infinite, which fails the comparison.
    const auto ground = CastRay(position + Vec3(0, 3, 0), kDown, 20, LayerMask{"Floor"});
    return ground ? position.y - ground->point.y : INFINITY;
}

}  // namespace

TEST_F(Slide, OnlyTheFirstKeyOrSwipeAnswers) {
    const Vec2 middle(900, 500);
    EXPECT_TRUE(IsUp([&] { Press({Key::Up}), Press({Key::Left}); }));
    EXPECT_FALSE(IsUp([&] { Press({Key::Left}), Press({Key::Up}); }));
    EXPECT_TRUE(IsUp([&] { Press({Key::Left, Key::Up}); })) << "up comes first within a frame";
    // The longer axis decides: 100 up outweighs 60 left, while 60 up loses to 100 right.
    EXPECT_TRUE(IsUp([&] { Stroke(middle, {-60, 100}); }));
    EXPECT_FALSE(IsUp([&] { Stroke(middle, {100, 60}), Press({Key::Up}); }));
    EXPECT_TRUE(IsUp([&] { Stroke(middle, {20, 0}), Press({Key::Up}); })) << "a sloppy tap is no answer";

    Stroke(middle, {0, 100});
    EXPECT_FALSE(IsUp([&] { world.Run(); })) << "a swipe made before the question is not kept for it";
    // The stopped clock stays stopped, so this case has to come last.
    Time::SetScale(0);
    EXPECT_FALSE(IsUp([&] { Stroke(middle, {0, 100}); })) << "the menu is open";
}

TEST_F(Slide, NoTouchStopsOrTurnsTheHeroes) {
    const Character& kyo = Actor<Character>(kKyo);
    for (const Vec2 place : {Vec2(50, 50), Vec2(300, 500)}) {
        Stroke(place, {-30, 0});
        Stroke(place, {0, 0});
        EXPECT_EQ(InputController::Get()->x, 1);
        EXPECT_GT(kyo.velocity.x, 0);
    }
}

TEST_P(SlideAnswers, EveryStuntEndsOnTheGroundAndTheRideInTheNextChapter) {
    const std::pair<const char*, Key> questions[] = {
        {"Tips/Jump", Key::Up}, {"Tips/Duck", Key::Down}, {"Tips/LeanBack", Key::Left}};
    const Ref<Character> kyo = Actor<Character>(kKyo), dd = Actor<Character>(kDD);

    for (int frame = 0; dd->aniStateListener->curState != "DD_walk_glide4"; ++frame) {
        ASSERT_LT(frame, 60 * 60);
        for (int i = 0; i < 3; ++i) {
            const auto [cue, key] = questions[i];
            const bool asked = Find(cue)->IsActive();
            // A right answer taps its key on every tenth frame while the cue shows; a question
            // without its bit gets no key. A parameter of 5, binary 101, answers the jump and the
            // lean but not the duck.
            Use<Input>().FeedKey(key, asked && GetParam() & 1 << i && frame % 10 == 0);
        }
        world.Run();
        for (const Ref<Character>& hero : {kyo, dd}) {
            // Heights are judged only under control, as a hero in the middle of a stunt may
            // rightly be in the air.
            if (!hero->canControl) continue;
            ASSERT_NEAR(HeightAboveGround(hero->Position()), 0.1f, 0.2f)
                << hero->aniStateListener->curState << " at x " << hero->Position().x;
        }
    }
    // The judge still holds the result of the last question, the lean, whose bit is 4.
    EXPECT_EQ(Scene0201Controller::Get()->PressCorrect(), bool(GetParam() & 4));
    EXPECT_TRUE(world.RunUntil([] { return Use<Prefs>().GetInt(PrefKey::kSceneID) == 3; }));
}
INSTANTIATE_TEST_SUITE_P(Slide, SlideAnswers, testing::Range(0, 8));
