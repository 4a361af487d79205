/*
 * Works the workshop's switchboard and the claw it powers. The fixture loads the scene and lets it
 * settle for five frames; the tests then press switches, start the screen or change floors through
 * the board, and let time pass to see it overload, cool and hand control back. Board, claw and
 * heroes are reached through global lookups, so state set in one pass of a loop is still there in
 * the next.
 */
#include "chapters/ch00_02/shop/switchboard.h"

#include "chapters/ch00_02/shop/claw.h"
#include "chapters/common/staging.h"
#include "heroes/follow_object.h"
#include "heroes/input_controller.h"
#include "platform/render/sprite.h"
#include "support/test_world.h"

namespace {

constexpr int kOverdrive = 4, kClaw = 90, kOverdriveTrigger = 64;

class Workshop : public testing::Test {
protected:
    Workshop() {
        world.Load("Workshop");
        world.Run(5);
    }

    static ElectricButtonsController& Board() { return *ElectricButtonsController::Get(); }
    static std::string Showing(int objectID) { return std::string(Actor<Skeleton>(objectID).State().Current(0)); }

    TestWorld world{{"workshop"}};
};

}  // namespace

TEST_F(Workshop, ASwitchCutsOffAllThatItFeeds) {
    // Entry n lists the ids that still have power with switch n off. Switch 1 leaves just id 2,
    // and switch 3 takes 4 and 5 down with it, leaving 0126. The ids -1 and 7 lie outside the
    // board and must be refused, so they appear in no entry.
    const std::string poweredWithout[] = {"123456", "2", "013456", "0126", "012356", "012346", "012345"};
    for (int off = 0; off < 7; ++off) {
        Board().PressSwitch(off);
        std::string powered;
        for (int id = -1; id <= 7; ++id) powered += Board().CanUse(id) ? std::to_string(id) : "";
        EXPECT_EQ(powered, poweredWithout[off]);
        // A second press turns the switch back on, so the next pass again has a single switch off.
        Board().PressSwitch(off);
    }
}

TEST_F(Workshop, OnOverdriveTheBoardBlowsAndCoolsBeforeItStartsAgain) {
    Board().StartScreen();
    EXPECT_FALSE(Board().buttonList[5]->Sibling<Sprite>()->IsEnabled());
    world.RunSeconds(6.9f);
    EXPECT_TRUE(Board().open);
    world.RunSeconds(0.2f);
    // Starting the screen during the overload must change nothing: about seven seconds after the
    // first start the board has blown, and it needs up to two more before it can be pressed.
    Board().StartScreen();
    EXPECT_TRUE(Board().overload && !Board().open);
    world.RunSeconds(2);
    EXPECT_TRUE(Board().canPress && !Board().overload);

    Board().PressSwitch(kOverdrive);
    Board().StartScreen();
    EXPECT_EQ(Showing(86), "kai");
    EXPECT_TRUE(Board().buttonList[5]->Sibling<Sprite>()->IsEnabled());
    world.RunSeconds(10);
    EXPECT_TRUE(Board().CanControlPaw());
}

TEST_F(Workshop, GoingDownstairsKeepsTheOverdriveRunningUntilTheWayBack) {
    Board().StartScreen();
    Board().ElectricToFirstFloor();
    // Longer than the seven seconds or so that the board lasts upstairs, so still being open shows
    // that the stay downstairs holds the overload off.
    world.RunSeconds(10);
    EXPECT_TRUE(Board().open);
    EXPECT_TRUE(SceneController::Get().GetTriggerByID(kOverdriveTrigger));

    Board().EnterSecondFloor();
    Board().ElectricToFirstFloor();
    world.RunSeconds(3);
    EXPECT_TRUE(Board().overload);
    EXPECT_FALSE(SceneController::Get().GetTriggerByID(kOverdriveTrigger));

    Board().EnterElectricRoom();
    world.RunSeconds(2.1f);
    EXPECT_TRUE(Board().canPress && !Board().overload);
}

TEST_F(Workshop, BlowingTheBoardHandsTheClawBackForTheHeroWhoLeads) {
    for (const int leader : {kKyo, kDD}) {
        // The leader is told by whom DD follows: with Kyo as target Kyo leads, with none DD does.
        Actor<FollowObject>(kDD).SetTarget(leader == kKyo ? Ref(Actor<SkeletonAnimation>(kKyo)) : nullptr);
        // Both are cleared so that control found afterwards must have come from the board.
        Actor<Character>(kKyo).canControl = Actor<Character>(kDD).canControl = false;
        Board().open = Board().controlPaw = Actor<PawController>(kClaw).canControl = true;
        Board().PressSwitch(2);
        world.RunSeconds(2.1f);
        EXPECT_FALSE(Actor<PawController>(kClaw).canControl);
        EXPECT_EQ(Actor<Character>(kKyo).canControl, leader == kKyo);
        EXPECT_EQ(Actor<Character>(kDD).canControl, leader == kDD);
    }
}

TEST_F(Workshop, TheClawKeepsToItsRailAndGrabsOnlyAtRest) {
    PawController& claw = Actor<PawController>(kClaw);
    InputController& joypad = *InputController::Get();
    Actor<Character>(kKyo).canControl = false;
    claw.canControl = true;

    joypad.x = 1;
    world.Run();
    for (int frame = 0; frame < 5 * 60; ++frame) {
        // Pressed anew before each frame, so the claw has 300 chances to grab while it is being
        // steered and must refuse them.
        joypad.jump = true;
        world.Run();
    }
    EXPECT_NEAR(claw.Position().x, claw.rightPoint, 0.1f);
    EXPECT_NE(Showing(kClaw), "2");

    joypad.x = 0;
    joypad.jump = true;
    world.Run();
    EXPECT_EQ(Showing(kClaw), "2");
    // Steering during the grab must not move the claw, so it is still at the right end ten frames
    // later.
    joypad.x = -1;
    world.Run(10);
    EXPECT_NEAR(claw.Position().x, claw.rightPoint, 0.1f);
}
