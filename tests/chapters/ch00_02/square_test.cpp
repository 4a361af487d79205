/*
 * Loads the town at the square and checks the seesaw, the ladders and the lift. Tests put a hero
 * or the lift in place, press the stick or button, and put a story condition through Tell; the
 * condition itself carries out the action when it holds. Several switch Behaviours off first, so
 * that the town's own story does not act in between. Triggers and fields are reached by number,
 * and have to be open before they can notice a hero.
 */
#include "chapters/ch00_02/town/dd02.h"
#include "chapters/ch00_02/town/kyo02.h"
#include "chapters/ch00_02/town/lift.h"
#include "chapters/ch00_02/town/seesaw.h"
#include "chapters/ch00_02/town/town_ids.h"
#include "chapters/ch00_02/town/town_steps.h"
#include "chapters/stage.h"
#include "heroes/follow_object.h"
#include "interaction/interactive_field_test.h"
#include "interaction/scene_trigger.h"
#include "interface/dialogue_controller.h"
#include "interface/dialogue_mgr.h"
#include "platform/storage/prefs.h"

namespace {

/// The town, resumed at the square.
class Square : public Stage {
protected:
    // The scene reads its checkpoint as it loads, so storing it comes first.
    Square() {
        Use<Prefs>().SetInt("SavePoint", Town::Checkpoints::kPastBridge);
        world.Load("Scene_02");
        world.Run(10);
        kyo = KyoCharacter::Get();
        dd = DDCharacter::Get();
    }
};

}  // namespace

TEST_F(Square, ALeapToTheRoadLeavesTheSeesawAloneAfterOneThatTippedIt) {
    Tell("{SetFollowTarget: {followObjectID: 2}}");
    dd->Owner().SetPosition({295, 6.7f, 0});
    Tell("{DDJumpToTarget: {target: [298.74, 4.23, 0], SeesawChangeState: touch_left_short}}");
    ASSERT_TRUE(world.RunUntil([] { return !Town::Seesaw().right; }));
    // The seesaw is tipped back by hand, so that a second tipping would show.
    Tell("{use: play, who: 12, animation: touch_right}");

    dd->Owner().SetPosition({285, 6.7f, 0});
    // Without parameters this leap names no change for the seesaw. The touch_left_short of the
    // leap before must not be reused.
    Tell("DDJumpToTarget");
    world.RunSeconds(1);
    EXPECT_TRUE(Town::Seesaw().right);
}

TEST_F(Square, TheBulbDoesNotPassForWhatKyoCarriedBefore) {
    KYO_Character02::Get()->pickUpItemTriggerID = Town::Zone::kEye;
    Tell("{use: act, animation: KYO_pickuplight}");
    // Checking the hold first makes sure that the pickup took place, so the cleared id is its
    // doing.
    ASSERT_TRUE(kyo->holdTinyObject);
    EXPECT_EQ(KYO_Character02::Get()->pickUpItemTriggerID, 0);
}

TEST_F(Square, DDReachesTheSeesawFromBetweenTheBoundsOnceItIsFree) {
    LiftController& lift = *LiftController::Get();
    const auto reachesFrom = [&](float x) {
        lift.Owner().SetX(x);
        return lift.CanJumpToSeesaw();
    };
    // Even the middle is refused while the robot plays, so the place alone is not enough.
    // Afterwards both bounds count as inside, and 0.01 beyond either does not.
    EXPECT_FALSE(reachesFrom(lift.canJumpToSeesawMiddlePoint));

    lift.robotPlay = false;
    EXPECT_TRUE(reachesFrom(lift.canJumpToSeesawLeftPoint));
    EXPECT_TRUE(reachesFrom(lift.canJumpToSeesawRightPoint));
    EXPECT_FALSE(reachesFrom(lift.canJumpToSeesawLeftPoint - 0.01f));
    EXPECT_FALSE(reachesFrom(lift.canJumpToSeesawRightPoint + 0.01f));
}

TEST_F(Square, EveryTenthSeatOnTheSeesawDrawsTheChildrensRemark) {
    Find("Behaviours")->SetActive(false);
    // The trigger is opened before Kyo is put on it, and two frames pass so that he is registered
    // there before the first question.
    Story().SetTriggerByID(Town::Zone::kSeesawLeft, true);
    kyo->Owner().SetPosition(Story().GetTriggerByID(Town::Zone::kSeesawLeft)->Position());
    kyo->canControl = true;
    world.Run(2);

    const DialogueMgr& bubbles = *DialogueMgr::Get();
    std::vector<int> remarkedOn;
    for (int seat = 1; seat <= 20; ++seat) {
        // A remark may still be current from an earlier seat, so a new one is known by its changed
        // genID. Zero stands for no remark at all.
        const int before = bubbles.GetCurDialogue() ? bubbles.GetCurDialogue()->genID : 0;
        Joypad().Ebutton = true;
        Tell("{Scene02Condition: KYOPlaySeasaw}");
        ASSERT_TRUE(kyo->specialState && KYO_Character02::Get()->onTheSeesaw) << seat;
        const Ref<DialogueController> newest = bubbles.GetCurDialogue();
        if (newest && newest->genID != before) {
            EXPECT_EQ(newest->_contentID, 20090);
            EXPECT_EQ(newest->followObjectID, Town::Cast::kSeesawRobot1);
            remarkedOn.push_back(seat);
        }
        // Getting off needs a press of its own. Both flags must be clear again, or the next seat
        // would start from a locked state.
        Joypad().Ebutton = true;
        Tell("{Scene02Condition: KYONotPlaySeasaw}");
        ASSERT_FALSE(kyo->specialState || kyo->dontChangeState) << seat;
    }
    EXPECT_THAT(remarkedOn, testing::ElementsAre(10, 20));
}

TEST_F(Square, KyoAtTheFootOrTopOfALadderHeadsForItsPoint) {
    Find("Behaviours")->SetActive(false);
    // As when he is aboard, for the deck's ladder.
    Find("Obstacles/Ship/ShipOutside")->SetActive(true);
    world.Run();
    // Opens the trigger as well as giving its place, which is why it is called for 25 even though
    // the result is dropped.
    const auto placeOfTrigger = [&](int id) {
        Story().SetTriggerByID(id, true);
        return Story().GetTriggerByID(id)->Owner().Position();
    };
    // Standing in two at once, he takes the last of them.
    const Vec3 foot = placeOfTrigger(22);
    placeOfTrigger(25);
    Story().GetTriggerByID(25)->Owner().SetPosition(foot);

    struct Case {
        int trigger;
        float y;
        const char* condition;
        const char* point;
    };
    // A trigger works in one direction only: 20 answers to up and not to down, 21 the other way
    // round, and a stick at rest gives nothing. The row for 22 expects Ladder3 because 25 now lies
    // in the same spot.
    for (const Case& each : {
             Case{20, 1, "OnTheUpField", "Ladder0"},
             Case{22, 1, "OnTheUpField", "Ladder3"},
             Case{24, 1, "OnTheUpField", "Ladder2"},
             Case{21, -1, "OnTheDownField", "Ladder0"},
             Case{23, -1, "OnTheDownField", "Ladder1"},
             Case{26, -1, "OnTheDownField", "Ladder3"},
             Case{21, 1, "OnTheUpField", nullptr},
             Case{20, -1, "OnTheDownField", nullptr},
             Case{20, 0, "OnTheUpField", nullptr},
         }) {
        kyo->Owner().SetPosition(placeOfTrigger(each.trigger) + Vec3(0, 0.1f, 0));
        world.Run(3);
        // Cleared so that a point left from the row before cannot pass for this one's.
        kyo->curInteractive = nullptr;
        Joypad().y = each.y;
        Tell(fmt::format("{{Scene02Condition: {}}}", each.condition));
        if (each.point) {
            EXPECT_EQ(kyo->curInteractive, Find(fmt::format("StaticObject/Points/{}", each.point)))
                << each.trigger << " " << each.condition;
        } else {
            EXPECT_FALSE(kyo->curInteractive) << each.trigger << " " << each.condition;
        }
    }
}

TEST_F(Square, DDWheelsTheLiftAheadOfHimAndLetsGoAtEitherEndOfItsTrack) {
    Find("Behaviours")->SetActive(false);
    LiftController& lift = *LiftController::Get();
    DD_Character02& pusher = *DD_Character02::Get();
    const auto animationOf = [](int id) {
        return SceneController::Get().GetSkeletonAnimationByID(id)->State().Current(0);
    };
    // The player has DD, who follows nobody.
    kyo->canControl = false;
    pusher.canControl = true;
    pusher.follow->SetTarget(nullptr);
    Story().curCharacter = dd;

    struct Case {
        float direction;
        const char* push;
        const char* rolling;
        const char* end;
    };
    // The order matters: the second row starts from the right end, where the first has left the
    // lift, and takes it the whole way back.
    for (const Case& each :
         {Case{1, "DD_push", "move", "LiftRightPoint"}, Case{-1, "DD_push_revert", "move_revert", "LiftLeftPoint"}}) {
        pusher.Owner().SetPosition(lift.pushPoint->Position());
        world.Run(3);
        Joypad().Ebutton = true;
        Tell("{Scene02Condition: HoldLift}");
        ASSERT_TRUE(pusher.holdObject && pusher.Lift == &lift.Owner()) << each.push;

        Joypad().x = each.direction;
        world.RunSeconds(0.5f);
        EXPECT_EQ(pusher.aniStateListener->curState, each.push);
        EXPECT_EQ(animationOf(Town::Cast::kLift), each.rolling);
        // DD stays 3.2 to the left of the lift whichever way it rolls, so the same sum gives its
        // place from his in both rows.
        EXPECT_NEAR(lift.Position().x - pusher.Position().x, 3.2f, 1e-3f);

        EXPECT_TRUE(world.RunUntil([&] { return !pusher.holdObject; }));
        // He lets go as soon as it passes the end, not a stride later.
        const Vec3 end = Find(each.end)->Position();
        EXPECT_NEAR(pusher.Position().x + 3.2f, end.x, 0.1f);
        Joypad().x = 0;
        world.Run(2);
        // The lift may have run slightly past the end when he let go. With the stick released it
        // has to settle exactly on the point.
        EXPECT_EQ(lift.Position(), end);
        EXPECT_EQ(animationOf(Town::Cast::kLift), "stay");
    }
}

TEST_F(Square, OnceKyoIsFlungOffTheSeesawItOffersItsSeatsAgain) {
    Find("Behaviours")->SetActive(false);
    KYO_Character02& rider = *KYO_Character02::Get();
    const auto openFields = [] {
        std::vector<int> open;
        for (const int field : {209, 210, 211, 212, 213}) {
            if (SceneController::Get().GetInteractiveFieldByID(field)->Owner().IsActive()) open.push_back(field);
        }
        return open;
    };
    // Sets the fields as they are during a ride: the two seats closed and the other three open.
    // The flags then mark Kyo as riding although he stands on the ground.
    for (const int field : {209, 210}) Story().SetInteractiveFieldByID(field, false);
    for (const int field : {211, 212, 213}) Story().SetInteractiveFieldByID(field, true);
    rider.onTheSeesaw = rider.specialState = true;
    rider.canControl = true;
    // Being on the ground must not end the ride by itself; the fields change only once the story
    // waits for his landing.
    world.RunSeconds(0.5f);
    EXPECT_THAT(openFields(), testing::ElementsAre(211, 212, 213));

    Tell("{Scene02Condition: WaitKYOLand}");
    world.Run(2);
    EXPECT_FALSE(rider.onTheSeesaw);
    // The match covers the whole list, so it also shows that 211 to 213 have closed.
    EXPECT_THAT(openFields(), testing::ElementsAre(209, 210));
}
