/*
 * Checks the restaurant's waiter: how he turns at a border, how his talk moves between steps, and
 * when his absence lets Kyo take the kitchen card. The tests set the listener's state directly or
 * put a story condition to it through a small behaviour tree, then read its fields.
 */
#include "chapters/ch07_08/restaurant/restaurant.h"
#include "chapters/ch07_08/city/heroes08.h"
#include "chapters/stage.h"

namespace {

/// The waiter, strolling between two borders of the restaurant.
class Waiter : public Stage {
protected:
    Waiter() {
        world.Define("rigs", R"(
restaurant_waiter:
  bones: {root: {}}
  animations: {waiter_stay: {length: 3}, waiter_walk: {}, waiter_special: {}}
)");
        SetUpStage(R"(
- {use: kyo, at: [0, 0, -0.1], class: KYO_Character08, listener: KYO_AnimationStateListener08}
- {use: dd, at: [-1.5, 0], class: DD_Character08, listener: DD_AnimationStateListener08}
- name: Waiter
  at: [4, 0]
  SkeletonAnimation: {globalID: 8205, rig: restaurant_waiter, animation: waiter_walk, loop: true}
  WaiterAnimationStateListener: {speed: 2, leftBorder: 2, rightBorder: 5}
)");
    }

    WaiterAnimationStateListener& Listener() { return world.Get<WaiterAnimationStateListener>("Waiter"); }

    // The marker becomes active only if the node before it in the sequence succeeds. A new name
    // for each call keeps an earlier answer from counting again.
    bool Asks(const std::string& node) {
        const std::string mark = fmt::format("Held{}", ++m_Marks);
        world.Build(fmt::format("- {{name: {}, active: false}}", mark));
        Tell(fmt::format("{{succeed: {{sequence: [{}, {{activate: {}}}]}}}}", node, mark));
        return Find(mark)->IsActiveInScene();
    }

    int m_Marks = 0;
};

TEST_F(Waiter, HisStrollStopsExactlyAtABorderAndTurnsHimBack) {
    Listener().ChangeToState("waiter_walk", 0, true);
    // From x 4 at speed 2 the border at 5 is half a second away, well inside the limit.
    ASSERT_TRUE(world.RunUntil([&] { return Listener().curState == "waiter_stay"; }, 2));
    EXPECT_EQ(Listener().Position().x, 5);
    EXPECT_LT(Listener().speed, 0);
}

TEST_F(Waiter, HisTalkGoesToItsSecondStepAndBackAndForthFromThere) {
    std::vector<int> steps;
    for (const char* member : {"CheckWaiterTalkState0", "CheckWaiterTalkState1", "CheckWaiterTalkState2",
                               "CheckWaiterTalkState1", "CheckWaiterTalkState0"}) {
        // Asking also moves the talk on, so the order of the members matters.
        const bool held = Asks(fmt::format("{{Scene08Condition: {}}}", member));
        steps.push_back(held ? Listener().talkState : -1);
    }
    // From 0 he goes to 1, then 2, 1 and 2; the last question, for step 0, fails and records -1.
    EXPECT_THAT(steps, testing::ElementsAre(1, 2, 1, 2, -1));
}

TEST_F(Waiter, KyoMayTakeTheCardOnlyWhileTheWaiterIsInTheKitchen) {
    EXPECT_FALSE(KYO_Character08::CheckPickKitchenCard());
    Listener().inGlassDoor = true;
    EXPECT_TRUE(KYO_Character08::CheckPickKitchenCard());
}

}  // namespace
