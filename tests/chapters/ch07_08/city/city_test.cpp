/*
 * Builds small worlds from text layouts and checks the city's story steps, heroes and moving props
 * in them. Story steps go through Asks, which runs a node in a behaviour tree and reads the
 * outcome from a marker object that the tree switches on. Other tests call a component directly
 * and let frames pass before they read positions, states or material values. Order within a test
 * matters, because later checks build on the control, triggers and poses that earlier ones left
 * behind.
 */
#include "camera/camera_controller.h"
#include "chapters/ch07_08/city/city_ids.h"
#include "chapters/ch07_08/city/elevators.h"
#include "chapters/ch07_08/city/heroes08.h"
#include "chapters/ch07_08/city/hologram.h"
#include "chapters/ch07_08/city/listeners08.h"
#include "chapters/ch07_08/city/sky_bridge.h"
#include "chapters/ch07_08/city/sky_bridge_tiles.h"
#include "chapters/ch07_08/upper/electricity_room.h"
#include "chapters/common/riding.h"
#include "chapters/stage.h"
#include "heroes/follow_object.h"
#include "heroes/jamie_follow_controller.h"
#include "interaction/interactive_field_test.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/drawable.h"
#include "platform/skeleton/bone_follower.h"
#include "platform/storage/prefs.h"

using namespace City;

namespace {

/// Kyo and DD in the city, side by side in the reach of a few of the street's small things, and of the zones that the
/// story asks about.
class City08 : public Stage {
protected:
    // The Reach spheres have radius 3 around (0.3, 0.3); Kyo stands about 0.4 from that centre and
    // DD about 1.8, so both are in reach. The items share one spot, so a pick-up's choice is
    // settled by state and order, not by distance.
    City08() {
        SetUpStage(R"(
- {use: kyo, at: [0, 0, -0.1], class: KYO_Character08, listener: KYO_AnimationStateListener08, follow: Scene08FollowObject}
- {use: dd, at: [-1.5, 0], class: DD_Character08, listener: DD_AnimationStateListener08, follow: Scene08FollowObject}
- {name: Scene, children: [{name: DynamicObjects, children: [{name: Items}]}]}
- {name: Instances}
- {use: trigger, id: 8228, at: [0, 0], width: 8, height: 6}
- {use: trigger, id: 8223, at: [0, 0], width: 8, height: 6}
- {use: hotspot, field: 8208, at: [30, 0], who: [kyo, dd]}
)" + Item("IceCream", Street::kIceCream, false) +
                   Item("EBook", Street::kBooks[0], false) + Item("Card", Upper::kKitchenCard, true));
        Story().canChangeCharacter = true;
    }

    // Returns a layout entry to append to the stage's text. The body is a small sphere, while the
    // trigger id sits on a much larger child sphere. Doubled braces print as single ones in the
    // format string.
    static std::string Item(const std::string& name, int id, bool kinematic) {
        return fmt::format(R"(
- name: {0}
  layer: Item
  at: [0.3, 0.3]
  SphereShape: {{radius: 0.2}}
  RigidBody: {{kinematic: {2}}}
  children: [{{name: Reach, SphereShape: {{radius: 3, trigger: true}}, SceneTrigger: {{triggerID: {1}, initOpen: true}}}}]
)",
                           name, id, kinematic);
    }

    KYO_Character08& Kyo() { return *KYO_Character08::Get(); }
    DD_Character08& DD() { return *DD_Character08::Get(); }

    /// Whether the story's node holds now, with E pressed if `pressE`.
    bool Asks(const std::string& node, bool pressE = false) {
        // The counter gives the marker a fresh name on each call. With a repeated name, Find could
        // return one that an earlier question had already switched on.
        const std::string mark = fmt::format("Held{}", ++m_Marks);
        world.Build(fmt::format("- {{name: {}, active: false}}", mark));
        Joypad().Ebutton = pressE;
        // A sequence goes on to its next child after a success, so the marker comes on when the
        // node succeeds and stays off when it fails. The outer succeed lets the tree end alike in
        // both cases.
        Tell(fmt::format("{{succeed: {{sequence: [{}, {{activate: {}}}]}}}}", node, mark));
        return Find(mark)->IsActiveInScene();
    }

    bool ConsoleOffered() { return Story().GetInteractiveFieldByID(Upper::kKitchenConsole)->Owner().IsActive(); }

    // Who is played is held in both canControl flags and in the story's curCharacter, so they
    // change together. A partial change would leave the flags and the story naming different
    // heroes.
    void GiveControlTo(Hero& hero, Hero& other) {
        hero.canControl = true;
        other.canControl = false;
        Story().curCharacter = hero;
    }

private:
    int m_Marks = 0;
};

TEST_F(City08, KyoReachesForTheFirstLooseThingInTheStorysOrderAndLeavesTheCardOnItsRail) {
    // His reach leaves the press for his pick-up to see.
    EXPECT_TRUE(Asks("{sequence: [{Scene08Condition: KYOPickUp}, {InputTest: E}]}", true));
    EXPECT_EQ(Kyo().pickUpItemTriggerID, Street::kIceCream);

    Story().SetTriggerByID(Street::kIceCream, false);
    EXPECT_TRUE(Asks("{Scene08Condition: KYOPickUp}", true));
    EXPECT_EQ(Kyo().pickUpItemTriggerID, Street::kBooks[0]);

    // Once free of its rail the card is chosen although the book is still open, so it comes before
    // the book in the order. Until now its kinematic body kept it out.
    ItemOfTrigger(Upper::kKitchenCard)->Get<RigidBody>()->kinematic = false;
    EXPECT_TRUE(Asks("{Scene08Condition: KYOPickUp}", true));
    EXPECT_EQ(Kyo().pickUpItemTriggerID, Upper::kKitchenCard);

    // Without the card, or any prompt pressed, the rest are still tried.
    Story().RemoveTriggerByID(Upper::kKitchenCard);
    EXPECT_TRUE(Asks("{Scene08Condition: KYOPickUp}", true));
    EXPECT_EQ(Kyo().pickUpItemTriggerID, Street::kBooks[0]);
    EXPECT_FALSE(Asks("{Scene08Condition: KYOPickUp}", false));
}

TEST_F(City08, DDsReachTakesThePressSoThatNothingElseAnswersIt) {
    GiveControlTo(DD(), Kyo());
    // The inverted InputTest succeeds when E no longer counts as pressed, so it has to come after
    // the pick-up that uses up the press. The card is still kinematic here, which does not keep DD
    // from it.
    EXPECT_TRUE(Asks("{sequence: [{Scene08Condition: DDPickUp2}, {invert: {InputTest: E}}]}", true));
    EXPECT_EQ(DD().pickUpItemTriggerID, Upper::kKitchenCard);
}

TEST_F(City08, EachHeroHoldsTheBookInHisOwnHand) {
    Kyo().pickUpItemTriggerID = Street::kBooks[0];
    Kyo().aniStateListener->HandleEvent(Kyo().ani->State(), 0, "A_Kyo_pickup");
    EXPECT_EQ(ItemOfTrigger(Street::kBooks[0])->Get<BoneFollower>()->offset, Vec3(0, 0.1f, 0));
    // The throw ends Kyo's hold before DD takes the same book. The book being the same, the
    // different offset read below comes from the hero.
    Kyo().aniStateListener->HandleEvent(Kyo().ani->State(), 0, "A_Kyo_throw");

    DD().pickUpItemTriggerID = Street::kBooks[0];
    DD().aniStateListener->HandleEvent(DD().ani->State(), 0, "A_DD_pickup");
    EXPECT_EQ(ItemOfTrigger(Street::kBooks[0])->Get<BoneFollower>()->offset, Vec3(0.1f, -0.15f, 0));
}

TEST_F(City08, TheIceCreamHandedOverAfterAThawIsHeldFastAndNoLongerOffered) {
    world.Build("- {use: hotspot, field: 8102, at: [0.3, 0.3], who: [kyo, dd]}");
    world.Run();
    Object& iceCream = *ItemOfTrigger(Street::kIceCream);
    // The item is looked up and then switched off, so the event itself has to bring it back. The
    // kinematic body keeps physics from pulling it out of his hand.
    iceCream.SetActive(false);
    Kyo().aniStateListener->HandleEvent(Kyo().ani->State(), 0, "A_Kyo_showicecream");
    EXPECT_TRUE(iceCream.IsActiveInScene());
    EXPECT_TRUE(Kyo().holdTinyObject);
    EXPECT_TRUE(iceCream.Get<RigidBody>()->kinematic);
    EXPECT_FALSE(Story().GetInteractiveFieldByID(Street::kIceCream)->Owner().IsActive());
}

TEST_F(City08, DDTakesAStepUpTheBlockWhileKyoIsPlayedButOnlyInsideItsOpenZone) {
    // The zone spans x -2 to -1, so DD at -1.5 is inside and Kyo at 0 is not. A step that looked
    // at the played hero's place would fail the first question.
    world.Build("- {use: trigger, id: 8323, at: [-1.5, 0], width: 1, height: 4}");
    world.Run();
    ASSERT_EQ(Story().CurCharacterID(), kKyo);
    EXPECT_TRUE(Asks("{Scene08Condition: ClimbStage2}", true));
    EXPECT_FALSE(Asks("{Scene08Condition: ClimbStage2}", false));
    DD().Owner().SetPosition({-4, 0, 0});
    world.Run(2);
    EXPECT_FALSE(Asks("{Scene08Condition: ClimbStage2}", true)) << "out of the zone";
    DD().Owner().SetPosition({-1.5f, 0, 0});
    world.Run(2);
    Story().SetTriggerByID(Block::kStages[1], false);
    EXPECT_FALSE(Asks("{Scene08Condition: ClimbStage2}", true)) << "the zone is closed";
}

TEST_F(City08, AStepWhosePeopleOrPropsAreNotInTheSceneFailsAndDoesNothing) {
    // The steps run one after another in the same world, so a change made by a step before it
    // failed would carry over to the next ones and to the check after the loop.
    for (const char* step : {"{Scene08Condition: CheckWaiterTalkState0}", "{Scene08Condition: NewsstandPlayAnimation}",
                             "{Scene08Condition: CheckPowerMachineOff}", "{Scene08Condition: UnLockZackerState}",
                             "{Scene08Condition: StreetInit}", "{Scene08Condition2: AniSkyBridgeVerticalTile2}",
                             "{Scene08Condition2: CheckAsiaBoyHasBook}", "{Scene08Condition2: ActionEnterParkInit}",
                             "{Scene08Condition2: ActionBackStreetFromElectricityRoomInit}",
                             "{Scene08Condition2: CheckHasInteractRestaurantCard}"}) {
        EXPECT_FALSE(Asks(step)) << step;
    }
    // Frozen for the jet, which is not there.
    EXPECT_NE(Kyo().ani->timeScale, 0);
}

TEST_F(City08, ARemarkOnTheStreetComesOnceButTheTruckSendsThemBackEveryTime) {
    EXPECT_TRUE(Asks("{Scene08Condition: TriggerDialogNPC3}"));
    EXPECT_FALSE(Asks("{Scene08Condition: TriggerDialogNPC3}"));
    EXPECT_TRUE(Asks("{Scene08Condition: TriggerBackByTruck}"));
    EXPECT_TRUE(Asks("{Scene08Condition: TriggerBackByTruck}"));
}

TEST_F(City08, TheKitchenConsoleGivesTheCardToWhoeverIsPlayedAndTakesItBack) {
    // DD is put behind Kyo first, so the empty target found below is the console's doing and not
    // his starting state.
    Tell("{SetFollowTarget: {followObjectID: 2, targetObjectID: 1}}");
    EXPECT_TRUE(Asks("{Scene08Condition: KichenConsoleStart}"));
    EXPECT_TRUE(Kyo().controlKitchenCard);
    EXPECT_FALSE(DD().follow->GetTarget()) << "DD waits while Kyo steers";
    EXPECT_TRUE(Asks("{Scene08Condition: CheckKYOControlKitchenCard}"));

    EXPECT_TRUE(Asks("{Scene08Condition: KichenConsoleStart}"));
    EXPECT_FALSE(Kyo().controlKitchenCard);
    EXPECT_EQ(DD().follow->GetTarget(), Kyo().ani);
}

TEST_F(City08, TheSwitchGoesByWhoIsPlayedAndOffersTheConsoleOnlyForAFreeHero) {
    // Each switch in this test starts from what the last one left. Here both heroes are free, so
    // the one left behind follows the one now played.
    Tell("{ChangeCharacter08: {}}");
    EXPECT_EQ(Story().CurCharacterID(), kDD);
    EXPECT_TRUE(DD().canControl);
    EXPECT_EQ(Kyo().follow->GetTarget(), DD().ani);
    EXPECT_TRUE(ConsoleOffered());

    // DD is held by the story: he stays where he is, and is not to be sent to the console.
    DD().specialState = true;
    Tell("{ChangeCharacter08: {}}");
    EXPECT_EQ(Story().CurCharacterID(), kKyo);
    EXPECT_FALSE(DD().follow->GetTarget());
    EXPECT_FALSE(ConsoleOffered());
    DD().specialState = false;

    // Busy with DD, Kyo takes over at once and leaves the console as it was.
    Tell("{ChangeCharacter08: {}}");
    // The switch just above made DD the played hero again, so the flag is set on the one about to
    // take over. Tell's result of 1 is what checks that he does so at once.
    Kyo().dontChangeState = true;
    EXPECT_EQ(Tell("{ChangeCharacter08: {}}"), 1);
    EXPECT_TRUE(Kyo().canControl);
    EXPECT_FALSE(DD().canControl);
}

TEST_F(City08, WhereTheHeroesAreIsNotedForEachAndAskedOfAllThatAreChosen) {
    EXPECT_TRUE(Asks("{SetLocatioinState08: {kyo: true, state: 3}}"));
    EXPECT_TRUE(Asks("{CheckLocatioinState08: {kyo: true, state: 3}}"));
    EXPECT_FALSE(Asks("{CheckLocatioinState08: {kyo: true, dd: true, state: 3}}"));
    EXPECT_TRUE(Asks("{SetLocatioinState08: {dd: true, state: 3}}"));
    EXPECT_TRUE(Asks("{CheckLocatioinState08: {kyo: true, dd: true, state: 3}}"));
    // With neither hero chosen there is nothing to compare, so the check succeeds even for state
    // 7, which was set for nobody.
    EXPECT_TRUE(Asks("{CheckLocatioinState08: {state: 7}}"));
}

TEST_F(City08, AHeroLeftToTheStoryOrFollowingComesDownOnTheFloorAndTheJumpEndsHoweverLittleHeIsThrown) {
    // Four throws for two heroes, each following or not, make 16 jumps in one world. The what text
    // goes unquoted into a layout entry's name, so a comma or brace in it would break the entry.
    const struct {
        Vec3 velocity;
        const char* what;
    } kThrows[] = {
        {{0, 12, 0}, "straight up"},
        {{2, 12, 0}, "up and along"},
        {{0, 65 * Time::Delta(), 0}, "so little that he hangs at the top for a frame"},
        {{0, 0, 0}, "not at all"},
    };
    for (const bool following : {false, true}) {
        for (const bool isDD : {false, true}) {
            // The conditional operator needs a common type, and the two characters are different
            // classes. With one side cast to Hero&, the other converts to the base.
            Hero& hero = isDD ? static_cast<Hero&>(DD()) : Kyo();
            Hero& other = isDD ? static_cast<Hero&>(Kyo()) : DD();
            GiveControlTo(other, hero);
            hero.follow->SetTarget(following ? other.ani : nullptr);
            // A failed cast to a reference throws std::bad_cast, so a listener that is no
            // GravityJumper stops the test here.
            const GravityJumper& jumper = dynamic_cast<GravityJumper&>(*hero.aniStateListener);
            for (const auto& [velocity, what] : kThrows) {
                SCOPED_TRACE(fmt::format("{} {}, thrown {}", following ? "following" : "left to the story",
                                         isDD ? "DD" : "Kyo", what));
                float peak = hero.Position().y;
                // The loop can only clear this flag, and does so only for a following hero. For
                // one left to the story, the check at the end holds by itself.
                bool heldWhileFollowing = true;
                const std::string name = fmt::format("Throw{}{}{}", following, isDD, what);
                world.Build(fmt::format(
                    "- {{name: {}, BehaviourTree: [{{CharacterJump08: {{isDD: {}, velocity: [{}, {}, 0]}}}}]}}", name,
                    isDD, velocity.x, velocity.y));
                int frames = 0;
                // The tree is switched off once its node has finished, which is the normal way
                // out. The count ends the wait for a jump that does not finish, and reaching 300
                // is then reported as a failure.
                for (; world.Get<BehaviourTree>(name).IsEnabled() && frames < 300; ++frames) {
                    world.Run();
                    peak = std::max(peak, hero.Position().y);
                    // The node sees the landing on the frame after it.
                    if (following && !jumper.JumpComplete()) heldWhileFollowing &= hero.specialState;
                }
                EXPECT_LT(frames, 300) << "the jump never ended";
                EXPECT_NEAR(hero.Position().y, 0, 0.01) << "he is back on the floor, not at the top of his jump";
                // The two slight throws are left out because they hardly lift him. The peak began
                // at his standing height near 0, so passing 0.5 takes a real rise.
                if (velocity.y >= 12) {
                    EXPECT_GT(peak, 0.5f);
                }
                EXPECT_TRUE(heldWhileFollowing);
                EXPECT_FALSE(hero.specialState);
                world.RunSeconds(0.5f);
            }
        }
    }
}

}  // namespace

namespace {

TEST(SkyBridge, AFloatingTileSettlesBelowItsLineAndDipsFurtherOnlyUnderEachHerosOwnWeight) {
    TestWorld world;
    // The volumes are 2 wide around x -3 and 3, and move with the tile as its children. At 40 tall
    // they still hold a body at y -5 when the tile has sunk: from -9 they reach from -29 to 11.
    world.Build(R"(
- {name: Line, at: [0, 0]}
- name: Tile
  SkyBridgeTile: {criticalPoint: Line}
  children:
    - {name: KyoScale, at: [-3, 0], BoxShape: {size: [2, 40, 2], trigger: true}, CheckOnSkyBridge: {bridgeTile: Tile, isKyo: true}}
    - {name: DDScale, at: [3, 0], BoxShape: {size: [2, 40, 2], trigger: true}, CheckOnSkyBridge: {bridgeTile: Tile}}
- {name: KyoBody, at: [0, -5], SphereShape: {radius: 0.3, trigger: true}, SceneTrigger: {triggerID: 101, initOpen: true}}
- {name: DDBody, at: [0, -5], SphereShape: {radius: 0.3, trigger: true}, SceneTrigger: {triggerID: 102, initOpen: true}}
)");
    // Moves both bodies, waits 20 seconds for the swing to die out and returns the tile's height.
    // The tile is not reset between calls, so each case starts from the last resting place.
    const auto settlesAt = [&](float kyoX, float ddX) {
        Find("KyoBody")->SetPosition({kyoX, -5, 0});
        Find("DDBody")->SetPosition({ddX, -5, 0});
        world.RunSeconds(20);
        return Find("Tile")->Position().y;
    };
    EXPECT_NEAR(settlesAt(0, 0), -8, 0.02f);
    // Each volume knows only its own hero.
    EXPECT_NEAR(settlesAt(3, -3), -8, 0.02f);
    // Kyo's weight lowers the tile by 0.3 and DD's by 0.7, and they add up: -8 - 0.3 - 0.7 = -9.
    // When Kyo leaves, it rises to -8.7.
    EXPECT_NEAR(settlesAt(-3, 0), -8.3f, 0.02f);
    EXPECT_NEAR(settlesAt(-3, 3), -9, 0.02f);
    EXPECT_NEAR(settlesAt(0, 3), -8.7f, 0.02f);

    // Paused, it hangs where it is, though the air goes on slowing it.
    auto& tile = world.Get<SkyBridgeTile>("Tile");
    // At time scale 0 a frame lasts no time, so this speed does not move the tile. The damping
    // works per frame instead: ten frames at 0.99 bring 2 down to about 1.81.
    tile.velocity = {0, 2, 0};
    Time::SetScale(0);
    world.Run(10);
    Time::SetScale(1);
    EXPECT_NEAR(Find("Tile")->Position().y, -8.7f, 0.02f);
    EXPECT_NEAR(tile.velocity.y, 2 * std::pow(0.99f, 10), 1e-4f);
}

TEST(GlassBridge, ItsPiecesRiseHalfASecondApartAndEachStopsLevelWithTheRooftops) {
    TestWorld world;
    // The pieces start at different depths, -101.5 and -99, so stopping level means that they rise
    // to a fixed height and not by a fixed distance. The curve overshoots to 1.04 before it comes
    // back to 1.
    world.Build(R"(
- {use: camera}
- name: GlassBridge
  GlassBridgeTile: {tiles: [./Piece0, ./Piece1, ./Piece2], curve: {0: 0, 0.8: 1.04, 1: 1}, duration: 2}
  ShakeCamera: {period: 30}
  children:
    - {name: Piece0, active: false, at: [0, -101.5], SkyBridgeListener: {}}
    - {name: Piece1, active: false, at: [2, -101.5], SkyBridgeListener: {}}
    - {name: Piece2, active: false, at: [4, -99], SkyBridgeListener: {}}
)");
    world.Run();
    // The first piece shows at once and the others follow at 0.5 and 1 second. The checks come at
    // 0, 0.55 and 1.05 seconds, just after each is due.
    world.Get<GlassBridgeTile>("GlassBridge").Build(0);
    const auto shown = [&](int i) { return Find(fmt::format("Piece{}", i))->IsActiveInScene(); };
    EXPECT_TRUE(shown(0));
    EXPECT_FALSE(shown(1));
    world.RunSeconds(0.55f);
    EXPECT_TRUE(shown(1));
    EXPECT_FALSE(shown(2));
    world.RunSeconds(0.5f);
    EXPECT_TRUE(shown(2));

    // The last piece starts at about 1 second and rises for 2. The clock reaches 1.05 + 2.1 =
    // 3.15, so it has stopped too.
    world.RunSeconds(2.1f);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Find(fmt::format("Piece{}", i))->Position().y, GlassBridgeTile::kTop);
}

}  // namespace

namespace {

/// Kyo leaving the electricity room with the high box, beside the power machine and its levers.
class LeavingTheElectricityRoom : public Stage {
protected:
    LeavingTheElectricityRoom() {
        world.Define("rigs", "power_machine: {bones: {root: {}}, animations: {stay: {}}}");
        SetUpStage(R"(
- {use: kyo, at: [0, 0, -0.1], class: KYO_Character08, listener: KYO_AnimationStateListener08}
- {use: dd, at: [-1.5, 0], class: DD_Character08, listener: DD_AnimationStateListener08}
- {use: jamie, at: [-1, 3.3, -0.15], following: false}
- {name: DynamicObjects, children: [{name: Points, children: [{use: jamie_target, at: [-1, 3.3, -0.15]}]}]}
- {name: Scene, children: [{name: DynamicObjects, children: [{name: Items}]}]}
- {name: Instances}
- {name: Machine, SkeletonAnimation: {globalID: 8214, rig: power_machine, animation: stay}, PowerMachineAnimationStateListener: {}}
- name: HighBox
  layer: Item
  at: [0.3, 0.3]
  BoxShape: {size: [0.4, 0.4, 0.4]}
  RigidBody: {}
  children: [{name: Reach, SphereShape: {radius: 2, trigger: true}, SceneTrigger: {triggerID: 8211, initOpen: true}}]
- {use: hotspot, field: 8211, at: [0.3, 0], kyoPoint: ~}
)");
        // PickUp works on the item named by this id, so the id is set first. An ASSERT cannot be
        // used in a constructor, so a failure here is reported and the test goes on.
        kyo->pickUpItemTriggerID = Upper::kHighBox;
        EXPECT_TRUE(KyoItems08().PickUp(*kyo));
    }

    // Works by a marker like the Asks of City08, but leaves the joypad alone, so a test that needs
    // E pressed sets it beforehand.
    bool Asks(const std::string& node) {
        const std::string mark = fmt::format("Held{}", ++m_Marks);
        world.Build(fmt::format("- {{name: {}, active: false}}", mark));
        Tell(fmt::format("{{succeed: {{sequence: [{}, {{activate: {}}}]}}}}", node, mark));
        return Find(mark)->IsActiveInScene();
    }

    int m_Marks = 0;
};

TEST_F(LeavingTheElectricityRoom, TheHighBoxStaysBehindWhereItCanBePickedUpAgain) {
    ASSERT_TRUE(kyo->holdTinyObject);
    EXPECT_TRUE(Asks("{Scene08Condition2: ActionBackStreetFromElectricityRoomInit}"));
    EXPECT_FALSE(kyo->holdTinyObject);
    Object& box = *ItemOfTrigger(Upper::kHighBox);
    EXPECT_EQ(box.Parent()->Name(), "Items");
    EXPECT_FALSE(box.Get<RigidBody>()->kinematic);
    EXPECT_FALSE(Story().GetInteractiveFieldByID(Upper::kHighBox)->hasTaken);
    EXPECT_FALSE(Find("Jamie")->Get<JamieFollowController>()->follow) << "the power is still on";

    // The step sets the box down at a fixed place, whatever Kyo's own position. Vec2 drops z, so
    // depth is not compared.
    EXPECT_EQ(Vec2(box.Position()), Vec2(394.117f, -107.1676f));

    // Wherever it lies, Kyo can take it again.
    box.SetPosition({0.3f, 0.3f, 0});
    // These frames let the box's trigger meet Kyo at its new place before the pick-up is asked
    // for.
    world.Run(3);
    Story().interactiveID = Upper::kHighBox;
    Joypad().Ebutton = true;
    EXPECT_TRUE(Asks("{Scene08Condition: KYOPickUp2}"));
}

TEST_F(LeavingTheElectricityRoom, DDLeavesNothingBehindAndJamieComesAlongOnceThePowerIsOff) {
    kyo->canControl = false;
    dd->canControl = true;
    Story().curCharacter = dd;
    auto& machine = *Find("Machine")->Get<PowerMachineAnimationStateListener>();
    // With both levers off Jamie follows, unlike in the test before, where they were left on. Kyo
    // keeps the box because DD is the one played when the step runs.
    machine.leftState = machine.rightState = false;
    EXPECT_TRUE(Asks("{Scene08Condition2: ActionBackStreetFromElectricityRoomInit}"));
    EXPECT_TRUE(kyo->holdTinyObject);
    EXPECT_TRUE(Find("Jamie")->Get<JamieFollowController>()->follow);
}

}  // namespace

namespace {

/// The last of the sky bridge's tiles, with both heroes on it.
class FallingTile : public Stage {
protected:
    FallingTile() {
        world.Define("rigs", "sky_tile: {bones: {root: {}}, animations: {stay: {}, off: {}}}");
        // The dot names the object that plays the clip, which sinks from y 0 to -4 in one second.
        // The test's wait of 1.2 seconds covers that length.
        world.Define("clips", "tile_falls: {length: 1, objects: {.: {y: {0: 0, 1: -4}}}}");
        SetUpStage(R"(
- {use: kyo, at: [0, 0, -0.1], class: KYO_Character08, listener: KYO_AnimationStateListener08}
- {use: dd, at: [-1.5, 0], class: DD_Character08, listener: DD_AnimationStateListener08}
- {name: Instances}
- name: FallTile
  ClipPlayer: {clip: tile_falls}
  AniSkyBridgeFallTile: {border: ./Border}
  children:
    - {name: Tile, SkeletonAnimation: {globalID: 8400, rig: sky_tile, animation: stay}, AnimationStateListener: {}}
    - {name: Border, active: false}
)");
        Use<Prefs>().SetInt(PrefKey::kSavePoint, 4);
    }
};

TEST_F(FallingTile, CarriesBothHeroesDownAndLetsThemOffWhereTheyAreWithTheCheckpointStored) {
    auto& tile = world.Get<AniSkyBridgeFallTile>("FallTile");
    tile.Fall();
    EXPECT_TRUE(kyo->specialState && dd->specialState);
    EXPECT_TRUE(Find("FallTile/Border")->IsActiveInScene());
    world.RunSeconds(1.2f);
    const Vec3 kyoAt = kyo->Position();
    EXPECT_NEAR(kyoAt.y, -4, 0.01);

    // Kyo's place was copied before this call. Changing his parent has to keep his world position,
    // or he would jump as he is let off; the comparison below is exact.
    tile.FallEnd();
    EXPECT_EQ(kyo->Owner().Parent()->Name(), "Instances");
    EXPECT_EQ(dd->Owner().Parent()->Name(), "Instances");
    EXPECT_EQ(kyo->Position(), kyoAt);
    EXPECT_FALSE(kyo->specialState || dd->specialState);
    EXPECT_FALSE(Find("FallTile/Border")->IsActiveInScene());
    EXPECT_EQ(Prefs().GetInt(PrefKey::kSavePoint), 5);
}

}  // namespace

namespace {

TEST(Hologram, NothingIsWrittenBeforeItStartsAndThenItFlickersInAndDissolvesAway) {
    TestWorld world;
    // Durations of 100 seconds put the next change of look far beyond the test, so the values
    // below come from the first one alone.
    world.Build(R"(
- {use: camera}
- name: Figure
  Sprite: {size: 1}
  HologramControl:
    {line1Alpha: 0, line1AlphaTo: 0.8, hologramDuration: [100, 100], normalDuration: [100, 100],
     curve: [[0, 0], [1, 1]], meltCurve: [[0, 0], [2, 1]]}
)");
    auto& hologram = world.Get<HologramControl>("Figure");
    const Material& look = Find("Figure")->Get<Drawable>()->material;
    // A melt asked for before the start is kept and not yet run. GetFloat returns its second
    // argument for a value that is not set, so -1 shows that nothing was written.
    hologram.StartMelt(false);
    world.RunSeconds(1);
    EXPECT_EQ(look.GetFloat("_HologramLine1Alpha", -1), -1);
    EXPECT_EQ(look.GetFloat("_Threshold", -1), -1);

    hologram.StartHologram();
    // Halfway along its 1 second curve the line alpha is 0.5 x 0.8 = 0.4. The dissolve takes 2
    // seconds and runs from 1 to 0, so the threshold is 1 - 0.5 / 2 = 0.75.
    world.RunSeconds(0.5f);
    EXPECT_NEAR(look.GetFloat("_HologramLine1Alpha"), 0.4f, 0.02f);
    // The dissolve that was asked for first runs now, from whole.
    EXPECT_NEAR(look.GetFloat("_Threshold"), 0.75f, 0.02f);
    world.RunSeconds(0.7f);
    EXPECT_FLOAT_EQ(look.GetFloat("_HologramLine1Alpha"), 0.8f);
    // About 1.2 of the dissolve's 2 seconds have passed, so the figure goes in some 0.8 more. The
    // look reference belongs to it and must not be read afterwards.
    ASSERT_TRUE(world.RunUntil([] { return !Find("Figure"); }, 2));
}

TEST(Hologram, ItsChangesOfLookGoOnAfterTheFigureIsPutAwayAndBroughtBack) {
    TestWorld world;
    world.Build(R"(
- {use: camera}
- name: Figure
  Sprite: {size: 1}
  HologramControl:
    {line1Alpha: 0, line1AlphaTo: 0.8, hologramRate: 0, normalRate: 2, hologramDuration: [0.5, 0.5],
     normalDuration: [0.5, 0.5], curve: [[0, 0], [0.2, 1]], meltCurve: [[0, 0], [1, 1]]}
)");
    auto& hologram = world.Get<HologramControl>("Figure");
    const Material& look = Find("Figure")->Get<Drawable>()->material;
    // The curve is complete after 0.2 seconds and the duration is 0.5 at both ends of its range.
    // At 0.3 the figure therefore has its full look and is not yet due for another choice.
    hologram.StartHologram();
    world.RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(look.GetFloat("_HologramLine1Alpha"), 0.8f);
    Find("Figure")->SetActive(false);
    world.RunSeconds(0.1f);
    Find("Figure")->SetActive(true);
    // The next choice was already due: it brings the plain look back.
    world.RunSeconds(1);
    EXPECT_FLOAT_EQ(look.GetFloat("_HologramLine1Alpha"), 0);
}

}  // namespace

namespace {

/// The street elevator with both heroes and Jamie aboard, below the upper street.
class StreetElevator : public Stage {
protected:
    StreetElevator() {
        world.Define("rigs", "street_elevator: {bones: {root: {}}, animations: {stay: {}, running: {}, stop: {}}}");
        SetUpStage(R"(
- {use: kyo, at: [0, 0, -0.1], class: KYO_Character08, listener: KYO_AnimationStateListener08}
- {use: dd, at: [-1.5, 0], class: DD_Character08, listener: DD_AnimationStateListener08}
- {use: jamie, at: [-1, 3.3, -0.15], following: false}
- {name: DynamicObjects, children: [{name: Points, children: [{use: jamie_target, at: [-1, 3.3, -0.15]}]}]}
- {name: Scene, children: [{name: Puzzles, children: [{name: Puzzle-2}]}]}
- {name: Instances}
- {name: Car, SkeletonAnimation: {globalID: 8150, rig: street_elevator, animation: stay}, ElevatorAnimationStateListener: {speed: 6}}
- {name: UpperStreet, at: [0, 9]}
)");
        Board(*Find("Car"), {.holdsStill = false});
        Find("Jamie")->SetParent(Find("Car"));
    }
};

TEST_F(StreetElevator, TheCameraRidesAlongAndEveryoneGetsOffAtTheTopWhereTheLowerStreetIsGone) {
    auto& car = world.Get<ElevatorAnimationStateListener>("Car");
    car.StartMove(Find("UpperStreet"));
    world.RunSeconds(0.2f);
    // The distance is taken with the car already under way and compared 0.6 seconds later. At
    // speed 6 the car has covered at most 4.8 of its 9 units by then, so it is still running.
    const float cameraAbove = CameraController::Get()->Position().y - car.Position().y;
    world.RunSeconds(0.6f);
    EXPECT_EQ(car.curState, "running");
    EXPECT_NEAR(CameraController::Get()->Position().y - car.Position().y, cameraAbove, 0.01);

    // The car returns to stay once the ride is over, and the riders are let off by then. Jamie was
    // set up not to follow, so following is something the arrival switches on.
    ASSERT_TRUE(world.RunUntil([&] { return car.curState == "stay"; }, 5));
    EXPECT_NEAR(car.Position().y, 9, 0.2);
    EXPECT_FALSE(Find("Scene/Puzzles/Puzzle-2"));
    EXPECT_EQ(kyo->Owner().Parent()->Name(), "Instances");
    EXPECT_EQ(Find("Jamie")->Parent()->Name(), "Instances");
    EXPECT_TRUE(Find("Jamie")->Get<JamieFollowController>()->follow);
}

}  // namespace
