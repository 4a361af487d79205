/*
 * Checks the ship's moving props: the pipe ends, the napkin box, the steel bridge, the memory box
 * floor and the captain's hologram. Each test builds only the props it needs around the same two
 * heroes, then drives them through hero flags, listener callbacks or time. The props react to the
 * heroes' state, so what a hero holds and whether he stands or falls is set or reached before the
 * prop is examined.
 */
#include "chapters/ch06/crew.h"
#include "chapters/ch06/dd06.h"
#include "chapters/ch06/dd_listener06.h"
#include "chapters/ch06/kyo06.h"
#include "chapters/ch06/memory_room.h"
#include "chapters/ch06/napkin_box.h"
#include "chapters/ch06/pipes.h"
#include "chapters/stage.h"
#include "interaction/interactive_field_test.h"
#include "platform/audio/audio.h"
#include "platform/physics/capsule_mover.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/drawable.h"

namespace {

class ShipProps : public Stage {
protected:
    /// `puzzles` are the children of "Scene/Puzzles".
    void SetUpShip(const std::string& objects, const std::string& puzzles = "[]") {
        // The rigs are defined before the stage is set up, because the stage's DD names `dd06`.
        // That rig is the ordinary DD with the napkin clip added.
        world.Define("rigs", R"(
napkin:
  bones: {root: {}, bone: {parent: root}}
  animations: {KYO_get: {}, KYO_grab: {}, KYO_stay: {}, KYO_walk: {}, KYO_throw1: {}, KYO_throw2: {}, KYO_throw3: {}}
dd06: {extends: dd, animations: {DD_getthenapkin: {length: 1}}}
)");
        world.Define("sounds", "DDPickUpStealBridge: {file: hum_loop, clip: DDPickUpStealBridge}");
        SetUpStage(R"(
- {use: kyo, at: [0, 0, -0.1], class: KYO_Character06, listener: KyoListener}
- {use: dd, at: [-4, 0], class: DD_Character06, listener: DD_AnimationStateListener06, rig: dd06, together: false}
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
    // One frame at 50 units a second covers 50 / 60, about 0.83, so from 5 away the end is about
    // 4.17 away afterwards.
    EXPECT_NEAR(end.LocalPosition().x, rest.x + 5 - 50.0f / 60, 1e-4);
    // The way back takes 5 / 50 = 0.1 seconds. Waiting twice that long also shows that the end
    // stops at its rest exactly and does not overshoot.
    world.RunSeconds(0.2f);
    EXPECT_EQ(end.LocalPosition(), rest);

    // Being carried takes both the pipe's id and the holding flag, so the two are set together.
    Kyo().pickUpItemTriggerID = 17;
    Kyo().holdTinyObject = true;
    end.SetLocalPosition(rest + Vec3(5, 0, 0));
    world.RunSeconds(0.2f);
    EXPECT_EQ(end.LocalPosition(), rest + Vec3(5, 0, 0));

    // He lets go, which alone would send the end home as in the first part; what keeps it in place
    // now is that the pipe is fitted.
    Kyo().holdTinyObject = false;
    Kyo().InstallPipeline(17);
    world.RunSeconds(0.2f);
    EXPECT_EQ(end.LocalPosition(), rest + Vec3(5, 0, 0));
}

/// A box of three napkins where the restaurant keeps it; the first shows. In the box only DD may take one.
constexpr const char* kNapkinBox = R"([{name: Puzzle-4, children: [{name: Interactions, children: [
  {name: Napkinbox, NapkinBoxListener: {panel: ./Panel, napkins: [./Panel/Napkin1, ./Panel/Napkin2, ./Panel/Napkin3]},
   children: [{name: Panel, at: [-4, 0], children: [
     {name: Napkin1, SkeletonAnimation: {globalID: 6407, rig: napkin}, NapkinListener: {}, RigidBody: {kinematic: true},
      children: [{use: trigger, id: 6407}, {use: hotspot, field: 6407, who: [dd], kyoPoint: ~, item: true}]},
     {name: Napkin2, active: false, SkeletonAnimation: {globalID: 6408, rig: napkin}, NapkinListener: {},
      children: [{use: trigger, id: 6408}, {use: hotspot, field: 6408, who: [dd], kyoPoint: ~, item: true}]},
     {name: Napkin3, active: false, SkeletonAnimation: {globalID: 6409, rig: napkin}, NapkinListener: {}}]}]}]}]}])";

TEST_F(ShipProps, ANapkinDDTakesFromTheBoxCountsAsPulledAndKyoPullsTheNextStillThere) {
    SetUpShip("", kNapkinBox);
    auto& box = world.Get<NapkinBoxListener>("Scene/Puzzles/Puzzle-4/Interactions/Napkinbox");
    Object& first = *Find("Napkin1");
    Object& second = *Find("Napkin2");
    EXPECT_FALSE(first.GetInChildren<InteractiveFieldTest>()->KYOCanInteractive);

    // DD pinches the first straight out of the box.
    DD().pickUpItemTriggerID = 6407;
    DD().dontChangeState = true;  // the test's DD has no arms to carry it in
    AnimationState& dd = DD().ani->State();
    // The clip is put on the track before its completion is reported, so that the listener finds
    // the napkin clip as the one that ended. Calling the handler directly spares the test from
    // playing the clip through.
    dd.SetAnimation(0, "DD_getthenapkin", false);
    DD().aniStateListener->HandleComplete(dd, 0, 1);
    ASSERT_TRUE(DD().holdTinyObject);
    EXPECT_FALSE(box.Holds(first));
    EXPECT_TRUE(first.GetInChildren<InteractiveFieldTest>()->KYOCanInteractive);  // out of the box, Kyo may take it
    // Gives the box time to bring up the next napkin after one has gone.
    world.RunSeconds(1.1f);
    EXPECT_TRUE(second.IsActive());
    // One of three is gone, so the box must not count as empty yet.
    EXPECT_FALSE(box.CheckEmpty());

    // The box has to go on from the napkin now showing. Had DD's taking the first not counted,
    // this pull would be for 6407 and not 6408.
    box.PullNapkin();
    EXPECT_EQ(world.Get<NapkinListener>("Napkin2").curState, "KYO_get");
    EXPECT_EQ(Kyo().pickUpItemTriggerID, 6408);
    EXPECT_TRUE(second.GetInChildren<InteractiveFieldTest>()->KYOCanInteractive);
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
    // The bridge starts out as laid, so that taking it has something to undo: the flag is cleared,
    // the obstacles on both sides come back and the jump triggers go.
    DD().hasBuildBridge = true;
    DD().dontChangeState = true;  // the test's DD has no arms to carry it in
    // The event is what hands over the bridge, so it is raised directly, without playing the
    // pick-up clip.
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
    // The floor must still be missing on the way up, or it could stop him from below. It may
    // appear only once he is falling.
    EXPECT_FALSE(floor.IsActive());
    ASSERT_TRUE(world.RunUntil([&] { return Kyo().controller->Velocity().y < 0; }));
    // One more frame lets the box see the downward speed.
    world.Run(1);
    EXPECT_TRUE(floor.IsActive());
    ASSERT_TRUE(world.RunUntil([&] { return Kyo().isGrounded; }));
    world.Run(5);
    // Standing alone does not bring the floor up, as the first check shows, but once it has caught
    // him it must stay while he stands on it.
    EXPECT_TRUE(floor.IsActive());
}

}  // namespace

TEST_F(ShipProps, TheCaptainFadesInByHisCurveAndOutBackAlongItUntilHeIsGone) {
    world.Define("rigs", "captain: {bones: {root: {}}, animations: {stay: {}}}");
    // The sound is defined before the stage is built, since the captain is expected to hum as soon
    // as he is there.
    world.Define("sounds", "06Holographic: {file: hum_loop, clip: 06Holographic}");
    SetUpShip(R"(
- {name: Captain, SkeletonAnimation: {rig: captain, animation: stay, loop: true},
   ShipCaptainListener: {curve: {0: 0, 0.05: 0.1, 1: 1}}}
)");
    Object& captain = *Find("Captain");
    const auto threshold = [&] { return captain.Get<Drawable>()->material.GetFloat("_Threshold"); };
    EXPECT_TRUE(Audio::IsPlaying("06Holographic"));
    world.RunSeconds(0.5f);
    // The bounds are wide on purpose: halfway through, the test asks only that the fade is under
    // way, neither barely begun nor finished.
    EXPECT_GT(threshold(), 0.2f);
    EXPECT_LT(threshold(), 0.8f);
    world.RunSeconds(1);
    EXPECT_FLOAT_EQ(threshold(), 1);

    captain.Get<ShipCaptainListener>()->DisAppear();
    world.RunSeconds(0.5f);
    // Fading out takes as long as fading in, so after half a second he is dimmer but still
    // present. The hum, however, has already stopped, and the object goes off only when the fade
    // is over.
    EXPECT_TRUE(captain.IsActive());
    EXPECT_LT(threshold(), 0.8f);
    EXPECT_FALSE(Audio::IsPlaying("06Holographic"));
    world.RunSeconds(1);
    EXPECT_FALSE(captain.IsActive());
}
