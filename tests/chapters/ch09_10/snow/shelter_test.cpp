#include "chapters/ch09_10/snow/campfire.h"
#include "chapters/ch09_10/snow/heroes09.h"
#include "chapters/stage.h"
#include "platform/physics/rigid_body.h"

namespace {

/// Kyo in the shelter with the textile at his wheels, which burns away when it is thrown into the fire, and the cup
/// on its shelf beside it.
class Shelter : public Stage {
protected:
    Shelter() {
        world.Define("rigs", "burner: {bones: {root: {}}, animations: {stay: {}, disappear: {length: 0.5}}}");
        SetUpStage(R"(
- {use: kyo, at: [0, 0, -0.1], rig: kyo09, class: KYO_Character09, listener: KYO_AnimationStateListener09, ChangeZIndexItem: {originalZ: -0.1}}
- {use: dd, at: [-6, 0], rig: dd09, class: DD_Character09, listener: DD_AnimationStateListener09, together: false}
- name: Scene
  children:
    - name: DynamicObjects
      children: [{name: Items}]
    - name: Textile
      at: [0.5, 0, 0.1]
      layer: Item
      RigidBody: {}
      BoxShape: {size: [0.9, 0.24], center: [0, 0.12]}
      SkeletonAnimation: {globalID: 9133, rig: burner, animation: stay}
      BurnerAnimationStateListener: {}
      children:
        - {use: trigger, id: 9104, width: 1.6, height: 3}
        - {use: hotspot, field: 9104, width: 1.6, height: 3}
    - name: Cup
      at: [-0.5, 0, 0.1]
      layer: Item
      RigidBody: {gravity: false}
      BoxShape: {size: [0.36, 0.44], center: [0, 0.22]}
      children:
        - {use: trigger, id: 9103, width: 1.6, height: 4}
        - {use: hotspot, field: 9103, width: 1.6, height: 4}
)");
        kyo09 = KYO_Character09::Get();
        textile = Find("Scene/Textile");
    }

    /// As the story has him act: he shows nothing else until it is over.
    void Act(const char* animation) {
        kyo09->dontChangeState = true;
        Story().PlayAnimation(kKyo, animation, false, true);
        world.RunSeconds(2);
        kyo09->dontChangeState = false;
    }

    /// How fast the item leaves his hand.
    float Throw(bool intoTheFire) {
        kyo09->pickUpItemTriggerID = 9104;
        Act("KYO_pickup");
        EXPECT_TRUE(kyo09->holdTinyObject);
        kyo09->isInteractBonFire = intoTheFire;
        kyo09->dontChangeState = true;
        Story().PlayAnimation(kKyo, "KYO_throw", false, true);
        const Ref<RigidBody> body = textile->Get<RigidBody>();
        EXPECT_TRUE(world.RunUntil([&] { return !kyo09->holdTinyObject; }, 5));
        world.Run();
        kyo09->dontChangeState = false;
        return std::abs(body->velocity.x);
    }

    /// Whether the chapter's node says yes to the player's press of E, as it stands.
    bool Answers(const char* member) {
        Joypad().Ebutton = true;
        Tell(fmt::format("{{selector: [[{{Scene09Condition: {}}}, {{CompleteTask: 70}}], {{succeed: []}}]}}", member));
        return Story().GetTaskComplete(70) && Story().SetTaskComplete(70, false);
    }

    Ref<KYO_Character09> kyo09;
    Ref<Object> textile;
};

}  // namespace

TEST_F(Shelter, AThrowGoesFurtherIntoTheFireAndBurnsWhatBurnsThenFallsBackToAPlainThrow) {
    const float plain = Throw(false);
    EXPECT_GT(plain, 0);
    EXPECT_TRUE(textile);
    world.RunSeconds(1);

    const float intoTheFire = Throw(true);
    EXPECT_NEAR(intoTheFire / plain, 110.f / 50.f, 0.05f);
    EXPECT_FALSE(kyo09->isInteractBonFire);
    // What burns is gone once its flames have played.
    EXPECT_TRUE(world.RunUntil([&] { return !textile; }, 3));
}

TEST_F(Shelter, AThrowLeavesJamieInHisArms) {
    kyo09->pickUpItemTriggerID = 9111;
    kyo09->holdTinyObject = true;
    Act("KYO_throw");
    EXPECT_TRUE(kyo09->holdTinyObject);
}

TEST_F(Shelter, TheCupIsTakenOneWayOnItsShelfAndTheOtherOnceItLiesFree) {
    // Both lie within reach; the lower id comes first, and while the cup is on its shelf that is the textile.
    EXPECT_TRUE(Answers("KYOPickUp"));
    EXPECT_EQ(kyo09->pickUpItemTriggerID, 9104);
    EXPECT_TRUE(Answers("KYOPickUpCup"));
    EXPECT_EQ(kyo09->pickUpItemTriggerID, 9103);

    Find("Scene/Cup")->Get<RigidBody>()->gravity = true;
    EXPECT_FALSE(Answers("KYOPickUpCup"));
    EXPECT_TRUE(Answers("KYOPickUp"));
    EXPECT_EQ(kyo09->pickUpItemTriggerID, 9103);
}
