/*
 * Places both heroes among the ship's items and asks the sixth chapter's story members one at a
 * time whether they succeed. A test first sets the pressed prompt, the button and the heroes'
 * flags, then asks, then reads what a hero holds or what was stored. After moving a hero or adding
 * a zone it runs two frames before asking. Who may act is decided by `canControl`, position and
 * facing, so each test changes one of these between two questions.
 */
#include "chapters/ch06/dd06.h"
#include "chapters/ch06/kyo06.h"
#include "chapters/ch06/scene06_condition.h"
#include "chapters/stage.h"
#include "core/ids.h"
#include "platform/physics/rigid_body.h"
#include "platform/storage/prefs.h"

namespace {

constexpr int kDoorBar = 6102;
constexpr int kSaucer = 6401;
constexpr int kCactus = 6403;
constexpr int kBridge = 6302;
constexpr int kBridgeRight = 6311, kBridgeLeft = 6312;
constexpr int kRestaurantDoor = 6321;
constexpr int kCook = 6410;

/// Kyo with the door bar on its window, a saucer and the cactus in its pot at his wheels, and DD beside him. Each
/// item's prompt shares its id.
class Aboard : public Stage {
protected:
    Aboard() {
        SetUpStage(R"(
- {use: kyo, at: [0, 0, -0.1], class: KYO_Character06, listener: KyoListener}
- {use: dd, at: [2, 0], class: DD_Character06, listener: DDListener, together: false}
- {name: Scene, children: [{name: DynamicObjects, children: [{name: Items}]}]}
- {name: Instances}
)" + Item(kDoorBar, 0, 0.2f, true) +
                   Item(kSaucer, 0.3f, 0.2f, false) + Item(kCactus, -0.3f, 0.2f, true));
    }

    // `mounted` becomes the body's kinematic flag, which is what sets a fixed item apart from a
    // loose one here. The prompt is a child of the item and is shifted down by the item's height,
    // so for an item at 0.2 it lies at 0.2 - 0.2 = 0, on the floor with the heroes.
    static std::string Item(int id, float x, float y, bool mounted) {
        return fmt::format(R"(
- name: Item{0}
  layer: Item
  at: [{1}, {2}]
  SphereShape: {{radius: 0.1}}
  RigidBody: {{kinematic: {3}, gravity: false}}
  children:
    - {{name: Reach, SphereShape: {{radius: 1, trigger: true}}, SceneTrigger: {{triggerID: {0}, initOpen: true}}}}
    - {{use: hotspot, field: {0}, at: [0, -{2}], kyoPoint: ~}}
)",
                           id, x, y, mounted);
    }

    static std::string Zone(int id, float x) {
        return fmt::format("- {{use: trigger, id: {}, at: [{}, 0], width: 1}}\n", id, x);
    }

    /// Whether the member succeeds on this frame.
    bool Asks(const std::string& member) {
        // Each question builds a marker of its own, `Failed1`, `Failed2` and so on. With one
        // shared name, a marker lit by an earlier question could be found instead.
        const std::string failed = fmt::format("Failed{}", ++m_Asked);
        world.Build(fmt::format("- {{name: {}, active: false}}", failed));
        Tell(fmt::format("{{selector: [{{Scene06Condition: {}}}, {{activate: {}}}]}}", member, failed));
        return !Find(failed)->IsActive();
    }

    /// The same with the throw button down.
    bool Throws(const std::string& member) {
        Joypad().Tbutton = true;
        return Asks(member);
    }

    void Press(int field) {
        Story().interactiveID = field;
        Joypad().Ebutton = true;
    }

    KYO_Character06& Kyo() { return *KYO_Character06::Get(); }
    DD_Character06& DD() { return *DD_Character06::Get(); }

private:
    int m_Asked = 0;
};

TEST_F(Aboard, KyoCannotReachTheBarOnItsWindowAndTriesNothingElseThen) {
    Press(kSaucer);
    Story().interactiveID = kNoField;  // a bare press passes every prompt's test, the bar's first
    // The saucer is in reach as well, but the bar is tried first, and its refusal ends the
    // attempt.
    EXPECT_FALSE(Asks("KYOPickUp"));

    Press(kSaucer);
    ASSERT_TRUE(Asks("KYOPickUp"));
    EXPECT_EQ(Kyo().pickUpItemTriggerID, kSaucer);

    // The cactus in its pot is for its own member; the door bar, once down, is his like anything else.
    Press(kCactus);
    EXPECT_FALSE(Asks("KYOPickUp"));
    Press(kCactus);
    ASSERT_TRUE(Asks("PickUpCactus"));
    EXPECT_EQ(Kyo().pickUpItemTriggerID, kCactus);
    // Clearing this flag is all it takes to turn the bar from a fixture into something that Kyo
    // picks up with the ordinary member.
    ItemOfTrigger(kDoorBar)->Get<RigidBody>()->kinematic = false;
    Press(kDoorBar);
    ASSERT_TRUE(Asks("KYOPickUp"));
    EXPECT_EQ(Kyo().pickUpItemTriggerID, kDoorBar);
}

TEST_F(Aboard, DDTakesTheBarDownOnlyWhileKyoCannotAct) {
    Press(kDoorBar);
    ASSERT_TRUE(Asks("PickUpDoorknob"));
    EXPECT_EQ(Kyo().pickUpItemTriggerID, kDoorBar);
    EXPECT_EQ(DD().pickUpItemTriggerID, 0);

    Kyo().canControl = false;
    DD().canControl = true;
    // DD starts at x 2, away from the bar at 0. He is moved there, and the two frames let the
    // zones take notice of him.
    DD().Owner().SetX(0);
    world.Run(2);
    Press(kDoorBar);
    ASSERT_TRUE(Asks("PickUpDoorknob"));
    EXPECT_EQ(DD().pickUpItemTriggerID, kDoorBar);
}

// The middle band is closed again at 1.7 while the high one opens at 1.8, so there is a gap in
// which DD reaches nothing. The value 0.8 belongs to the middle band alone, so neighbouring bands
// do not overlap at their edge.
TEST(DDReach, ThreeBandsUpFromHisFeetWithTheirLowerEdgesIncluded) {
    TestWorld world;
    world.Build("- {name: DD, DD_Character06: {}}");
    const DD_Character06& dd = world.Get<DD_Character06>("DD");
    struct Case {
        float above;
        bool low, middle, high;
    };
    for (const Case& at :
         {Case{-0.1f, false, false, false}, Case{0, true, false, false}, Case{0.8f, false, true, false},
          Case{1.7f, false, false, false}, Case{1.8f, false, false, true}}) {
        // DD stands at the origin, so the item's y is its height above his feet.
        const Vec3 item{0, at.above, 0};
        EXPECT_EQ(dd.CheckHeightLevel1(item), at.low) << at.above;
        EXPECT_EQ(dd.CheckHeightLevel2(item), at.middle) << at.above;
        EXPECT_EQ(dd.CheckHeightLevel3(item), at.high) << at.above;
    }
}

TEST_F(Aboard, TheBridgeIsLaidOnlyFacingAcrossItsGapAndDroppedAnywhereElse) {
    // Both zones lie on the spot where DD stands. Which of them counts is therefore settled by
    // opening one and closing the other, not by moving him.
    world.Build(Zone(kBridgeRight, 2) + Zone(kBridgeLeft, 2));
    DD().canControl = true;
    DD().dontChangeState = true;  // the test's DD has no arms to carry it in
    DD().holdTinyObject = true;
    DD().pickUpItemTriggerID = kBridge;
    world.Run(2);
    for (const bool facesLeft : {false, true}) {
        DD().ani->flipX = facesLeft;
        Story().SetTriggerByID(facesLeft ? kBridgeRight : kBridgeLeft, false);
        Story().SetTriggerByID(facesLeft ? kBridgeLeft : kBridgeRight, true);
        // The plain put-down has to refuse while the bridge can be laid, since otherwise the same
        // throw button could drop it at the gap.
        EXPECT_FALSE(Throws("DDPutDown2")) << facesLeft;
        ASSERT_TRUE(Throws("DDPutDownSteelBridge")) << facesLeft;
        EXPECT_TRUE(DD().hasBuildBridge);
        // Reset so that the second round has to set it again to pass.
        DD().hasBuildBridge = false;

        // Facing back the way he came, he cannot lay it, and puts it down.
        DD().ani->flipX = !facesLeft;
        EXPECT_FALSE(Throws("DDPutDownSteelBridge"));
        EXPECT_TRUE(Throws("DDPutDown2"));
    }
}

TEST_F(Aboard, PipesAreTakenInAHopAndFittedOnce) {
    // The first fitting succeeds and a repeat is refused. Asking about 18 shows that the record is
    // kept per pipe.
    EXPECT_TRUE(Kyo().InstallPipeline(17));
    EXPECT_FALSE(Kyo().InstallPipeline(17));
    EXPECT_TRUE(Kyo().CheckPipelineComplete(17));
    EXPECT_FALSE(Kyo().CheckPipelineComplete(18));

    // Both ends hang in the same place, so distance cannot decide between them; only the fitted
    // state of 17 can.
    world.Build(R"(
- {name: Pipe17End, at: [0, 0.5], RigidBody: {gravity: false}, children: [{use: trigger, id: 17}]}
- {name: Pipe18End, at: [0, 0.5], RigidBody: {gravity: false}, children: [{use: trigger, id: 18}]}
)");
    world.Run(2);
    EXPECT_FALSE(Asks("KYOPickUpPipeline"));  // on the ground

    // Set by hand in place of a real hop, and the member is asked before another frame can put him
    // back on the ground.
    Kyo().isGrounded = false;
    ASSERT_TRUE(Asks("KYOPickUpPipeline"));
    EXPECT_EQ(Kyo().pickUpItemTriggerID, 18);  // 17 is in its socket already
    EXPECT_TRUE(Kyo().holdTinyObject);
    EXPECT_TRUE(Find("Pipe18End")->IsWithin(*Kyo().tinyObject));
    // The end no longer moves by physics once it hangs on what Kyo carries.
    EXPECT_TRUE(Find("Pipe18End")->Get<RigidBody>()->kinematic);
}

TEST_F(Aboard, TheRestaurantIsACheckpointOnlyOnTheWayInFromTheMemory) {
    world.Build("- {use: hotspot, field: 6321, trigger: 6321, at: [0, 0], kyoPoint: ~}");
    world.Run(2);
    // Only a stored 5 moves on, to 6. Lower points are not skipped ahead and later ones are not
    // pulled back, though the door opens for all of them.
    for (const int stored : {3, 4, 5, 6, 7}) {
        Use<Prefs>().SetInt(PrefKey::kSavePoint, stored);
        Press(kRestaurantDoor);
        EXPECT_TRUE(Asks("EnterRestaurant"));
        EXPECT_EQ(Use<Prefs>().GetInt(PrefKey::kSavePoint), stored == 5 ? 6 : stored) << stored;
    }
}

TEST_F(Aboard, DDTalksToTheCookOnlyWhenKyoCannot) {
    world.Build("- {use: hotspot, field: 6410, trigger: 6410, at: [2, 0], width: 1, kyoPoint: ~}");
    // In the first half both heroes have control. DD is at the counter at x 2 and Kyo is at 0,
    // outside its width of 1, so DD's being there is not enough while Kyo can act.
    DD().canControl = true;
    world.Run(2);
    Press(kCook);
    EXPECT_FALSE(Asks("InteractChefRobot"));  // Kyo can act, but is not at the counter

    Kyo().canControl = false;
    Press(kCook);
    EXPECT_TRUE(Asks("InteractChefRobot"));
}

TEST_F(Aboard, TheChapterEndsStoringTheForestAsWhereToContinue) {
    // A late save point is stored first, so that the 0 read afterwards must have been written by
    // the member.
    Use<Prefs>().SetInt(PrefKey::kSavePoint, 7);
    Use<Prefs>().SetInt(PrefKey::kCompleteScene, 5);
    world.Build("- {name: End, BehaviourTree: [{Scene06Condition: EnterNextScene}]}");
    world.Run(3);
    EXPECT_EQ(Use<Prefs>().GetInt(PrefKey::kSavePoint), 0);
    EXPECT_EQ(Use<Prefs>().GetInt(PrefKey::kSceneID), 7);
    EXPECT_EQ(Use<Prefs>().GetInt(PrefKey::kCompleteScene), 6);
}

}  // namespace
