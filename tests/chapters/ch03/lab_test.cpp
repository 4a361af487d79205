/*
 * Sets Kyo and DD down in a small copy of the lab and checks how they carry things, change rooms,
 * ride the conveyor and dress or assemble Jamie. Each test calls Begin first, since it builds the
 * stage and adds the objects that test needs. Tests then act in one of three ways: they put a
 * condition to the chapter's behaviour tree through Asks, play an animation whose events do the
 * work, or call a component directly. Results are read back from the heroes, the scene tree and
 * the saved preferences.
 */
#include "camera/camera_controller.h"
#include "camera/camera_gradients.h"
#include "chapters/ch03/dd03.h"
#include "chapters/ch03/farm_pan.h"
#include "chapters/ch03/hero_nodes03.h"
#include "chapters/ch03/jamie03.h"
#include "chapters/ch03/kyo03.h"
#include "chapters/ch03/kyo_listener03.h"
#include "chapters/ch03/plate.h"
#include "chapters/ch03/turtle.h"
#include "chapters/ch03/villa_props.h"
#include "chapters/common/kyo_listener.h"
#include "chapters/common/staging.h"
#include "chapters/stage.h"
#include "heroes/jamie_follow_controller.h"
#include "interaction/interactive_field_test.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"

namespace {

/// Kyo and DD with the lab's ledges, and whatever a test adds.
class Lab03 : public Stage {
protected:
    // Takes the test's own objects as list items to append to the stage, so the text must start at
    // the top level with a dash. Tests call it themselves because each brings different objects.
    // Rigs and sounds are defined first, as the stage refers to them by name.
    void Begin(const std::string& more = "") {
        world.Define("sounds",
                     "{conveyor_start: {file: hum_loop}, conveyor_loop: {file: hum_loop, loop: true}, "
                     "conveyor_stop: {file: hum_loop}, pickuplittleitem: {file: hum_loop}, kyo_putdown_photoframe: "
                     "{file: hum_loop}, "
                     "dd_pickup_toy: {file: hum_loop}, KYO_ask: {file: hum_loop}}");
        world.Define("rigs", R"(
lab_dd: {extends: dd, animations: {DD_stay_withbear: {}, DD_walk_withbear: {}, DD_onto_turtle: {events: {0.1: A_DD_jumpontoturtle}}}}
coat: {animations: {still: {}, stay: {}, coat_walk: {}, coat_onDD: {length: 0.3}, coat_change: {length: 0.5}}}
jamie_parts: {animations: {jamie_diyupon_wrong: {length: 0.5}, jamie_diyfail: {length: 0.5}, jamie_diystay: {}}}
lab_kyo: {extends: kyo, animations: {KYO_withbear: {}, KYO_stay12: {}}}
lab_jamie: {extends: jamie, animations: {jamie_withcoat3: {length: 0.2}, jamie_flystay_withcoat: {}}}
hat: {animations: {stay: {}}}
turtle: {animations: {stay: {}}}
)");
        world.Define("texts", R"({30127: "..."})");
        SetUpStage(R"(
- name: DynamicObjects
  children: [{name: Points, children: [{name: villaPoint, CameraPointController: {enabled: false}}, {use: jamie_target}]}]
- name: Scene_03
  children:
    - {name: DynamicObjects, children: [{name: Part2}, {name: Part3}]}
    - name: Obstacles
      children:
        - {name: lab04, children: [{name: p3, at: [30, 3], layer: Platform, BoxShape: {size: [4, 0.2, 2], enabled: false}}]}
        - name: lab03
          children:
            - name: Plate
              children:
                - {at: [40, 3], layer: Platform, BoxShape: {size: [2, 0.2, 2], enabled: false}}
                - {at: [44, 3], layer: Platform, BoxShape: {size: [2, 0.2, 2], enabled: false}}
                - {at: [48, 3], layer: Platform, BoxShape: {size: [2, 0.2, 2], enabled: false}}
                - {at: [52, 3], layer: Platform, BoxShape: {size: [2, 0.2, 2], enabled: false}}
                - {at: [56, 3], layer: Platform, BoxShape: {size: [2, 0.2, 2], enabled: false}}
                - {at: [60, 3], layer: Platform, BoxShape: {size: [2, 0.2, 2], enabled: false}}
                - {at: [64, 3], layer: Platform, BoxShape: {size: [2, 0.2, 2], enabled: false}}
        - name: farm
          children:
            - {name: housePlatform1, at: [-30, 2], layer: Platform, BoxShape: {size: [4, 0.2, 2], enabled: false}}
            - {name: housePlatform2, at: [-30, 2], layer: Platform2, BoxShape: {size: [4, 0.2, 2], enabled: false}}
        - {name: villa, children: [{name: villaPlatform, at: [-40, 2], layer: Platform, BoxShape: {size: [4, 0.2, 2], enabled: false}}]}
- {use: kyo, at: [0, 0, -1.25], rig: lab_kyo, class: KYO_Character03, listener: KYO_AnimationStateListener03, follow: Scene03FollowObject}
- {use: dd, at: [-6, 0, -1.2], rig: lab_dd, class: DD_Character03, listener: DD_AnimationStateListener03, follow: Scene03FollowObject, together: false}
)" + more);
        // The same depth as the stage gives Kyo, so his floor line agrees with where he starts.
        kyo->floorZ = -1.25f;
    }

    /// Whether the chapter's question gets a yes just now.
    bool Asks(const std::string& condition) {
        // A fresh name for each question, Yes1 and then Yes2, so that Find cannot return the
        // object an earlier yes switched on.
        const std::string yes = fmt::format("Yes{}", ++m_Questions);
        // The tree tries the condition and then activates an object that starts inactive, so the
        // object's state is the answer. Just one frame is run: a condition that has not succeeded
        // by then counts as a no, even if it had other effects.
        world.Build(
            fmt::format("- {{name: {0}, active: false}}\n"
                        "- {{name: Ask{0}, BehaviourTree: [{{Scene03Condition: {1}}}, {{activate: {0}}}]}}",
                        yes, condition));
        world.Run();
        return Find(yes)->IsActive();
    }

    KYO_Character03& Kyo() { return *KYO_Character03::Get(); }
    DD_Character03& DD() { return *DD_Character03::Get(); }

private:
    // Counts the questions put so far in this test, to number their objects.
    int m_Questions = 0;
};

/// Two things lying on the lab's floor where Kyo stands, each with its prompt.
const char* const kTwoItems = R"(
- {name: Gadget, at: [0, 0], children: [{use: trigger, id: 28, width: 2}]}
- {name: PhotoFrame, at: [0, 0], children: [{use: trigger, id: 29, width: 2}]}
)";

}  // namespace

TEST_F(Lab03, APickUpPassesOverWhatTheOtherHeroHas) {
    Begin(kTwoItems);
    // DD's hold is described by two fields, the flag and the id of the item's trigger. Kyo stands
    // in reach of both 28 and 29, so passing over 28 leaves him 29.
    DD().holdTinyObject = true;
    DD().pickUpItemTriggerID = 28;

    Joypad().Ebutton = true;
    EXPECT_TRUE(Asks("KYOPickUp"));
    EXPECT_EQ(Kyo().pickUpItemTriggerID, 29);
    // A successful pick-up uses the button press up, so the same press cannot trigger something
    // else.
    EXPECT_FALSE(Joypad().Ebutton);

    Kyo().pickUpItemTriggerID = 0;
    Joypad().Ebutton = true;
    // With the frame gone, the one item in reach is the one DD has. The question must fail and
    // leave Kyo's id at 0 instead of claiming it.
    Find("PhotoFrame")->SetActive(false);
    EXPECT_FALSE(Asks("KYOPickUp"));
    EXPECT_EQ(Kyo().pickUpItemTriggerID, 0);
}

TEST_F(Lab03, TheVillaDoorLetsAHeroInOnlyFromTheLedgesLine) {
    Begin("- {name: Door, at: [0, 0], children: [{use: trigger, id: 55, width: 30}]}");
    // One hero on his own ledge line is enough: -1.15 for Kyo or -1.1 for DD. In the last case Kyo
    // is off by 0.01 and is refused, so the comparison leaves hardly any slack. The door's trigger
    // is 30 wide and covers both heroes, which leaves depth as the deciding value.
    const struct {
        float kyoZ, ddZ;
        bool opens;
    } kCases[] = {{-1.15f, -1.3f, true}, {-1.25f, -1.1f, true}, {-1.25f, -1.2f, false}, {-1.14f, -1.3f, false}};
    for (const auto& each : kCases) {
        Kyo().Owner().SetZ(each.kyoZ);
        DD().Owner().SetZ(each.ddZ);
        // Control and button are given again for each case, so that what an opened door did to
        // them does not decide the next one.
        DD().canControl = true;
        Joypad().Ebutton = true;
        EXPECT_EQ(Asks("EnterVilla"), each.opens) << each.kyoZ << " " << each.ddZ;
    }
}

TEST_F(Lab03, DDIdlesInTheLiftAndTheTreeGoesOn) {
    Begin();
    // The no is expected: this node shows its effect in DD's pose and does not let the step after
    // it run.
    EXPECT_FALSE(Asks("ElevatorDDPlayAnimation"));
    EXPECT_TRUE(DD().IsShowing("DD_stay"));
    // The flag alone picks the pose with the bear; nothing has to hang from DD's hand.
    DD().holdTinyObject = true;
    EXPECT_FALSE(Asks("ElevatorDDPlayAnimation"));
    EXPECT_TRUE(DD().IsShowing("DD_stay_withbear"));
}

TEST_F(Lab03, ReachingTheFarmAndLeavingNeverLockAChapter) {
    Begin("- {use: jamie}");
    // A player who had reached 2 is raised to 3, while one who had reached 5 keeps 5, so replaying
    // the farm takes no progress away.
    for (const int reached : {2, 5}) {
        Use<Prefs>().SetInt(PrefKey::kCompleteScene, reached);
        EXPECT_TRUE(Asks("InitVilla"));
        EXPECT_EQ(Prefs().GetInt(PrefKey::kCompleteScene), std::max(reached, 3));
    }
    // Put back to 3, because the loop leaves 5 behind and the step up to 4 on leaving could not be
    // seen from there.
    Use<Prefs>().SetInt(PrefKey::kCompleteScene, 3);
    world.Build("- {name: Exit, BehaviourTree: [{Scene03Condition: JumpToScene_04}]}");
    world.Run();
    EXPECT_EQ(SceneController::Get().jumpToSceneName, "Scene_04");
    // A new object reads the values, so they must have reached the store that Prefs objects share.
    const Prefs saved;
    EXPECT_EQ(saved.GetInt(PrefKey::kSceneID), 4);
    EXPECT_EQ(saved.GetInt(PrefKey::kSavePoint), 0);
    EXPECT_EQ(saved.GetInt(PrefKey::kCompleteScene), 4);
}

TEST_F(Lab03, KyoBendsUnderTheChamberlainsHeadButNotUnderSomethingSmall) {
    Begin(R"(
- {name: RobotHead, at: [0, 0], children: [{use: trigger, id: 32}]}
- {name: Gadget, at: [0, 0], children: [{use: trigger, id: 28}]}
)");
    // The pose depends on which item hangs from Kyo's hand, not just on the flag: both cases set
    // the flag, yet the head gives KYO_stay8 and the gadget KYO_stay1.
    const struct {
        const char* item;
        const char* stand;
    } kCases[] = {{"RobotHead", "KYO_stay8"}, {"Gadget", "KYO_stay1"}};
    for (const auto& each : kCases) {
        Find(each.item)->SetParent(kyo->tinyObject);
        Kyo().holdTinyObject = true;
        world.RunSeconds(0.5f);
        EXPECT_TRUE(Kyo().IsShowing(each.stand)) << each.item << ": " << Kyo().aniStateListener->curState;
        // Taken out of his hand again, or the next case would find two items there.
        Find(each.item)->SetParent(Find("Instances"));
    }
}

TEST_F(Lab03, DDKeepsToTheFloorsLineAndToTheLedgesInsideItsZone) {
    Begin(R"(
- {name: Ledge, at: [-20, 0], children: [{use: trigger, id: 60, width: 4}]}
- {name: Step, at: [-20, 1], layer: Platform2, BoxShape: {size: [4, 0.2, 4]}}
)");
    DD().canControl = true;
    Kyo().canControl = false;
    // Released just above the step, inside the zone of trigger 60, with the floor's depth of -1.2.
    // Landing on the step has to bring him to the ledge's -1.1.
    DD().Owner().SetPosition({-20, 1.2f, -1.2f});
    world.RunSeconds(0.5f);
    EXPECT_EQ(DD().Position().z, -1.1f);

    // Without the step he drops to the floor at the same x. Being over the zone's stretch of
    // ground is thus not enough to keep the ledge's depth.
    Find("Step")->SetActive(false);
    world.RunSeconds(0.5f);
    EXPECT_EQ(DD().Position().z, -1.2f);
}

TEST_F(Lab03, ThePlateGoesToTheOtherEndAndCarriesKyoOnlyOnItsDeck) {
    Begin(R"(
- name: Conveyor
  at: [100, 17]
  MovingPlateController: {leftPoint: 96, rightPoint: 100, speed: 2}
  children:
    - {use: trigger, id: 21, width: 4, height: 4}
    - {name: Deck, at: [0, -0.2], BoxShape: {size: [3, 0.2, 4]}}
)");
    MovingPlateController& plate = world.Get<MovingPlateController>("Conveyor");
    // Each call swaps the end to head for, whether or not the plate has arrived. No frame runs
    // between these calls, so the plate is still at 100 when the second one turns it back.
    plate.Move();
    EXPECT_TRUE(plate.direction);
    EXPECT_EQ(plate.targetPos, 96);
    plate.Move();
    EXPECT_FALSE(plate.direction);
    EXPECT_EQ(plate.targetPos, 100);

    Kyo().Owner().SetPosition({100, 17, -1.25f});
    // Gives Kyo time to settle on the deck, so that the start taken next does not include his
    // landing.
    world.Run(10);
    const float kyoFrom = Kyo().Position().x;
    plate.Move();
    EXPECT_TRUE(world.RunUntil([&] { return !plate.startUp; }));
    // The plate may pass its target by part of a step before it stops, hence a bound and not an
    // equality. Kyo's shift is compared with the distance the plate really covered for the same
    // reason.
    EXPECT_LE(plate.Position().x, 96);
    EXPECT_NEAR(Kyo().Position().x - kyoFrom, plate.Position().x - 100, 0.05);
}

TEST_F(Lab03, AFollowerWaitsInItsOwnRoom) {
    Begin();
    // The room check belongs to this chapter's kind of follower, so the general follow object is
    // cast to reach its switch.
    DD().follow.As<Scene03FollowObject>()->judgeHeight = true;
    DD().follow->SetTarget(kyo->ani);
    Kyo().labNum = 3;
    DD().labNum = 2;
    const float x = DD().Position().x;
    Walk(1, 2);
    // Exact, since a follower in room 2 must not take even one step towards a leader in room 3.
    // Once DD's room number is 3 as well, the same walk draws him along.
    EXPECT_EQ(DD().Position().x, x);
    DD().labNum = 3;
    Walk(1, 2);
    EXPECT_GT(DD().Position().x, x);
}

TEST_F(Lab03, KyoPutsAPartBackWithinReachButKeepsHoldOfTheBear) {
    Begin(R"(
- name: Fan
  at: [0, 0, -1.3]
  BoxShape: {size: 0.4}
  children: [{use: trigger, id: 44}, {use: hotspot, field: 221}]
- name: Bear
  at: [0, 0, -1.3]
  BoxShape: {size: 0.4}
  children: [{use: trigger, id: 67}]
)");
    const InteractiveFieldTest& prompt = *SceneController::Get().GetInteractiveFieldByID(221);
    // Picking up and putting down happen in the course of Kyo's animations, so the test plays one
    // and allows a second for it to take effect.
    const auto act = [&](const char* animation) {
        SceneController::Get().PlayAnimation(kKyo, animation);
        world.RunSeconds(1);
    };

    // The id tells the animation what to take: 44 is the fan's trigger and 67 the bear's.
    Kyo().pickUpItemTriggerID = 44;
    act("KYO_pickup");
    ASSERT_TRUE(Kyo().holdTinyObject);
    EXPECT_EQ(Find("Fan")->Parent(), Kyo().tinyObject);
    EXPECT_TRUE(prompt.hasTaken);
    // The shape is switched off while the fan is carried, so it cannot collide with anything from
    // Kyo's hand.
    EXPECT_FALSE(Find("Fan")->Get<Shape>()->IsEnabled());

    act("KYO_putdown");
    EXPECT_FALSE(Kyo().holdTinyObject);
    // The fan was built at the top level but is put down under Part3, at a depth of -1.295 and not
    // its first -1.3. Code that looks it up by path has to allow for the new parent.
    EXPECT_EQ(Find("Fan")->Parent(), Find("Scene_03/DynamicObjects/Part3"));
    EXPECT_EQ(Find("Fan")->Position().z, -1.295f);
    EXPECT_FALSE(prompt.hasTaken);
    EXPECT_TRUE(prompt.IsEnabled());

    Kyo().pickUpItemTriggerID = 67;
    act("KYO_pickup");
    act("KYO_putdown");
    // The same animation that released the fan leaves the bear in Kyo's hand, so playing it is no
    // proof that his hands are empty.
    EXPECT_TRUE(Kyo().holdTinyObject);
    EXPECT_EQ(Find("Bear")->Parent(), Kyo().tinyObject);
}

TEST_F(Lab03, DDJumpsOntoTheTurtleWithNothingInHisArms) {
    Begin("- {name: Coat, at: [2, 0, -1.2], SkeletonAnimation: {globalID: 23, rig: coat}}");
    SceneController::Get().PlayAnimation(kDD, "DD_onto_turtle");
    // The animation fires its event at 0.1 seconds, so half a second covers it. That event sets
    // the depths of both DD and the coat, even though he is carrying nothing.
    world.RunSeconds(0.5f);
    EXPECT_EQ(DD().Position().z, -1.096f);
    EXPECT_EQ(Find("Coat")->Position().z, -1.15f);
}

TEST_F(Lab03, ThePanToTheFarmStepsEachFrameAndMovesTheHeroesThereOnce) {
    Begin(R"(
- {use: jamie}
- name: Lights
  children: [{name: labout}, {name: farm, active: false}]
- {name: StaticObjects, children: [{name: Part4, active: false}]}
- {name: Yard, children: [{name: Part4, active: false}]}
- name: Pan
  active: false
  Scene03CameraAnim: {curve: [[0, 0.5], [1, 0.5]], eventTime: 0.5}
)");
    // Begin builds Scene_03 itself, so these groups are made at the top level and then moved to
    // the paths the pan expects.
    for (const char* part : {"Lights", "StaticObjects"}) Find(part)->SetParent(Find("Scene_03"));
    // Two objects are called Part4. The Yard parent gives this one a path of its own, so that it
    // is not confused with the one under StaticObjects.
    Find("Yard/Part4")->SetParent(Find("Scene_03/DynamicObjects"));

    auto& pan = *Find("Pan")->Get<Scene03CameraAnim>();
    pan.StartMove({10, 5, -10});
    world.RunSeconds(0.5f);
    // The curve is a flat 0.5 and its value is added once per frame: 30 frames from x 10 give 10 +
    // 15 = 25. The tolerance is a little over one step.
    EXPECT_NEAR(Find("Pan")->Position().x, 10 + 0.5f * 30, 0.6f);
    // Two frames more take the pan past its event time of 0.5, when the heroes are moved and the
    // farm's lights come on.
    world.Run(2);
    EXPECT_EQ(Kyo().Position().x, 420);
    EXPECT_EQ(DD().Position().x, 420);
    EXPECT_TRUE(Find("Scene_03/Lights/farm")->IsActive());

    // Kyo is moved away from 420 on purpose. If the event fired again before the pan ended, he
    // would be back there and not at 0.
    Kyo().Owner().SetPosition({0, 0, -1.25f});
    EXPECT_TRUE(world.RunUntil([] { return KYO_Character03::Get()->completeCamAni; }, 2));
    EXPECT_FALSE(Find("Pan")->IsActive());
    EXPECT_EQ(Kyo().Position().x, 0);
}

TEST_F(Lab03, AWrongPartComesBackIntoKyosHandWhoeverThePlayerHas) {
    Begin(R"(
- {name: Parts, SkeletonAnimation: {globalID: 21, rig: jamie_parts}, DiyJamieController: {}}
- {name: Pan, children: [{use: trigger, id: 90}]}
)");
    const Ref<Object> pan = Find("Pan");
    pan->SetParent(kyo->tinyObject);
    // Hidden in Kyo's hand beforehand, so finding it active afterwards shows that the failed
    // attempt brought it back.
    pan->SetActive(false);
    Kyo().holdTinyObject = true;
    Kyo().pickUpItemTriggerID = 90;
    // The player has DD while the part is with Kyo, so the part must be returned to the one who
    // held it and not to the current hero.
    Story().curCharacter = dd;

    EXPECT_GT(Tell("AssembleJamie"), 30);
    EXPECT_TRUE(pan->IsActive());
    EXPECT_TRUE(Kyo().holdTinyObject);
    // A wrong part does not move the assembly forward.
    EXPECT_EQ(Actor<DiyJamieController>(21).process, 0);
}

TEST_F(Lab03, TheCoatPassesFromAWalkingDDToJamie) {
    Begin(R"(
- {use: jamie}
- {name: Coat, at: [2, 0, -1.2], SkeletonAnimation: {globalID: 23, rig: coat}, Coat_AnimationStateListener: {}}
)");
    auto& coat = world.Get<Coat_AnimationStateListener>("Coat");
    SceneController::Get().PlayAnimation(23, "coat_onDD");
    // The coat counts as worn once coat_onDD, 0.3 seconds long, has played. The walk is tested
    // after that, because the coat copies DD's movement while he wears it.
    ASSERT_TRUE(world.RunUntil([&] { return coat.onDD; }, 2));

    DD().velocity.x = 1;
    world.Run(2);
    EXPECT_EQ(coat.curState, "coat_walk");
    SceneController::Get().PlayAnimation(23, "coat_change");
    EXPECT_TRUE(world.RunUntil([&] { return coat.onJamie; }, 2));
    // The two flags change over together, so the coat is not left with two wearers.
    EXPECT_FALSE(coat.onDD);
}

TEST_F(Lab03, JamieInTheCoatLetsTheTurtleFlyOnlyWithTheHatAlreadyOnKyo) {
    Begin(R"(
- {use: jamie, rig: lab_jamie, listener: JamieoutController}
- {name: Coat, SkeletonAnimation: {globalID: 23, rig: coat}, Coat_AnimationStateListener: {}}
- {name: Hat, SkeletonAnimation: {globalID: 24, rig: hat}, Hat_AnimationsStateListener: {}}
- {name: Turtle, SkeletonAnimation: {globalID: 22, rig: turtle}, Turtle_AnimationStateListener: {}}
)");
    const auto& turtle = world.Get<Turtle_AnimationStateListener>("Turtle");
    // As when she has just taken the coat: she is not following anyone.
    JamieFollowController::Get()->follow = false;
    SceneController::Get().PlayAnimation(20, "jamie_withcoat3");
    // Thirty frames are half a second, enough for the 0.2-second animation to end and for its
    // result to show.
    world.Run(30);
    EXPECT_FALSE(turtle.canFlyAway);

    world.Get<Hat_AnimationsStateListener>("Hat").onKYO = true;
    // Jamie's state and animation are repeated exactly, which leaves the hat as the one difference
    // between the two attempts.
    JamieFollowController::Get()->follow = false;
    SceneController::Get().PlayAnimation(20, "jamie_withcoat3");
    world.Run(30);
    EXPECT_TRUE(turtle.canFlyAway);
}

TEST_F(Lab03, ASwitchToAHeroInAnotherRoomLeavesTheCameraAndTheRoomsLook) {
    Begin("- {name: lab03Point, CameraPointController: {}}\n- {name: lab02Point, CameraPointController: {}}");
    // The stage's Points group comes without these two, so they are built apart and moved to where
    // the switch looks for them.
    for (const char* look : {"lab03Point", "lab02Point"}) Find(look)->SetParent(Find("DynamicObjects/Points"));
    Story().canChangeCharacter = true;
    // With Kyo in room 3 and DD in room 2, the switch has to turn lab03Point off and lab02Point
    // on, and the camera must stop following.
    Kyo().labNum = 3;
    DD().labNum = 2;
    CameraController::Get()->followEnable = true;

    Tell("ChangeCharacter03");
    EXPECT_EQ(Story().curCharacter, dd);
    EXPECT_FALSE(CameraController::Get()->followEnable);
    EXPECT_FALSE(Find("DynamicObjects/Points/lab03Point")->Get<CameraPointController>()->IsEnabled());
    EXPECT_TRUE(Find("DynamicObjects/Points/lab02Point")->Get<CameraPointController>()->IsEnabled());
    // Control reaches DD some time after the switch itself, so the test waits for it instead of
    // checking at once.
    EXPECT_TRUE(world.RunUntil([&] { return DD().canControl; }, 5));
}
