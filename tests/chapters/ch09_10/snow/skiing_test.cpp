/*
 * Drives the sleigh ride without real input or collisions: DD is placed at chosen positions, and
 * the panel's click handler and the obstacle's trigger handler are called directly. The panel
 * keeps one state per point and nextIndex, the point now pending; a well-timed tap or an obstacle
 * moves nextIndex on, and the two leave different states behind. An obstacle also takes away the
 * push of DD's SteadyForce until GetUp gives him one again. The fixture activates the panel and
 * calls OverObstacle before each test, which leaves the start done and the first jump pending.
 */
#include "chapters/ch09_10/snow/skiing.h"
#include "core/scene_controller.h"
#include "interaction/scene_trigger.h"
#include "platform/physics/rigid_body.h"
#include "support/test_world.h"

namespace {

/// DD at the top of a slope with three jump points ten apart, each two wide, and the ring's panel.
class SleighRun : public testing::Test {
protected:
    SleighRun() {
        world.Define("rigs", R"(
dd_sleigh:
  extends: dd
  animations: {DD_walk_glide2: {}, DD_walk_glide_jump: {}, DD_walk_glide_getdown: {}}
)");
        // The sleigh's sounds and snow, which the chapter's content gives their own.
        world.Define("sounds",
                     "{DD_Skiing: {file: music_home}, DD_SkiingWrestled: {file: music_home}, "
                     "DD_SkiingJump: {file: music_home}}");
        world.Define("effects", "{90001: Effects/KyoLands}");
        world.Build(R"(
- {use: camera}
- {use: hud}
- {use: floor, from: -20, to: 60}
- name: Scene
  children:
    - name: Puzzles
      children:
        - name: Global
          children:
            - name: Points
              children:
                - name: Skiing
                  children:
                    - {name: Start, at: [0, 0], BoxShape: {size: [2, 2], trigger: true}}
                    - {name: First, at: [10, 0], BoxShape: {size: [2, 2], trigger: true}}
                    - {name: Second, at: [20, 0], BoxShape: {size: [2, 2], trigger: true}}
- name: UI Root
  children:
    - name: UI
      children:
        - name: SkiingController
          active: false
          UISkiingJumpController: {innerCircle: ./Ring, icon: ./Sign}
          children: [{name: Ring}, {name: Sign}]
- name: Instances
  children:
    - {use: dd, at: [0, 0], class: DD_Character09, listener: DD_AnimationStateListener09, rig: dd_sleigh,
       SteadyForce: {relativeForce: [17, 0, 0]}, children: [{name: ParticleSkiing, active: false}]}
)");
        world.Run();
        dd = DD_Character09::Get();
        panel = UISkiingJumpController::Find();
        panel->Owner().SetActive(true);
        panel->OverObstacle();
    }

    /// DD is at that x and gliding, and the player taps, as the panel's click area passes on.
    void TapAt(float x, const char* showing = "DD_walk_glide2") {
        dd->Owner().SetPosition({x, 0, 0});
        // Forces the animation afresh, because an earlier tap may have left DD jumping and a tap
        // counts only while he glides.
        dd->aniStateListener->ForceChangeToState(showing, 0, true);
        world.Run();
        static_cast<Component&>(*panel).OnClick();
    }

    void ReachObstacle(int index) {
        // For index 1 the text names the object Obstacle1 and gives its SkiingObstable the value
        // 1, which ties it to entry 1 of the panel's states.
        world.Build(fmt::format("- {{name: Obstacle{0}, SkiingObstable: {0}}}", index));
        world.Run();
        Shape& body = *SceneController::Get().GetTriggerByID(kDDBodyTrigger)->Sibling<Shape>();
        static_cast<Component&>(world.Get<SkiingObstable>(fmt::format("Obstacle{}", index))).OnTriggerEnter(body);
    }

    std::string Showing() const { return dd->aniStateListener->curState; }

    TestWorld world;
    Ref<DD_Character09> dd;
    Ref<UISkiingJumpController> panel;
};

}  // namespace

TEST_F(SleighRun, ATapMakesDDJumpButClearsThePointOnlyWithTheRingFullAndDDOverIt) {
    EXPECT_EQ(panel->nextIndex, 1);
    EXPECT_EQ(panel->states, (std::vector<int>{1, 0, 0}));

    // The pending point covers x 9 to 11. At 9.5 DD is already over it, but the ring is not full
    // before 10; 12.5 lies beyond 11; 10.5 meets both conditions. The clearing tap comes last
    // because it moves nextIndex on to 2.
    struct Case {
        float x;
        bool clears;
    };
    // Half way; nearly there; past the point's width; over it.
    for (const Case& tap : {Case{5, false}, Case{9.5f, false}, Case{12.5f, false}, Case{10.5f, true}}) {
        TapAt(tap.x);
        EXPECT_EQ(Showing(), "DD_walk_glide_jump") << tap.x;
        EXPECT_EQ(panel->nextIndex, tap.clears ? 2 : 1) << tap.x;
    }
    EXPECT_EQ(panel->states, (std::vector<int>{1, 1, 0}));
}

TEST_F(SleighRun, ATapWhileDDIsNotGlidingDoesNothing) {
    TapAt(10.5f, "DD_walk_glide_getdown");
    EXPECT_EQ(Showing(), "DD_walk_glide_getdown");
    EXPECT_EQ(panel->nextIndex, 1);
}

TEST_F(SleighRun, AnObstacleTumblesDDOnlyWhileItsPointIsPending) {
    ReachObstacle(1);
    EXPECT_EQ(Showing(), "DD_walk_glide_getdown");
    EXPECT_EQ(panel->states, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(panel->nextIndex, 2);
    EXPECT_EQ(dd->Sibling<SteadyForce>()->relativeForce, Vec3(0));

    // The next stretch begins at the point he missed.
    dd->Owner().SetPosition({15, 0, 0});
    world.Run();
    // The stretch from 10 to 20 is half done at 15, so the ring's scale is (15 - 10) / 10 = 0.5.
    EXPECT_FLOAT_EQ(panel->innerCircle->LocalScale().x, 0.5f);

    panel->GetUp();
    EXPECT_EQ(dd->Sibling<SteadyForce>()->relativeForce, Vec3(15, 0, 0));
    // Point 1 is already settled as missed and nextIndex is 2, so the same obstacle no longer
    // makes him fall.
    ReachObstacle(1);
    EXPECT_EQ(Showing(), "DD_walk_glide2");
    EXPECT_EQ(panel->nextIndex, 2);
}
