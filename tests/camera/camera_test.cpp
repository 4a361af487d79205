/*
 * Runs the camera and the components that steer it in a small scripted world, and checks where the
 * eye, the view and the effects end up. The fixture builds one camera, two puppets and two marks,
 * A at 10 and B at 20. A test moves a puppet, plays story nodes or calls a controller, lets time
 * run, and reads the result. Controllers keep their state within a test, so the order of steps and
 * table rows matters.
 */
#include "platform/render/camera.h"
#include "camera/camera_controller.h"
#include "camera/camera_offset_yz_controller.h"
#include "camera/effect_mgr.h"
#include "camera/screen_effects.h"
#include "core/scene_controller.h"
#include "heroes/character.h"
#include "heroes/input_controller.h"
#include "platform/audio/audio.h"
#include "platform/render/camera_effects.h"
#include "platform/render/light.h"
#include "platform/render/screen.h"
#include "platform/ui/sprite_widget.h"
#include "support/test_world.h"

namespace {

// Measures one distance over the three axes together, so small errors on several of them add up
// towards the 0.05.
MATCHER_P(Near, expected, "") {
    *result_listener << fmt::format("which is ({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, expected) < 0.05f;
}

/// The camera follows Kyo, and sees 16 to each side of itself between borders at −30 and 60. The heroes stay wherever
/// they are put.
class CameraTest : public testing::Test {
protected:
    // Templates must be defined before Build uses them, and the current hero is named before the
    // first frames run. At 90 degrees and a distance of 9, half the view is 9 high and, at 16:9,
    // 16 wide. The eye therefore stays between −30 + 16 = −14 and 60 − 16 = 44.
    CameraTest() {
        world.Define("templates", R"(
puppet:
  params: {id: required}
  SkeletonAnimation: {rig: kyo, globalID: $id}
  AnimationStateListener: {}
  CapsuleMover: {enabled: false}
  Character: {enabled: false}
  children:
    - {name: target}
    - {name: Collider, BoxShape: {size: 1, trigger: true}, SceneTrigger: {triggerID: = $id + 100, initOpen: true}}
volume: {at: [10, 0], BoxShape: {size: 2, trigger: true}})");
        world.Build(R"(
- {use: camera, from: [0, 3, -9], fov: 90, left: -30, right: 60, target: Kyo/target, clips: {pan: test_pan}}
- {use: puppet, name: Kyo, id: 1}
- {use: puppet, name: DD, id: 2, at: [-5, 0]}
- {name: A, at: [10, 0]}
- {name: B, at: [20, 0]}
- {InputController: {}})");
        SceneController::Get().curCharacter = Find("Kyo")->Get<Character>();
        world.Run();
    }

    static CameraController& Operator() { return *CameraController::Get(); }
    static CameraOffsetYZController& Crane() { return *CameraOffsetYZController::Get(); }
    static Vec3 Eye() { return Camera::Main()->Position(); }

    void Put(std::string_view who, Vec2 where, float seconds = 0.05f) {
        Find(who)->SetPosition({where, 0});
        world.RunSeconds(seconds);
    }
    /// Runs a list of nodes to its end, and gives the seconds that took.
    float Play(const std::string& nodes) {
        // The added last node switches Story off, which is the sign that the list is done. A list
        // that never ends fails at RunUntil, with its nodes in the message.
        world.Build(fmt::format("- {{name: Story, BehaviourTree: [{}, {{deactivate: .}}]}}", nodes));
        const Ref<Object> story = Find("Story");
        const double start = Time::Now();
        EXPECT_TRUE(world.RunUntil([&] { return !story->IsActive(); })) << nodes;
        // The next call builds another Story and looks it up by name, so this one has to go first.
        story->Destroy();
        return Time::Now() - start;
    }

    TestWorld world;
};

TEST_F(CameraTest, FollowsWithinItsBorders) {
    // A short run catches the camera on its way: it glides after Kyo instead of jumping to 20.
    Put("Kyo", {20, 9}, 0.3f);
    EXPECT_THAT(Eye().x, testing::AllOf(testing::Gt(1), testing::Lt(10)));
    world.RunSeconds(6);
    EXPECT_THAT(Eye(), Near(Vec3(20, 3, -9)));
    Put("Kyo", {100, 9}, 6);
    EXPECT_THAT(Eye(), Near(Vec3(44, 3, -9)));

    // Following in height adds the offset, 9 + 2 = 11, until the top limit of 7 below cuts it.
    Operator().CameraFollowY(true, 2);
    Put("Kyo", {-100, 9}, 6);
    EXPECT_THAT(Eye(), Near(Vec3(-14, 11, -9)));

    Operator().limitVerticalPos = true;
    Operator().topPos->SetY(7);
    // The borders now contradict each other: the right one wants the eye at −20 − 16 = −36 or
    // less, the left one at −14 or more.
    Operator().rightBorder->SetX(-20);
    Put("Kyo", {-100, 9}, 6);
    EXPECT_THAT(Eye(), Near(Vec3(-14, 7, -9)));
    Put("Kyo", {100, 9}, 1);
    EXPECT_THAT(Eye(), Near(Vec3(-14, 7, -9))) << "the left border wins";
}

TEST_F(CameraTest, NeverLeftKeepsAWallAtTheEdgeOfTheView) {
    // Once Kyo has led the eye to 20, his way back to 10 must not draw it left. The wall belongs
    // at 20 − 16 = 4.
    Operator().SetCameraDontGoLeft(true);
    Put("Kyo", {20, 0}, 6);
    Put("Kyo", {10, 0}, 2);
    EXPECT_THAT(Eye(), Near(Vec3(20, 3, -9)));
    EXPECT_TRUE(Operator().cameraLeftCollider->IsActive());
    EXPECT_THAT(Operator().cameraLeftCollider->Position(), Near(Vec3(4, 3, 0)));
}

TEST_F(CameraTest, ShakesAndDepthChangesComeBack) {
    // The node does not wait for the shake, so the eye is still far off its height two frames
    // later. Afterwards the height is compared exactly, as a shake must leave no remainder.
    Play("{CameraShake: 4}");
    world.Run(2);
    EXPECT_LT(Eye().y, 2.5f);
    world.RunSeconds(1);
    EXPECT_FALSE(Operator().CheckShaking());
    EXPECT_EQ(Eye().y, 3);

    Operator().StartChangeZ(true);
    world.RunSeconds(3);
    EXPECT_FLOAT_EQ(Eye().z, -5);
    // The way back covers 4 units in 2 seconds, so −7 is its middle.
    Operator().StartChangeZ(false);
    world.RunSeconds(1);
    EXPECT_NEAR(Eye().z, -7, 0.1);
    world.RunSeconds(2);
    EXPECT_FLOAT_EQ(Eye().z, -9);
}

TEST_F(CameraTest, ShakesAndDepthChangesThatAreCutShortComeBackToo) {
    for (const bool forward : {true, false, true, false}) {
        // Each pass breaks into the depth change and shake of the one before. A new change has to
        // start from the present depth, not from either end, or the eye would jump within the next
        // frame.
        const float z = Eye().z;
        Operator().StartChangeZ(forward);
        Operator().StartShake(4, 1);
        world.Run();
        EXPECT_NEAR(Eye().z, z, 0.1);
        world.Run(forward ? 30 : 2);
    }
    world.RunSeconds(3);
    EXPECT_THAT(Eye(), Near(Vec3(0, 3, -9)));
}

TEST_F(CameraTest, NodesTakeTheirTimeAndZeroMeansAtOnce) {
    world.Define("clips", "test_pan: {length: 1.5, objects: {.: {position: {0: [0, 0, -9], 1.5: [7, 7, -7]}}}}");
    // Each row starts from the eye the last one left. When the height moves, it sets the time: 4
    // to 8 at speed 2 takes 2 seconds, though the depth goes from −8 to −30. With the height
    // already at 8 the time is 0. With depth alone, −30 to −20 at speed 10 takes 1 second.
    const struct {
        const char* nodes;
        float seconds;
        Vec3 eye;
    } cases[] = {
        {"{ChangeCameraPosition: {position: [5, 4, -8]}}", 0, {5, 4, -8}},
        {"{ChangeCameraPosition: {position: [9, 4, -8], changeTime: 2}}", 2, {9, 4, -8}},
        {"{ChangeCameraPosition: {position: [0, 4, -8], changeTime: 1, dontNeedWait: true}}, {wait: 2}", 2, {0, 4, -8}},
        {"{ChangeCameraPositionYZ: {changeY: true, targetY: 8, changeZ: true, targetZ: -30, speed: 2}}",
         2,
         {0, 8, -30}},
        {"{ChangeCameraPositionYZ: {changeY: true, targetY: 8, speed: 2}}", 0, {0, 8, -30}},
        {"{ChangeCameraPositionYZ: {changeZ: true, targetZ: -20, speed: 10}}", 1, {0, 8, -20}},
        {"{ChangeCameraPositionYZ: {changeY: true, targetY: 1, speed: 0}}", 0, {0, 1, -20}},
        {"{PlayCameraAnimation: pan}, {WaitCameraAnimation: pan}", 1.5f, {7, 7, -7}},
        {"{CameraFollowEnable: true}, {SetCameraTarget: 2}, {wait: 6}", 6, {-5, 7, -7}},
        {"{ChangeCameraTarget: B}, {wait: 6}", 6, {20, 7, -7}},
        {"{ChangeCameraTarget: Nobody}, {SetCameraBorder: {leftPos: [9, 0], rightPos: [90, 0]}}", 0, {20, 7, -7}},
        {"{ChangeCameraTarget: {followCharacter: true}}", 0, {25, 7, -7}},
    };
    // In the row with Nobody the eye stays at 20, although the new left border allows no less than
    // 9 + 16 = 25. The next row names the current hero, Kyo at 0, and the eye lands on 25 at once.
    for (const auto& [nodes, seconds, eye] : cases) {
        EXPECT_NEAR(Play(nodes), seconds, 0.07) << nodes;
        EXPECT_THAT(Eye(), Near(eye)) << nodes;
    }
    Operator().StartMovePosition({1, 2, -3}, 0, true);
    world.Run();
    EXPECT_EQ(Eye(), Vec3(1, 2, -3));
    EXPECT_TRUE(Operator().CompleteMove() && Operator().followEnable);
}

TEST_F(CameraTest, ANewDepthDoesNotReplayTheLastHeight) {
    // The rise from 3 to 9 at speed 6 takes 1 second. The second call names the same height, so
    // the 6 units of depth set its time. A start height kept from the first call would show as a
    // dip below 9.
    Crane().ChangeY(true, false, 9, 0, 6);
    world.RunSeconds(2);
    Crane().ChangeY(true, true, 9, -15, 6);
    world.Run(2);
    EXPECT_EQ(Eye().y, 9);
    world.RunSeconds(1.1f);
    EXPECT_THAT(Eye(), Near(Vec3(0, 9, -15)));
}

TEST_F(CameraTest, AskingForThePresentHeightDoesNotDisturbAChangeOfDepth) {
    Crane().ChangeY(false, true, 0, -15, 6);
    // This covers no distance at speed 0, and 0 / 0 is not a number. A height worked out from such
    // a quotient would no longer equal 3.
    Crane().ChangeY(true, false, 3, 0, 0);
    world.RunSeconds(2);
    EXPECT_EQ(Eye().y, 3);
}

TEST_F(CameraTest, AWaitForANewHeightEndsWhenATriggerCallsItOff) {
    // The rise from 3 to 9 at speed 1 would take 6 seconds. The volume lies over Kyo at the
    // origin, so its trigger fires once it is activated and has to end the wait.
    world.Build("- {use: volume, at: [0, 0], CameraTrigger: {changeCameraMode: true}, active: false, name: Volume}");
    EXPECT_LT(Play("{parallel: [{ChangeCameraPositionYZ: {changeY: true, targetY: 9, speed: 1}}, {activate: Volume}]}"),
              1);
}

TEST_F(CameraTest, AGradientWaitsForTheStoryToNameItsHero) {
    // The fixture has named Kyo, so he is cleared before the gradient is built. Later DD at 15 is
    // halfway from A to B, and half the right offset of 2 is 1.
    SceneController::Get().curCharacter = nullptr;
    world.Build("- CameraGradientOffsetTarget: {leftTf: A, rightTf: B, rightOffsetX: 2}");
    Play("{SetCurCharacter: 2}");
    Put("DD", {15, 0});
    EXPECT_EQ(Operator().offsetX, 1);
}

TEST_F(CameraTest, TriggersHeedOnlyWhomTheyAreFor) {
    const struct {
        const char* component;
        float pushing;
        bool kyo, dd;
    } cases[] = {
        {"CameraTrigger: {changeY: true, targetY: 8}", 0, true, false},
        {"CameraTrigger: {changeCameraMode: true, followY: true, SpecialObjectID: 2}", 0, false, true},
        {"ConditionCameraTrigger: {changeY: true, targetY: 8, condition: ClimbUp}", 1, true, false},
        {"ConditionCameraTrigger: {changeY: true, targetY: 8, condition: ClimbDown}", 1, false, false},
        {"CameraFollow: false", 0, true, true},
        {"CameraBorderController: {changeLeftBorder: true, leftBorder: A, leftObstacle: B}", 0, true, false},
        {"TriggerCameraBorder: {characterId: 1, leftTf: A}", 0, true, false},
        {"TriggerCameraBorder: {characterId: 2, leftTf: A}", 0, true, true},
        {"TriggerCameraBorder: {characterId: 20, leftTf: A}", 0, false, false},
    };
    // Puts back what the components can change, takes the hero into the volume and out again, and
    // looks for a trace: a raised eye, a switched follow flag or a moved A. The crane is reset
    // before the height is set, so that a move under way cannot lift the eye again.
    const auto reactsTo = [&](std::string_view who) {
        Find("A")->SetX(10);
        Crane().Reset();
        Operator().Owner().SetY(3);
        Operator().followEnable = true;
        Operator().followY = false;
        Put(who, {10, 0});
        Put(who, {0, 0});
        return Eye().y > 7 || Operator().followY || !Operator().followEnable || Find("A")->Position().x != 10;
    };
    for (const auto& [component, pushing, kyo, dd] : cases) {
        world.Build(fmt::format("- {{use: volume, name: Volume, {}}}", component));
        InputController::Get()->y = pushing;
        EXPECT_EQ(reactsTo("Kyo"), kyo) << component;
        EXPECT_EQ(reactsTo("DD"), dd) << component;
        Find("Volume")->Destroy();
    }
}

TEST_F(CameraTest, ZoomGradientsBlendAndSnapToTheirEnds) {
    world.Build(R"(
- {CameraGradientFOV: {leftPos: A, rightPos: B, leftFOV: 40, rightFOV: 60}}
- {CameraGradientZ: {leftPos: A, rightPos: B, minFOV: 20, maxFOV: 30}})");
    // DD at 0 is short of A and leaves the 90 alone. At 12.5 he is a quarter of the way, 40 + 20 ×
    // 0.25 = 45. Kyo works the other gradient: halfway from 20 to 30 is 25, which stays when he
    // leaps past B.
    const struct {
        const char* who;
        float x, fov;
    } steps[] = {{"DD", 0, 90}, {"DD", 12.5f, 45}, {"DD", 50, 60}, {"Kyo", 15, 25}, {"Kyo", 50, 25}};
    for (const auto& [who, x, fov] : steps) {
        Put(who, {x, 0});
        EXPECT_FLOAT_EQ(Camera::Main()->fieldOfView, fov) << who << " at " << x;
    }
}

TEST_F(CameraTest, PositionGradientsBlendBetweenTheirMarks) {
    // Kyo at 15 gets half of each span, so an offset of 2 gives x 15 + 1 = 16. The region ignores
    // the x of its camera marks and keeps its last blend once he is outside. The track sets the
    // height alone, so its depth of −12 is the one the region row left.
    const struct {
        const char* component;
        Vec3 halfway, beyond;
    } cases[] = {
        {"CameraGradientOffsetTarget: {leftTf: A, rightTf: B, leftCameraY: 4, rightCameraY: 6, rightOffsetX: 2}",
         {16, 5, -9},
         {32, 6, -9}},
        {"CameraGradientOffset: {cha: Kyo, leftTf: A, rightTf: B, rightCameraY: 2, moveZ: true, rightCameraZ: -20}",
         {15, 1, -10},
         {30, 2, -20}},
        {"ChangeCameraInRegion: {leftTf: A, rightTf: B, cameraLeft: [0, 4, -10], cameraRight: [99, 8, -14]}",
         {15, 6, -12},
         {30, 6, -12}},
        {"CameraTrack: {curve: [[10, 0], [20, 0.5], [25, 0.5]]}", {15, 0.25f, -12}, {30, 0.5f, -12}},
    };
    for (const auto& [component, halfway, beyond] : cases) {
        world.Build(fmt::format("- {{name: Gradient, {}}}", component));
        Put("Kyo", {15, 0}, 6);
        EXPECT_THAT(Eye(), Near(halfway)) << component;
        Put("Kyo", {30, 0}, 6);
        EXPECT_THAT(Eye(), Near(beyond)) << component;
        Find("Gradient")->Destroy();
    }
}

TEST_F(CameraTest, AnEmptySpanGivesItsEndValue) {
    world.Build(R"(
- {CameraGradientFOV: {cha: Kyo, leftPos: A, rightPos: A, leftFOV: 40, rightFOV: 60}}
- {CameraGradientOffsetTarget: {leftTf: A, rightTf: A, rightOffsetX: 2}}
- {name: Stuck, CameraPointController: {pointLeftBorder: 1, pointRightBorder: 2}}
- {name: Point, CameraPointController: {pointLeftBorder: 1, pointRightBorder: 2, characterRightBorder: 5}})");
    // Kyo stands on A, where his share of a span from A to A is 0 / 0, so the end value has to be
    // chosen. Point does have a width: from 0 to 5, Kyo at 10 is at twice the span, and 1 + 2 × 1
    // = 3, past its right end.
    Put("Kyo", {10, 0});
    EXPECT_EQ(Camera::Main()->fieldOfView, 60);
    EXPECT_EQ(Operator().offsetX, 2);
    EXPECT_EQ(Find("Stuck")->Position().x, 2);
    EXPECT_EQ(Find("Point")->Position().x, 3);
}

TEST_F(CameraTest, BarsComeAndGoWithTheShapeOfTheScreen) {
    // A 16:9 picture 1024 wide is 576 high, 0.75 of 768, which leaves a bar of 0.125 above and
    // below. The second size is wider than 16:9 and is used whole.
    Screen::Resize({1024, 768});
    EXPECT_EQ(Camera::Main()->viewport, (Rect{{0, 0.125f}, {1, 0.875f}}));
    Screen::Resize({2400, 1080});
    EXPECT_EQ(Camera::Main()->viewport, Rect::Unit());
}

TEST_F(CameraTest, BlurHoldsUntilItIsToldToClear) {
    const BlurEffect& blur = world.Get<BlurEffect>("Main Camera");
    CameraBlur::Get()->SetParam(2, 8, 1);
    world.RunSeconds(3);
    EXPECT_EQ(blur.iterations, 8);
    Play("{call: Main Camera.Process}");
    world.RunSeconds(0.9f);
    EXPECT_EQ(blur.iterations, 4);
    world.RunSeconds(1.2f);
    EXPECT_FALSE(blur.IsEnabled());
}

TEST_F(CameraTest, NoiseTurnsTwoPictures) {
    world.Build("- {name: Noise, SpriteWidget: {}, NoiseEffect: {}}");
    // Stopping midway between the fifth and sixth step keeps the frame length from deciding which
    // picture is seen.
    world.RunSeconds(0.067f * 5.5f);
    EXPECT_EQ(world.Get<SpriteWidget>("Noise").art, "002");
    EXPECT_NEAR(Find("Noise")->LocalRotation().z, 90, 0.01);
}

TEST_F(CameraTest, EffectsArriveLaterAndAreDeletedById) {
    world.Define("effects", "{1: sparks, 2: scenery_spark}");
    world.Define("templates", "scenery_spark: {Sprite: effect/spark}");
    EffectMgr& effects = *EffectMgr::Get();
    EXPECT_EQ(effects.AddEffect(3, {}), EffectMgr::kNoEffect);
    EXPECT_THAT(world.TakeFaults(), testing::SizeIs(1));
    // An id is given at once, but the object comes later. In that gap brief is deleted, yet still
    // turns up before it goes, and orphan loses its parent and never appears. Kyo moves in the gap
    // too, so the effect on his head must use the bone's present place.
    const int brief = effects.AddEffect(1, {1, 2, 0}, Find("A"));
    const int onBone = effects.AddEffect(2, {}, kKyo, "head");
    const int orphan = effects.AddEffect(2, {}, Find("B"));
    Find("B")->Destroy();
    effects.DeleteEffectByID(brief);
    Put("Kyo", {4, 0}, 0.1f);

    EXPECT_THAT(effects.GetEffectByID(brief)->Position(), Near(Vec3(11, 2, 0)));
    EXPECT_THAT(effects.GetEffectByID(onBone)->Position(), Near(world.Get<Skeleton>("Kyo").BoneInWorld("head")));
    EXPECT_FALSE(effects.GetEffectByID(orphan));
    world.RunSeconds(2);
    EXPECT_FALSE(Find("sparks(Clone)"));
    EXPECT_TRUE(Find("scenery_spark(Clone)"));
    effects.DeleteEffectAll();
    EXPECT_FALSE(Find("scenery_spark(Clone)"));
}

TEST_F(CameraTest, AQuakeRepeatsUntilStopped) {
    world.Define("effects", "40010: falling_debris");
    world.Build("- {name: Quake, ShakeCamera: {period: 2, effectPos: [A, B], audiotPos: A}}");
    world.Get<ShakeCamera>("Quake").StartShake();
    EXPECT_TRUE(Operator().CheckShaking() && Audio::IsPlaying("cave_rock_debris"));
    world.RunSeconds(5);
    world.Get<ShakeCamera>("Quake").StopShake();
    world.RunSeconds(5);
    // Quakes at 0, 2 and 4 seconds, each with an effect at A and at B, make 3 × 2 = 6 ids. The 5
    // seconds after the stop must add none.
    EXPECT_EQ(EffectMgr::Get()->curID, 6);
}

TEST_F(CameraTest, LightsSwitchAndFlickerWithinBounds) {
    world.Build(R"(
- name: Light
  children: [{name: Fire, Light: {range: 200}, FlickeringLight: {scale: 1, speed: 20, MakeSourceStationary: true}}])");
    const Light& fire = world.Get<Light>("Fire");
    std::set<float> ranges;
    // The world runs in the loop's step, so the range is read once before the first frame and then
    // after each one.
    for (int frame = 0; frame < 600; ++frame, world.Run()) ranges.insert(fire.range);
    EXPECT_GT(ranges.size(), 100u);
    EXPECT_GT(*ranges.begin(), 160);
    EXPECT_LT(*ranges.rbegin(), 240);
    EXPECT_EQ(fire.Position(), Vec3(0));

    // A name that no light bears must not hold up the list, or Fire would stay lit.
    Play("{ChangeLight: Nowhere}, {ChangeLight: {lightName: Fire, open: false}}");
    EXPECT_FALSE(fire.IsEnabled());
}

}  // namespace
