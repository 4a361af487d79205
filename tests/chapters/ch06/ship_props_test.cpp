#include "chapters/ch06/dd06.h"
#include "chapters/ch06/dd_listener06.h"
#include "chapters/ch06/kyo06.h"
#include "chapters/ch06/memory_room.h"
#include "chapters/ch06/napkin_box.h"
#include "chapters/ch06/pipes.h"
#include "chapters/stage.h"
#include "platform/audio/audio.h"
#include "platform/physics/capsule_mover.h"
#include "platform/physics/rigid_body.h"

namespace {

class ShipProps : public Stage {
protected:
    /// `puzzles` are the children of "Scene/Puzzles".
    void SetUpShip(const std::string& objects, const std::string& puzzles = "[]") {
        world.Define("rigs", R"(
napkin:
  bones: {root: {}, bone: {parent: root}}
  animations: {KYO_get: {}, KYO_grab: {}, KYO_stay: {}, KYO_walk: {}, KYO_throw1: {}, KYO_throw2: {}, KYO_throw3: {}}
)");
        world.Define("sounds", "DDPickUpStealBridge: {file: hum_loop, clip: DDPickUpStealBridge}");
        SetUpStage(R"(
- {use: kyo, at: [0, 0, -0.1], class: KYO_Character06, listener: KyoListener}
- {use: dd, at: [-4, 0], class: DD_Character06, listener: DD_AnimationStateListener06, together: false}
- name: Scene
  children:
    - {name: DynamicObjects, children: [{name: Items}]}
    - {name: Puzzles, children: )" +
                   puzzles + R"(}
- {name: Instances}
)" + objects);
    }

    KYO_Character06& Kyo() { return *KYO_Character06::Get(); }
    DD_Character06& DD() { return *DD_Character06::Get(); }
};

/// A pipe hanging from the wall, its free end resting at (2, 1).
constexpr const char* kPipe = R"(
- name: Pipeline17
  DrawBezierPipeline: {m_startPoint: ./Start, m_endPoint: ./End, content: ./Content, elementPrefab: point,
                       headPrefab: point}
  children:
    - {name: Start, at: [0, 3]}
    - name: End
      at: [2, 1]
      RigidBody: {gravity: false}
      children: [{use: trigger, id: 17}]
    - {name: Content}
)";

TEST_F(ShipProps, ALetGoPipeEndGlidesBackAtRestInItsBodyButAFittedOrCarriedOneStays) {
    SetUpShip(kPipe);
    Object& end = *Find("Pipeline17/End");
    const Vec3 rest = end.LocalPosition();
    EXPECT_EQ(Find("Pipeline17/Content")->Children().size(), 34u);

    end.SetLocalPosition(rest + Vec3(5, 0, 0));
    world.Run(1);
    EXPECT_TRUE(end.Get<RigidBody>()->kinematic);  // it does not drop on the way
    EXPECT_NEAR(end.LocalPosition().x, rest.x + 5 - 50.0f / 60, 1e-4);
    world.RunSeconds(0.2f);
    EXPECT_EQ(end.LocalPosition(), rest);

    Kyo().pickUpItemTriggerID = 17;
    Kyo().holdTinyObject = true;
    end.SetLocalPosition(rest + Vec3(5, 0, 0));
    world.RunSeconds(0.2f);
    EXPECT_EQ(end.LocalPosition(), rest + Vec3(5, 0, 0));

    Kyo().holdTinyObject = false;
    Kyo().InstallPipeline(17);
    world.RunSeconds(0.2f);
    EXPECT_EQ(end.LocalPosition(), rest + Vec3(5, 0, 0));
}

/// A box of three napkins; the first shows.
constexpr const char* kNapkins = R"(
- name: Napkinbox
  NapkinBoxListener: {panel: ./Panel, napkins: [./Panel/Napkin1, ./Panel/Napkin2, ./Panel/Napkin3]}
  children:
    - name: Panel
      children:
        - {name: Napkin1, SkeletonAnimation: {globalID: 6407, rig: napkin}, NapkinListener: {}}
        - {name: Napkin2, active: false, SkeletonAnimation: {globalID: 6408, rig: napkin}, NapkinListener: {}}
        - {name: Napkin3, active: false, SkeletonAnimation: {globalID: 6409, rig: napkin}, NapkinListener: {}}
)";

TEST_F(ShipProps, ANapkinDDTakesFromTheBoxCountsAsPulledAndKyoPullsTheNextStillThere) {
    SetUpShip(kNapkins);
    auto& box = world.Get<NapkinBoxListener>("Napkinbox");
    Object& first = *Find("Napkin1");
    Object& second = *Find("Napkin2");

    // DD lifts the first straight out of the box.
    box.TakenFromBox(first);
    first.SetParent(DD().tinyObject);
    world.RunSeconds(1.1f);
    EXPECT_TRUE(second.IsActive());
    EXPECT_FALSE(box.CheckEmpty());

    box.PullNapkin();
    EXPECT_EQ(world.Get<NapkinListener>("Napkin2").curState, "KYO_get");
    EXPECT_EQ(Kyo().pickUpItemTriggerID, 6408);
    world.RunSeconds(1.1f);
    EXPECT_TRUE(Find("Napkin3")->IsActive());
}

TEST_F(ShipProps, TheBridgeIsTakenWholeOnceTheMagnetBotHasGone) {
    SetUpShip(R"(
- name: SteelBridge
  at: [-4, 0.5]
  RigidBody: {gravity: false}
  children: [{use: trigger, id: 6302}]
- {use: hotspot, field: 6302, at: [-4, 0], kyoPoint: ~}
)",
              R"([{name: Puzzle-3, children: [
                    {name: Obstacles, children: [{name: BridgeLeft, active: false}, {name: BridgeRight, active: false}]},
                    {name: Triggers, children: [{name: Jump, children: [{name: BridgeJumpLeft}, {name: BridgeJumpRight}]}]}]}])");
    DD().pickUpItemTriggerID = 6302;
    DD().hasBuildBridge = true;
    DD().dontChangeState = true;  // the test's DD has no arms to carry it in
    DD().aniStateListener->HandleEvent(DD().ani->State(), 0, "A_DD_pickup");
    EXPECT_TRUE(DD().holdTinyObject);
    EXPECT_FALSE(DD().hasBuildBridge);
    EXPECT_TRUE(Find("BridgeLeft")->IsActive() && Find("BridgeRight")->IsActive());
    EXPECT_FALSE(Find("BridgeJumpLeft")->IsActive() || Find("BridgeJumpRight")->IsActive());
    EXPECT_TRUE(Audio::IsPlaying("DDPickUpStealBridge"));
}

TEST_F(ShipProps, TheMemoryBoxFloorIsThereForKyoComingDownAndStandingOnIt) {
    SetUpShip(R"(
- {name: BoxFloor, active: false}
- {name: Box, MemoryBox: {floor: BoxFloor}}
)");
    Object& floor = *Find("BoxFloor");
    world.Run(2);
    EXPECT_FALSE(floor.IsActive());  // standing on other ground

    Joypad().jump = true;
    ASSERT_TRUE(world.RunUntil([&] { return Kyo().controller->Velocity().y > 0; }));
    Joypad().jump = false;
    EXPECT_FALSE(floor.IsActive());
    ASSERT_TRUE(world.RunUntil([&] { return Kyo().controller->Velocity().y < 0; }));
    world.Run(1);
    EXPECT_TRUE(floor.IsActive());
    ASSERT_TRUE(world.RunUntil([&] { return Kyo().isGrounded; }));
    world.Run(5);
    EXPECT_TRUE(floor.IsActive());
}

}  // namespace
