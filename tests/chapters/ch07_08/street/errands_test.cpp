/*
 * Follows two pieces of street business: the errand for the Asia boy, and the little girl's talk.
 * In the first, the newsstand settles which book is chosen, the white boy lends it, and the Asia
 * boy opens the elevator once he has both a book and an ice cream. In the second, Kyo's lines and
 * the girl's advance by separate indices, and only his complete the task. The tests call the
 * listeners directly and use the stage mainly to find them by ID.
 */
#include "chapters/ch07_08/street/errands.h"
#include "chapters/ch07_08/city/heroes08.h"
#include "chapters/ch07_08/street/little_girl.h"
#include "chapters/stage.h"

namespace {

// These repeat the globalID values in the stage text below and have to change together with them.
constexpr int kNewsstand = 8101, kWhiteBoy = 8108, kAsiaBoy = 8103, kRoom = 8123, kLockSign = 8104;

/// The lower street's errand, with people who only go through their animations.
class Errand : public Stage {
protected:
    Errand() {
        world.Define("rigs", R"(
errand_prop:
  bones: {root: {}}
  animations: {stay: {}, book01: {}, book02: {}, book03: {}, shine: {}, talk03: {}, getobject: {length: 0.2},
               watchpad: {length: 0.2}, eaticecream: {length: 0.2}, elevator: {}, unlock: {}, walk: {}}
)");
        SetUpStage(R"(
- {use: kyo, at: [0, 0, -0.1], class: KYO_Character08, listener: KYO_AnimationStateListener08}
- {use: dd, at: [-1.5, 0], class: DD_Character08, listener: DD_AnimationStateListener08}
- {name: Scene, children: [{name: DynamicObjects, children: [{name: Items}]}, {name: Puzzles, children: [{name: Puzzle-2, children: [{name: Obstacles, children: [{name: ElevatorObstacle}]}]}]}]}
- name: Newsstand
  SkeletonAnimation: {globalID: 8101, rig: errand_prop, animation: stay}
  NewsstandAnimationStateListener: {states: [book01, shine, book02], whiteBoyLines: [80001, 80002, 80003]}
- name: WhiteBoy
  SkeletonAnimation: {globalID: 8108, rig: errand_prop, animation: stay}
  WhiteBoyConsoleAnimationStateListener: {newsstand: Newsstand, idleState: [stay], idleWeight: [1]}
- name: AsiaBoy
  SkeletonAnimation: {globalID: 8103, rig: errand_prop, animation: stay}
  AsiaBoyAnimationStateListener: {hand: ./Hand, idleState: [stay], idleWeight: [1]}
  children: [{name: Hand}]
- {name: Room, SkeletonAnimation: {globalID: 8123, rig: errand_prop, animation: stay}, AsiaRoomAnimationStateListener: {idleState: [stay], idleWeight: [1]}}
- {name: LockSign, SkeletonAnimation: {globalID: 8104, rig: errand_prop, animation: stay}, AnimationStateListener: {}}
)" + Item("Book", 8121) +
                   Item("IceCream", 8102) + Item("SecondIceCream", 8120));
    }

    // The trigger sits on a child, so the item's ID has to be looked for below the object that
    // Give hands over.
    static std::string Item(const std::string& name, int trigger) {
        return fmt::format(
            "- {{name: {}, children: [{{name: Reach, SphereShape: {{radius: 0.3, trigger: true}}, "
            "SceneTrigger: {{triggerID: {}, initOpen: true}}}}]}}\n",
            name, trigger);
    }

    template <class T>
    T& Listener(int id) {
        // Both the animation and the listener beside it must exist, as neither lookup is checked.
        return *Story().GetSkeletonAnimationByID(id)->Sibling<T>();
    }

    const std::string& Showing(int id) {
        // Asks for the base listener, so one helper serves people and props alike.
        return Story().GetSkeletonAnimationByID(id)->Sibling<AnimationStateListener>()->curState;
    }

    /// Hands him the item, and lets him deal with it.
    void Give(const std::string& item) {
        // The object is handed over before the animation plays. One second leaves room for
        // getobject and the reactions to it, which last 0.2 each in this rig.
        Listener<AsiaBoyAnimationStateListener>(kAsiaBoy).GetObject(*Find(item));
        Story().PlayAnimation(kAsiaBoy, "getobject");
        world.RunSeconds(1);
    }
};

TEST_F(Errand, TheLastBookShownIsTheChosenOneAndItCountsAsLentEvenWithoutACopyOnTheStand) {
    auto& newsstand = Listener<NewsstandAnimationStateListener>(kNewsstand);
    newsstand.PlayNextAnimation();
    world.Run();
    EXPECT_EQ(newsstand.selectBook, "book01");
    newsstand.PlayNextAnimation();
    world.Run();
    EXPECT_EQ(Showing(kNewsstand), "shine");
    // The stand now shows shine, which is no book, so the choice stays with the one shown before
    // it.
    EXPECT_EQ(newsstand.selectBook, "book01");
    newsstand.PlayNextAnimation();
    world.Run();
    EXPECT_EQ(newsstand.selectBook, "book02");
    // Three states have been shown, so the index is one past the last entry.
    EXPECT_EQ(newsstand.stateIndex, 3);

    auto& boy = Listener<WhiteBoyConsoleAnimationStateListener>(kWhiteBoy);
    // Asked before and after GetBook, to show that this call is what makes the book count as lent.
    EXPECT_FALSE(boy.CheckLendBook());
    boy.GetBook();
    EXPECT_TRUE(boy.CheckLendBook());
    EXPECT_FALSE(kyo->holdTinyObject);
}

// The parameter tells whether the book is given first; the outcome must be the same either way.
class EitherOrder : public Errand, public testing::WithParamInterface<bool> {};

TEST_P(EitherOrder, TheAsiaBoyOpensTheWayOnceHeHasABookAndAnIceCream) {
    const bool bookFirst = GetParam();
    Give(bookFirst ? "Book" : "IceCream");
    // One thing alone must leave the way shut, whichever it is.
    EXPECT_TRUE(Find("ElevatorObstacle")->IsActiveInScene());
    EXPECT_NE(Showing(kLockSign), "unlock");
    Give(bookFirst ? "IceCream" : "Book");
    const auto& asiaBoy = Listener<AsiaBoyAnimationStateListener>(kAsiaBoy);
    EXPECT_TRUE(asiaBoy.hasBook && asiaBoy.hasIcecream);
    EXPECT_FALSE(Find("ElevatorObstacle")->IsActiveInScene());
    EXPECT_EQ(Showing(kLockSign), "unlock");
    EXPECT_EQ(Showing(kRoom), "elevator");
}

// Bool supplies false and true, so the test runs once for each order.
INSTANTIATE_TEST_SUITE_P(BookFirst, EitherOrder, testing::Bool());

TEST_F(Errand, ASecondThingThatIsNotTheBookIsOnlyAnotherIceCream) {
    Give("IceCream");
    // This item has trigger 8120 where the book has 8121. It leaves hasBook false, so the obstacle
    // stays.
    Give("SecondIceCream");
    const auto& asiaBoy = Listener<AsiaBoyAnimationStateListener>(kAsiaBoy);
    EXPECT_TRUE(asiaBoy.hasIcecream);
    EXPECT_FALSE(asiaBoy.hasBook);
    EXPECT_TRUE(Find("ElevatorObstacle")->IsActiveInScene());
}

}  // namespace

namespace {

// Gives Kyo two lines and the girl four, so that the end of each list is reached within a few
// calls.
class LittleGirl : public Stage {
protected:
    LittleGirl() {
        world.Define("rigs", "little_girl: {bones: {root: {}}, animations: {stay: {}, talk01: {}}}");
        SetUpStage(R"(
- {use: kyo, at: [0, 0, -0.1], class: KYO_Character08, listener: KYO_AnimationStateListener08}
- {use: dd, at: [-1.5, 0], class: DD_Character08, listener: DD_AnimationStateListener08}
- name: Girl
  SkeletonAnimation: {globalID: 8107, rig: little_girl, animation: stay}
  LittleGirlConsoleAnimationStateListener:
    {roleLines: [80001, 80002], girlLines: [80003, 80004, 80005, 80001], idleState: [stay], idleWeight: [1],
     talkState: [talk01], talkWeight: [1]}
)");
    }

    LittleGirlConsoleAnimationStateListener& Girl() {
        return world.Get<LittleGirlConsoleAnimationStateListener>("Girl");
    }
};

TEST_F(LittleGirl, AfterHerLastLineSheGoesBackAndForthBetweenHerLastTwo) {
    std::vector<int> said;
    for (int i = 0; i < 7; ++i) {
        // Noted before she speaks, so the list holds the index of the line she is about to say.
        said.push_back(Girl().girlLineIndex);
        Girl().GirlTalkToRole();
    }
    // Her four lines have indices 0 to 3. After 3 she steps back to 2, and from then on alternates
    // between the two.
    EXPECT_THAT(said, testing::ElementsAre(0, 1, 2, 3, 2, 3, 2));
}

TEST_F(LittleGirl, TheTalkIsDoneWhenKyoHasSaidAllHisLines) {
    // The same number as the girl's globalID in the stage text.
    constexpr int kTask = 8107;
    Girl().RoleTalkToGirl();
    EXPECT_FALSE(Story().GetTaskComplete(kTask));
    Girl().RoleTalkToGirl();
    EXPECT_TRUE(Story().GetTaskComplete(kTask));
    Girl().RoleTalkToGirl();
    // The third call finds no line left: the index stays at 2, the number of his lines, instead of
    // running on.
    EXPECT_EQ(Girl().roleLineIndex, 2);
}

}  // namespace
