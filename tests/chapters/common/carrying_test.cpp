/*
 * Exercises how Kyo and DD take, carry, lay down, throw, use up and hand over items, how they look
 * while laden, and how they ride a moving prop. A test usually writes an item's trigger id to
 * pickUpItemTriggerID and calls PickUp on the CarriedItems table, whose rows set grip, throw force
 * and lay-down depth. From then on holdTinyObject marks the hand as full, and Throw, PutDown,
 * HandOver and UseUp start from that state. The look tests vary carryPoses or carryLooks and read
 * the animation shown; riding works separately, through Board and Alight.
 */
#include "chapters/common/carried_items.h"
#include "chapters/common/conditions.h"
#include "chapters/common/riding.h"
#include "chapters/stage.h"
#include "interaction/interactive_field_test.h"
#include "interaction/scene_trigger.h"
#include "interface/ui_controller.h"
#include "interface/ui_throw_controller.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/shape.h"

using testing::ElementsAre;

namespace {

constexpr int kCan = 31;
constexpr int kCrate = 32;
constexpr int kFarCrate = 33;

/// Kyo with a can and a crate at his wheels, and a second crate out of reach. Each item's prompt shares its id.
class Carrying : public Stage {
protected:
    Carrying() {
        SetUpStage(R"(
- {use: kyo, at: [0, 0, -0.1], class: KyoCharacter, listener: KyoListener}
- {use: dd, at: [-6, 0], class: DDCharacter, listener: DDListener, together: false}
- {name: Scene, children: [{name: DynamicObjects, children: [{name: Items}]}]}
- {name: Instances}
)" + Item("Can", kCan, 0.5f) +
                   Item("Crate", kCrate, -0.5f) + Item("FarCrate", kFarCrate, 20));
    }

    // Gives an item a solid sphere of radius 0.2, a wider trigger of radius 0.6 as its reach, and
    // a prompt at the same x. Kyo starts at x 0, so the can at 0.5 and the crate at -0.5 are
    // within reach and the one at 20 is not. Doubled braces come out of the formatting as single
    // ones.
    static std::string Item(const std::string& name, int id, float x) {
        return fmt::format(R"(
- name: {0}
  layer: Item
  at: [{2}, 0.2]
  SphereShape: {{radius: 0.2}}
  RigidBody: {{}}
  children: [{{name: Reach, SphereShape: {{radius: 0.6, trigger: true}}, SceneTrigger: {{triggerID: {1}, initOpen: true}}}}]
- {{use: hotspot, field: {1}, at: [{2}, 0], kyoPoint: ~}}
)",
                           name, id, x);
    }

    // The item must still exist, since the lookup is dereferenced; once an item is used up, ask
    // ItemOfTrigger itself.
    Object& ItemObject(int id) { return *ItemOfTrigger(id); }
    bool Offered(int field) { return Story().GetInteractiveFieldByID(field)->Owner().IsActive(); }
    bool Taken(int field) { return Story().GetInteractiveFieldByID(field)->hasTaken; }

    /// A press of the prompt of `field` on this frame.
    void Press(int field) {
        Story().interactiveID = field;
        Joypad().Ebutton = true;
    }

    /// Presses jump once, and returns the take-off, the flight and the landing that Kyo shows.
    std::vector<std::string> JumpOnce() {
        std::vector<std::string> seen;
        Joypad().jump = true;
        // Records a state only when it differs from the last one, so each phase appears once
        // however many frames it lasts. Jump is released as soon as the take-off begins, and the
        // run ends when prepareJump drops again after something was seen.
        EXPECT_TRUE(world.RunUntil([&] {
            const std::string& state = kyo->aniStateListener->curState;
            if (kyo->prepareJump && (seen.empty() || seen.back() != state)) seen.push_back(state);
            if (kyo->prepareJump) Joypad().jump = false;
            return !seen.empty() && !kyo->prepareJump;
        }));
        return seen;
    }

    // What a row leaves out keeps its default. The crate has no throwForce, which is why Throw
    // refuses it, and the far crate is known by its trigger alone.
    const CarriedItems items{
        {.trigger = kCan, .grip = {.bone = "left_hand", .localZ = 0.02f}, .throwForce = 100},
        {.trigger = kCrate, .intangibleInHand = true, .putDownZ = -1.25f},
        {.trigger = kFarCrate},
    };
};

}  // namespace

TEST_F(Carrying, AnItemIsTakenOnceCarriedAlongAndLaidDownUnderTheLooseItems) {
    // No row has trigger 99, so there is nothing to pick up.
    kyo->pickUpItemTriggerID = 99;
    EXPECT_FALSE(items.PickUp(*kyo));

    kyo->pickUpItemTriggerID = kCrate;
    ASSERT_TRUE(items.PickUp(*kyo));
    EXPECT_TRUE(kyo->holdTinyObject && Taken(kCrate) && !Offered(kCrate));
    // In the hand the body is kinematic, and the shape is off because the crate's row sets
    // intangibleInHand. PutDown has to undo both.
    EXPECT_TRUE(ItemObject(kCrate).Get<RigidBody>()->kinematic);
    EXPECT_FALSE(ItemObject(kCrate).Get<Shape>()->IsEnabled());

    // His hand is full: another item stays where it is, and its prompt with it.
    kyo->pickUpItemTriggerID = kCan;
    EXPECT_FALSE(items.PickUp(*kyo));
    EXPECT_TRUE(Offered(kCan) && !Taken(kCan));
    // The refused pick-up leaves the crate as the carried item, although pickUpItemTriggerID was
    // just set to the can.
    EXPECT_EQ(kyo->CarriedTriggerID(), kCrate);

    Walk(1, 1);
    Object& crate = ItemObject(kCrate);
    EXPECT_NEAR(crate.Position().x, kyo->ani->BoneInWorld("left_hand").x, 1e-3);
    // A crate cannot be thrown; it stays in his hand.
    EXPECT_FALSE(items.Throw(*kyo));
    EXPECT_EQ(kyo->CarriedTriggerID(), kCrate);

    ASSERT_TRUE(items.PutDown(*kyo));
    EXPECT_FALSE(kyo->holdTinyObject);
    EXPECT_EQ(crate.Parent(), Find("Scene/DynamicObjects/Items"));
    EXPECT_EQ(crate.Position().z, -1.25f);
    EXPECT_TRUE(Offered(kCrate) && !Taken(kCrate));
    EXPECT_FALSE(crate.Get<RigidBody>()->kinematic);
    EXPECT_TRUE(crate.Get<Shape>()->IsEnabled());
    EXPECT_FALSE(items.PutDown(*kyo));
}

TEST_F(Carrying, AThrowGoesTheWayHeFacesAndAUsedUpItemIsGoneWithItsTrigger) {
    for (const float facing : {-1.f, 1.f}) {
        Walk(facing, 0.2f);
        kyo->pickUpItemTriggerID = kCan;
        ASSERT_TRUE(items.PickUp(*kyo));
        world.Run(5);
        Object& can = ItemObject(kCan);
        // Read only after a few frames in his hand, so that the distance is measured from there
        // and not from where the can lay.
        const float from = can.Position().x;
        ASSERT_TRUE(items.Throw(*kyo));
        world.RunSeconds(1);
        // Multiplying by the facing makes a throw to either side count as positive: a can that
        // goes from 0 to -0.5 while he faces -1 gives 0.5.
        EXPECT_GT((can.Position().x - from) * facing, 0.3f) << facing;
        EXPECT_TRUE(Offered(kCan) && !kyo->holdTinyObject);
        // Brings him to the can, so that the next pick-up starts beside it.
        kyo->Owner().SetX(can.Position().x);
        world.Run(5);
    }

    kyo->pickUpItemTriggerID = kCan;
    ASSERT_TRUE(items.PickUp(*kyo));
    UI_ThrowController& button = *UIController::Instance->throwCtrl;
    // Both flags are set first, to show that putting the button away for Kyo leaves DD's alone.
    button.SetPickUp(kDD, true);
    button.SetPickUp(kKyo, true);
    UseUp(*kyo);
    PutAwayThrowButton(*kyo);
    EXPECT_TRUE(!button.KYOPickUp && button.DDPickUp);
    world.Run();
    EXPECT_FALSE(kyo->holdTinyObject);
    EXPECT_FALSE(ItemOfTrigger(kCan));
    EXPECT_FALSE(Story().GetTriggerByID(kCan));
}

TEST_F(Carrying, AHandedOverItemFollowsItsNewHolder) {
    kyo->pickUpItemTriggerID = kCan;
    items.PickUp(*kyo);
    HandOver(*kyo, *dd, {.bone = "DD_hand6"});
    dd->enableTinyObject = true;  // he is not the player's, and shows what he holds only when the story says so
    EXPECT_FALSE(kyo->holdTinyObject);
    EXPECT_EQ(dd->CarriedTriggerID(), kCan);
    world.Run(3);
    EXPECT_NEAR(ItemObject(kCan).Position().x, dd->ani->BoneInWorld("DD_hand6").x, 1e-3);

    // Empty hands have nothing to give.
    HandOver(*kyo, *dd, {.bone = "DD_hand6"});
    EXPECT_EQ(dd->CarriedTriggerID(), kCan);
}

TEST_F(Carrying, HeReachesForTheFirstPressedItemThatHeStandsBy) {
    // A bare id stands for both prompt and item, while the last entry pairs prompt 77 with the
    // can.
    const std::vector<ItemReach> order{kFarCrate, kCrate, kCan, {77, kCan}};
    EXPECT_FALSE(ReachesForItem(*kyo, order));

    Press(kCan);
    EXPECT_TRUE(ReachesForItem(*kyo, order));
    EXPECT_EQ(kyo->pickUpItemTriggerID, kCan);

    // A prompt of another id may offer the same item.
    Press(77);
    // Cleared so that the check below cannot pass on the value left by the press before.
    kyo->pickUpItemTriggerID = 0;
    EXPECT_TRUE(ReachesForItem(*kyo, order));
    EXPECT_EQ(kyo->pickUpItemTriggerID, kCan);

    // The far crate's prompt is pressed, but he is nowhere near it.
    Press(kFarCrate);
    EXPECT_FALSE(ReachesForItem(*kyo, order));
    kyo->isGrounded = false;
    Press(kCan);
    EXPECT_FALSE(ReachesForItem(*kyo, order));
    // The last argument drops the demand that he be grounded: in the air the same press fails with
    // it and succeeds without it.
    EXPECT_TRUE(ReachesForItem(*kyo, order, false));
    EXPECT_FALSE(ReachesForItem(*dd, order, false));

    kyo->pickUpItemTriggerID = kCrate;
    items.PickUp(*kyo);
    EXPECT_TRUE(CarriesOneOf(*kyo, {kCan, kCrate}));
    EXPECT_FALSE(CarriesOneOf(*kyo, {kCan}));
}

TEST_F(Carrying, SomethingLargeBendsKyoOverWhateverHeDoes) {
    kyo->carryPoses = {.largeItems = {kCrate}, .smallStand = "KYO_stay1"};

    // Empty-handed he idles and jumps as ever.
    EXPECT_THAT(JumpOnce(), ElementsAre("KYO_jump1_1", "KYO_jump1_2", "KYO_jump1_3"));

    // With something small in his hand, he keeps to the one stand, with no other idle in between.
    kyo->pickUpItemTriggerID = kCan;
    items.PickUp(*kyo);
    world.Run();
    // RunUntil is expected to give up at its limit, which means that no other animation took the
    // place of KYO_stay1 in all that time.
    EXPECT_FALSE(world.RunUntil([&] { return !kyo->IsShowing("KYO_stay1"); }, 20));
    EXPECT_FALSE(kyo->CarriesLarge());
    EXPECT_THAT(JumpOnce(), ElementsAre("KYO_jump1_1", "KYO_jump1_2", "KYO_jump1_3"));
    items.PutDown(*kyo);

    kyo->pickUpItemTriggerID = kCrate;
    items.PickUp(*kyo);
    world.Run(2);
    EXPECT_TRUE(kyo->CarriesLarge());
    EXPECT_TRUE(kyo->IsShowing("KYO_stay8"));
    Joypad().x = 1;
    world.RunSeconds(0.3f);
    EXPECT_TRUE(kyo->IsShowing("KYO_walk1_body4"));
    EXPECT_TRUE(kyo->bodyConstraint->IsEnabled());
    Joypad().x = 0;
    EXPECT_THAT(JumpOnce(), ElementsAre("KYO_jump2_1", "KYO_jump2_2", "KYO_jump2_3"));
    world.RunSeconds(1);
    EXPECT_TRUE(kyo->IsShowing("KYO_stay8"));
}

// Walking on split wheels or into a wall, what he carries may come first: something large always does, something
// small only in the chapters that say so.
TEST_F(Carrying, WhatHeCarriesComesBeforeSplitWheelsAndWallsAsTheChapterSays) {
    world.Build("- {use: wall, at: [1.5, 0]}");
    kyo->carryPoses = {.largeItems = {kCrate}};
    struct Case {
        int item;
        bool split;
        bool anything;
        const char* walk;
        int track;
    };
    // With the wheels split, the small can normally loses to the wheels' walk, and against the
    // wall to the blocked pose; walksLadenWithAnything turns both into KYO_walk1. The crate gives
    // KYO_walk1_body4 either way, without that flag. The split walk is looked for on track 1, so
    // each case names its track.
    for (const Case& c :
         {Case{kCrate, true, false, "KYO_walk1_body4", 0}, Case{kCrate, false, false, "KYO_walk1_body4", 0},
          Case{kCan, true, false, "KYO_walk1_wheels", 1}, Case{kCan, false, false, "KYO_unableclimbup1_2", 0},
          Case{kCan, true, true, "KYO_walk1", 0}, Case{kCan, false, true, "KYO_walk1", 0}}) {
        kyo->carryPoses.walksLadenWithAnything = c.anything;
        kyo->pickUpItemTriggerID = c.item;
        items.PickUp(*kyo);
        kyo->splitBody = c.split;
        Joypad().x = 1;
        world.RunSeconds(1);
        EXPECT_EQ(kyo->ani->State().Current(c.track), c.walk) << c.item << c.split << c.anything;
        Joypad().x = 0;
        kyo->splitBody = false;
        // The hand must be empty before the next case, because PickUp refuses while something is
        // held.
        items.PutDown(*kyo);
        world.Run(2);
    }
}

TEST_F(Carrying, AThingWithASkeletonAndNoTriggerIsLargeWhereTheChapterSaysSo) {
    world.Build("- {name: Robot, SkeletonAnimation: {rig: dd}}");
    Object& robot = *Find("Robot");
    // Picked up directly on the character, with no row in the table and no trigger id, so
    // largeItems could not list it.
    kyo->PickUp(robot, {.bone = "left_hand"});
    EXPECT_FALSE(kyo->CarriesLarge());
    kyo->carryPoses.largeIfAnimated = true;
    EXPECT_TRUE(kyo->CarriesLarge());
    // Clearing the flag is enough to count as empty-handed, even though the robot was never put
    // down.
    kyo->holdTinyObject = false;
    EXPECT_FALSE(kyo->CarriesLarge());
}

TEST_F(Carrying, DDShowsTheLookOfTheFirstRowThatHoldsWhatHeCarries) {
    // Rows are tried in order and the first match wins. The can takes the first row and the far
    // crate the second; the last has no items and so matches whatever is left, such as the crate.
    // Placed earlier, it would hide the rows after it.
    dd->carryLooks = {
        {.items = {kCan}, .walk = "DD_walk_withobject", .stand = "DD_stay_withobject"},
        {.items = {kFarCrate}},
        {.walk = "DD_walk_withlight", .stand = "DD_stay_withlight"},
    };
    // Walk steers whoever the player controls, so the story must first allow the change and then
    // make it, or DD would not move.
    Story().canChangeCharacter = true;
    Tell("ChangeCharacter");
    ASSERT_TRUE(dd->canControl);
    struct Case {
        int item;
        const char* walk;
        const char* stand;
    };
    for (const Case& row : {Case{kCan, "DD_walk_withobject", "DD_stay_withobject"},
                            Case{kCrate, "DD_walk_withlight", "DD_stay_withlight"}}) {
        // No real pick-up takes place: the id and the flag alone decide which look he shows.
        dd->pickUpItemTriggerID = row.item;
        dd->holdTinyObject = true;
        Walk(1, 0.3f);
        EXPECT_TRUE(dd->IsShowing(row.walk)) << row.item;
        world.Run(2);
        EXPECT_TRUE(dd->IsShowing(row.stand)) << row.item;
    }

    // A row with no animations keeps whatever he shows, and empty arms bring back his own walk.
    dd->pickUpItemTriggerID = kFarCrate;
    Walk(1, 0.3f);
    // This is the stand left over from the crate's case; the far crate's row names no animation to
    // replace it.
    EXPECT_TRUE(dd->IsShowing("DD_stay_withlight"));
    dd->holdTinyObject = false;
    Joypad().x = 1;
    world.RunSeconds(0.3f);
    EXPECT_TRUE(dd->IsShowing("DD_walk"));
}

TEST_F(Carrying, RidersGoWhereThePropGoesAndGetOffWhereTheyAre) {
    world.Build("- {name: Tile, at: [-3, 0]}");
    Object& tile = *Find("Tile");
    const Vec3 kyoAt = kyo->Position();
    const Vec3 ddAt = dd->Position();
    Board(tile);
    // Boarding changes the parent but keeps the place in the world, so nobody jumps when the ride
    // begins.
    EXPECT_EQ(kyo->Position(), kyoAt);
    EXPECT_TRUE(kyo->specialState && dd->specialState);
    EXPECT_EQ(dd->Owner().Parent(), &tile);

    tile.Translate({0, 5, 0});
    world.Run();
    EXPECT_NEAR(kyo->Position().y, kyoAt.y + 5, 1e-4);
    EXPECT_NEAR(dd->Position().y, ddAt.y + 5, 1e-4);

    // Only DD gets off: he returns to Instances at the height the tile has reached, while Kyo
    // stays its child and remains in his special state.
    Alight({.who = Who::DD});
    EXPECT_EQ(dd->Owner().Parent(), Find("Instances"));
    EXPECT_NEAR(dd->Position().y, ddAt.y + 5, 1e-4);
    EXPECT_FALSE(dd->specialState);
    EXPECT_TRUE(kyo->specialState);
    EXPECT_EQ(kyo->Owner().Parent(), &tile);

    // On a lift he walks about as he likes, and leaves whatever the story has set.
    Alight({.who = Who::Kyo});
    // Set by hand before boarding, to show that with holdsStill false neither Board nor Alight
    // touches the flag; an ordinary Alight would have cleared it.
    dd->specialState = true;
    Board(tile, {.who = Who::DD, .holdsStill = false});
    EXPECT_EQ(dd->Owner().Parent(), &tile);
    Alight({.who = Who::DD, .holdsStill = false});
    EXPECT_TRUE(dd->specialState);
    EXPECT_FALSE(kyo->specialState);
}
