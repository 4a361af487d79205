/*
 * Checks a camera border, a screen and a plant on a shared stage, and a toy plane in a world of
 * its own. The tests move a hero or change a state, let time pass, and then read positions, state
 * names or material values. The waits are matched to the lengths in the rigs and curves defined
 * here, so a change to one calls for a change to the other.
 */
#include "chapters/ch07_08/city/props.h"
#include "camera/camera_controller.h"
#include "chapters/ch07_08/city/heroes08.h"
#include "chapters/ch07_08/street/street_people.h"
#include "chapters/stage.h"
#include "heroes/jamie_follow_controller.h"
#include "platform/render/drawable.h"
#include "platform/skeleton/skeleton.h"

namespace {

/// Kyo and DD on a street of the city, with Jamie above them, by the stretch where the way back closes behind Kyo.
class CityProps : public Stage {
protected:
    CityProps() {
        // The quotes around "on" matter, since YAML 1.1 reads the bare word as a boolean and not
        // as a name.
        world.Define("rigs", R"(
screen: {bones: {root: {}}, animations: {stay: {}, "on": {length: 0.5}, stay_on: {length: 1}}}
figure: {bones: {root: {}}, animations: {start: {length: 2}, stay: {}}}
plant:
  bones: {root: {}}
  animations:
    mainofficeplant_stay: {length: 1}
    mainofficeplant_lefttoright: {length: 1}
    mainofficeplant_righttoleft: {length: 1}
)");
        SetUpStage(R"(
- {use: kyo, at: [0, 0, -0.1], rig: kyo_ch08, class: KYO_Character08, listener: KYO_AnimationStateListener08}
- {use: dd, at: [-4, 0], class: DD_Character08, listener: DD_AnimationStateListener08}
- {use: jamie, at: [-1, 3.3, -0.15], rig: jamie_ch08, listener: Jamie_AnimationStateListener08, following: false}
- {name: DynamicObjects, children: [{name: Points, children: [{use: jamie_target, at: [-1, 3.3, -0.15]}]}]}
- {use: area, name: WayBackCloses, at: [-6, 0], width: 6, height: 6, UpdateCameraLeftBorder: {}}
- name: Screen
  at: [20, 0, 0.6]
  SkeletonAnimation: {rig: screen, animation: stay, loop: true}
  FinalControllerScreenListener: {}
  children:
    - name: Elliot
      active: false
      SkeletonAnimation: {rig: figure, animation: start}
      ElliotListener: {line1Alpha: 0.4, curve: [[0, 0], [1, 1]]}
- name: Plant
  at: [30, 0, 0.6]
  layer: Default
  BoxShape: {trigger: true, size: [1.6, 3, 3], center: [0, 1.5, -0.9]}
  SkeletonAnimation: {rig: plant, animation: mainofficeplant_stay, loop: true}
  FlowerpotAnimationStateListener: {idleState: [mainofficeplant_stay], idleWeight: [1]}
)");
        CameraController::Get()->SetTarget(kyo->cameraTargetTrans);
    }

    static float BorderX() { return CameraController::Get()->leftBorder->Position().x; }
    static float CameraX() { return CameraController::Get()->Position().x; }
};

TEST_F(CityProps, TheWayBackClosesBehindKyoAloneAndTheCameraStaysWithHim) {
    // The area spans x -9 to -3, so DD at -4 is inside from the start while Kyo at 0 is still
    // outside.
    const float farLeft = BorderX();
    // DD standing inside changes nothing.
    world.RunSeconds(1);
    EXPECT_EQ(BorderX(), farLeft);
    EXPECT_NE(KYO_Character08::Get()->walkState, "KYO_walk_lookaround");

    Walk(-1, 1.5f);
    world.RunSeconds(1);
    EXPECT_EQ(KYO_Character08::Get()->walkState, "KYO_walk_lookaround");
    EXPECT_EQ(Find("Jamie")->Get<JamieFollowController>()->flyState, "jamie_flywalk3");
    // The border stands at the view's left edge, and the camera, held there, rests rather than being pushed on.
    const float halfView = CameraController::Get()->HalfViewAtBorders();
    EXPECT_GT(BorderX(), farLeft);
    EXPECT_NEAR(BorderX(), CameraX() - halfView, 0.05f);
    // If border and camera kept pushing each other, both would creep on. Two more seconds without
    // drift rule that out.
    const float held = CameraX();
    world.RunSeconds(2);
    EXPECT_NEAR(CameraX(), held, 0.05f);

    // Further left, inside still, the camera does not follow him back.
    const float cameraBefore = CameraX();
    Walk(-1, 1);
    world.RunSeconds(1);
    // The border holds the camera while Kyo walks on, so he ends up more than a unit to the left
    // of it.
    EXPECT_GE(CameraX(), cameraBefore - 0.01f);
    EXPECT_LT(kyo->Position().x, cameraBefore - 1);
}

TEST_F(CityProps, TheScreenShowsElliotOnceItIsOnAndHeIsGoneWhenHisWaveEnds) {
    auto& screen = world.Get<FinalControllerScreenListener>("Screen");
    // The "on" animation lasts 0.5 seconds, so after 0.7 the screen has passed to stay_on and
    // Elliot has been showing for about 0.2.
    screen.ChangeToState("on");
    world.RunSeconds(0.7f);
    EXPECT_EQ(screen.curState, "stay_on");
    ASSERT_TRUE(Find("Screen/Elliot")->IsActive());

    // He comes through out of the haze by his curve, from nothing at all.
    const Material& look = Find("Screen/Elliot")->Get<Drawable>()->material;
    // The line alpha is there in full at once, while the threshold follows the curve from 0 to 1
    // over a second. Half a second more therefore adds 0.5.
    EXPECT_FLOAT_EQ(look.GetFloat("_HologramLine1Alpha"), 0.4f);
    const float shown = look.GetFloat("_Threshold");
    EXPECT_LT(shown, 0.3f);
    world.RunSeconds(0.5f);
    EXPECT_NEAR(look.GetFloat("_Threshold"), shown + 0.5f, 0.02f);
    // His start animation takes 2 seconds, and about 0.2 + 0.5 + 1.6 = 2.3 have now passed.
    world.RunSeconds(1.6f);
    EXPECT_FALSE(Find("Screen/Elliot")->IsActive());
}

TEST_F(CityProps, ThePlantSwaysAwayFromTheHeroUnderControlOnly) {
    auto& plant = world.Get<FlowerpotAnimationStateListener>("Plant");
    // DD, not played, brushes past: it keeps still.
    dd->Owner().SetPosition({30, 0, 0});
    world.RunSeconds(0.2f);
    EXPECT_EQ(plant.curState, "");
    dd->Owner().SetPosition({-4, 0, 0});

    // The plant's box is 1.6 wide around x 30, so its left side is at 29.2. Kyo walks into it from
    // 28, and the plant sways to the right.
    kyo->Owner().SetPosition({28, 0, -0.1});
    Walk(1, 1);
    EXPECT_EQ(plant.curState, "mainofficeplant_lefttoright");
}

}  // namespace

namespace {

TEST(ToyPlane, FliesItsWaveAlongTheTiltedLineAndTurnsAtEachEnd) {
    TestWorld world;
    world.Define("rigs", "little_plane: {bones: {root: {}}, animations: {fly: {}}}");
    world.Build(R"(
- {name: Left, at: [0, 5]}
- {name: Right, at: [8, 11]}
- name: Plane
  at: [0, 5, 0]
  SkeletonAnimation: {rig: little_plane, animation: fly, loop: true}
  ToyPlane: {speed: 5, leftPosTf: Left, rightPosTf: Right}
)");
    Object& plane = *Find("Plane");
    const Skeleton& skeleton = *plane.Get<Skeleton>();
    // The line rises 3 in 4; across it the plane swings by half a unit each way.
    const auto acrossTheLine = [&] {
        // Projects the plane's offset from the line's start onto the line's normal. From (0, 5) to
        // (8, 11) the direction is (0.8, 0.6), so the normal is (-0.6, 0.8).
        const Vec3 at = plane.Position() - Vec3(0, 5, 0);
        return -0.6f * at.x + 0.8f * at.y;
    };
    float highest = -1, lowest = 1;
    bool turned = false;
    for (int frame = 0; frame < 600; ++frame) {
        world.Run();
        highest = std::max(highest, acrossTheLine());
        lowest = std::min(lowest, acrossTheLine());
        // The swing is across a tilted line, so it also shifts the plane in x, by up to 0.5 x 0.6
        // = 0.3 beyond either end. The bounds leave 0.05 more.
        EXPECT_GE(plane.Position().x, -0.35f);
        EXPECT_LE(plane.Position().x, 8.35f);
        if (skeleton.flipX) turned = true;
        if (turned && !skeleton.flipX) break;
    }
    EXPECT_TRUE(turned);
    // The loop breaks once the flip has come and gone, so an unflipped plane here has turned at
    // both ends before the frames ran out.
    EXPECT_FALSE(skeleton.flipX);
    EXPECT_NEAR(highest, 0.5f, 0.02f);
    EXPECT_NEAR(lowest, -0.5f, 0.02f);
    EXPECT_EQ(plane.Position().z, 0);
}

}  // namespace
