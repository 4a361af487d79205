/*
 * Builds a small lab with a lift, a countdown and both heroes, then checks the escape from it. The
 * fixture first defines the sounds, rigs, texts, clips and effects, then the stage that names
 * them. The tests start a ride or the countdown directly and read the outcome from the lift, from
 * Kyo and from the shared story state. Running out of time switches off the scene's behaviour
 * tree, and a retry switches it on again and resets heroes and lift.
 */
#include "chapters/ch03/countdown.h"
#include "chapters/ch03/dd03.h"
#include "chapters/ch03/elevator.h"
#include "chapters/ch03/kyo03.h"
#include "chapters/stage.h"
#include "heroes/input_controller.h"
#include "platform/physics/shape.h"
#include "platform/trees/behaviour_tree.h"

namespace {

/// The lab's escape route: the lift, the countdown, the lab's items and what the retry puts back.
class Escape : public Stage {
protected:
    Escape() {
        world.Define("sounds", R"(
{Boom: {file: hum_loop}, common_alarm_long: {file: hum_loop}, machine_electricspark: {file: hum_loop},
 elevator_block: {file: hum_loop}, KYO_talk: {file: hum_loop}})");
        // The animations carry names but no content, which is enough for code that picks a pose by
        // name.
        world.Define("rigs", R"(
lift_door: {animations: {open: {}, close: {}}}
lift_button: {animations: {"1": {}, "2": {}, wrong: {}}}
lift_car: {animations: {up: {}, down: {}, stop up: {}, stop down: {}, stop: {}, stop2: {}, clash3: {}}}
lab_kyo: {extends: kyo, animations: {KYO_elevatorstuck: {}, KYO_elevatorstuck2: {}}}
)");
        world.Define("texts", R"({30064: "...", 30065: "..."})");
        // The lift's clips last two seconds, which leaves room to interrupt a ride halfway.
        world.Define("clips", "{ElevatorAnimation1: {length: 2}, ElevatorAnimation3: {length: 2}}");
        world.Define("templates", "{Effects/Puff: {name: Puff}}");
        world.Define("effects", "{30005: Effects/Puff, 30009: Effects/Puff}");
        // The scene's tree does nothing but wait, for far longer than a test runs, so it is still
        // busy when the countdown ends and its enabled flag tells whether the timeout stopped it.
        SetUpStage(R"(
- {name: SceneController, BehaviourTree: {root: {wait: 1000}}}
- name: Scene_03
  children:
    - {name: Triggers, children: [{name: CameraTrigger, active: false}]}
    - name: Obstacles
      children:
        - {name: lab04, children: [{name: p3, BoxShape: {size: 1, enabled: false}}]}
        - {name: lab03, children: [{name: Plate, children: [{BoxShape: {size: 1, enabled: false}, each: [{}, {}, {}, {}, {}, {}, {}]}]}]}
        - {name: farm, children: [{name: housePlatform1, BoxShape: {size: 1, enabled: false}}, {name: housePlatform2, BoxShape: {size: 1, enabled: false}}]}
        - {name: villa, children: [{name: villaPlatform, BoxShape: {size: 1, enabled: false}}]}
        - {name: lab02, children: [{name: LifterObstacle, BoxShape: {size: 1}}, {name: DoorObstacle, at: [131.25, 13.29, -1.5], active: false}]}
    - {name: StaticObjects, children: [{name: Part1, children: [{name: lab02, children: [{name: LiftMask, Sprite: {size: 1, enabled: false}}]}]}]}
    - name: DynamicObjects
      children:
        - {name: Gadget, children: [{use: hotspot, field: 203, trigger: 28}]}
        - {name: PhotoFrame, children: [{use: hotspot, field: 204, trigger: 29}]}
        - {use: hotspot, field: 205}
        - {use: hotspot, field: 210}
        - {name: ChamberlainHead, SkeletonAnimation: {globalID: 4, rig: lift_door}}
        - {name: BrokenJamie, SkeletonAnimation: {globalID: 19, rig: lift_door}}
        - {name: Alarm, SkeletonAnimation: {globalID: 27, rig: lift_door}}
        - {name: LiftDoor, SkeletonAnimation: {globalID: 10, rig: lift_door}, AnimationStateListener: {}}
        - {name: CallButton, SkeletonAnimation: {globalID: 12, rig: lift_button}}
        - {name: UpButton, SkeletonAnimation: {globalID: 13, rig: lift_button}}
        - {name: DownButton, SkeletonAnimation: {globalID: 14, rig: lift_button}}
        - {name: Car, SkeletonAnimation: {globalID: 15, rig: lift_car}}
        - {name: Counterweight, SkeletonAnimation: {globalID: 16, rig: lift_car}}
        - {name: BrokenPart, SkeletonAnimation: {globalID: 47, rig: lift_car}}
        - name: Lifter
          ElevatorController: {door: ./Door}
          ClipPlayer: {}
          children: [{name: Door, BoxShape: {size: 1}}, {name: buttonPanel}, {name: Obstacles}]
- name: DynamicObjects
  children: [{name: Points, children: [{name: lab02Point, CameraPointController: {}}]}]
- {name: Instances}
- {use: trigger, id: 40, width: 2}
- {use: trigger, id: 13}
- {use: kyo, at: [0, 0, -1.25], rig: lab_kyo, class: KYO_Character03, listener: KyoListener, follow: Scene03FollowObject}
- {use: dd, at: [-6, 0, -1.2], class: DD_Character03, listener: DDListener, follow: Scene03FollowObject, together: false}
- {name: UI Root, children: [{name: UI, children: [{name: Timer, active: false, TimerController: {curTime: ./Time}, children: [{name: Time, Label: {}}]}]}]}
)");
    }

    ElevatorController& Lift() { return world.Get<ElevatorController>("Lifter"); }
    TimerController& Countdown() { return world.Get<TimerController>("UI Root/UI/Timer"); }
    KYO_Character03& Kyo() { return *KYO_Character03::Get(); }
};

}  // namespace

TEST_F(Escape, TheCountdownShowsMinutesAndSecondsBeforeEachFramesTick) {
    // Seconds are cut off, not rounded: 59.9 shows 00:59 and 599.9 shows 09:59, which is 9 times
    // 60 plus 59. Both parts are padded to two digits.
    const struct {
        float time;
        const char* shown;
    } kCases[] = {{60, "01:00"}, {59.9f, "00:59"}, {599.9f, "09:59"}, {600, "10:00"}, {605, "10:05"}, {0.5f, "00:00"}};
    for (const auto& each : kCases) EXPECT_EQ(TimerController::ChangeTimeToString(each.time), each.shown);

    Countdown().Init(60);
    // The label is written before the frame's time is taken off. The first frame therefore shows
    // the full 60 seconds; the second shows about 59.98, which is cut to 00:59. Swapping the two
    // steps would hide the starting value from the player.
    world.Run();
    EXPECT_EQ(Countdown().curTime->text, "01:00");
    world.Run();
    EXPECT_EQ(Countdown().curTime->text, "00:59");
}

TEST_F(Escape, ARetryAfterTimingOutMidRideLetsTheHeroesIntoTheLiftAndKyoOffHisLadder) {
    // From here to the countdown the test sets up everything a retry has to undo: a lift on its
    // way, Kyo on a ladder with the stick held up, in another room and with his hands full.
    Lift().PlayAnimation(1);
    Kyo().ClimbLadder(true);
    InputController::Get()->y = 1;  // as the ladder's prompt holds it
    Kyo().labNum = 4;
    Kyo().holdTinyObject = true;
    Countdown().Init(0.05f);
    // The countdown ends after 0.05 seconds and the rest of the half second passes with the ride's
    // two-second clip unfinished, so the retry finds the lift between floors.
    world.RunSeconds(0.5f);
    // Asserted, because without a timeout that stopped the tree the checks after the retry would
    // prove nothing.
    ASSERT_FALSE(world.Get<BehaviourTree>("SceneController").IsEnabled());

    Countdown().ReStart();
    world.Run();
    EXPECT_TRUE(world.Get<BehaviourTree>("SceneController").IsEnabled());
    EXPECT_FALSE(Lift().door->IsEnabled());
    EXPECT_EQ(Lift().curFloor, ElevatorController::kLower);
    EXPECT_FALSE(Kyo().climbLadder);
    // The stick has to be let go as well as the ladder; a value left at 1 would still read as a
    // push upwards.
    EXPECT_EQ(InputController::Get()->y, 0);
    EXPECT_EQ(Kyo().labNum, 2);
    EXPECT_FALSE(Kyo().holdTinyObject);
    EXPECT_EQ(Kyo().Position().x, 114);
    EXPECT_TRUE(Find("Scene_03/Triggers/CameraTrigger")->IsActive());
}

TEST_F(Escape, TheStuckCarBarsSwitchingUnlessDDIsInsideWithKyo) {
    for (const bool ddInside : {true, false}) {
        // Set again on each pass, since the outcome of one ride would otherwise carry over into
        // the next.
        Story().canChangeCharacter = true;
        // Kyo, the lift and trigger 40, which is 2 wide, are all at x 0. DD at 0 is therefore in
        // the car with Kyo, while at -6 he is well outside it.
        DD_Character03::Get()->Owner().SetPosition({ddInside ? 0.f : -6.f, 0, -1.2f});
        world.Run(3);
        Lift().PlayAnimation(3);
        // Called directly, so the test goes straight to the stuck state without waiting for the
        // clip to finish.
        Lift().EndAnimation34();
        EXPECT_EQ(Lift().curFloor, ElevatorController::kStuck);
        EXPECT_EQ(Story().canChangeCharacter, ddInside);
        // Holds in both passes: Kyo's pose is locked by the stuck car wherever DD is.
        EXPECT_TRUE(Kyo().dontChangeState);
    }
}
