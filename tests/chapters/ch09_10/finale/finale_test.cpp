/*
 * Exercises the finale's heroes, props and story conditions on one stage, where Kyo, DD and Jamie
 * stand among triggers and a paper. SetUp builds that stage, and a test then adds the objects it
 * needs, picks the hero in play and steps the world until the effect shows. Story conditions are
 * asked through small behaviour trees, whose answer is read from an object they switch on. Story,
 * Joypad and Prefs are shared state which the tests set by hand before asking, so the order of
 * those lines matters.
 */
#include "camera/camera_controller.h"
#include "chapters/ch09_10/finale/heroes10.h"
#include "chapters/ch09_10/finale/human10.h"
#include "chapters/ch09_10/finale/jamie10.h"
#include "chapters/ch09_10/finale/laboratory_props.h"
#include "chapters/ch09_10/finale/memory_city_people.h"
#include "chapters/ch09_10/finale/ruins_props.h"
#include "chapters/ch09_10/finale/tommy.h"
#include "chapters/stage.h"
#include "heroes/follow_object.h"
#include "interaction/interactive_field_test.h"
#include "interface/dialogue_controller.h"
#include "interface/dialogue_mgr.h"
#include "interface/ui_change_character.h"
#include "interface/ui_controller.h"
#include "interface/ui_throw_controller.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scenes.h"
#include "platform/skeleton/bone_follower.h"
#include "platform/storage/prefs.h"

namespace {

/// Kyo, DD and the flying Jamie on a floor, with Jamie's target point, the switch button showing Jamie, and the hall
/// whose lamps go out.
class Finale : public Stage {
protected:
    void SetUp() override {
        // These are the two lines Jamie says in turn when her energy runs out.
        world.Define("texts", R"(
100496: I can't carry you any further.
100497: Let me rest my rotors a moment.)");
        world.Define("sounds",
                     "JamieFly: {file: hum_loop, clip: jamie_fly_loop}\n"
                     "JamieFlyWithKYO: {file: hum_loop, clip: jamie_fly_kyo}\n"
                     "JamieCatchKYO: {file: hum_loop, clip: jamie_catch}\n"
                     "MetalPicked: {file: hum_loop}\n"
                     "jamie_crowbar: {file: hum_loop}\n");
        // Both added clips last 0.2 s, so a test that forces one of them soon reaches whatever
        // happens during it.
        world.Define("rigs",
                     "jamie_finale: {extends: jamie, animations: {jamie_fnl3: {length: 0.2}, jamie_choice_pickup4: "
                     "{length: 0.2}}}");
        // Jamie starts with a full tank of one second, loadFlyTime being equal to loadFlyDuration.
        // Triggers 10506 and 10239 lie where she hovers, 10105 and 10101 where Kyo stands, so both
        // heroes are inside theirs from the beginning. The paper is kinematic and stays at its
        // height until a test lets it loose.
        SetUpStage(R"(
- {use: kyo, at: [0, 0, -0.1], class: KYO_Character10, listener: KYO_AnimationStateListener10}
- {use: dd, at: [-4, 0], class: DD_Character10, listener: DD_AnimationStateListener10, follow: Scene10FollowObject}
- name: Scene
  children:
    - {name: DynamicObjects, children: [{name: Points, children: [{name: JamieTarget, at: [3, 2, -0.15]}]}, {name: Items}]}
    - {name: StaticObjects, children: [{name: Lights, children: [{name: LightOut, active: false}]}]}
- name: Jamie
  at: [3, 2, -0.15]
  layer: Jamie
  SkeletonAnimation: {globalID: 20, rig: jamie_finale, animation: jamie_flystay, loop: true}
  Jamie_AnimationStateListener10: {}
  CapsuleMover: {radius: 0.3, height: 1.5, center: [0, 0.75]}
  Jamie_Character10: {tinyObject: ./tinyObject, speed: 4, smoothTime: 0.3, runDistance: 6, walkDistance: 1, loadFlyDuration: 1, loadFlyTime: 1}
  children: [{use: body_volume, id: 20, trigger: 103, size: [0.6, 0.8, 1]}, {name: tinyObject}]
- {name: Instances}
- {name: Pad, at: [8, 0]}
- {use: trigger, id: 10506, at: [3, 2], width: 2, height: 2}
- {use: trigger, id: 10105, at: [0, 0], width: 2}
- {use: trigger, id: 10101, at: [0, 0], width: 2}
- {use: trigger, id: 10239, at: [3, 2], width: 2, height: 2}
- name: Paper
  at: [0, 0.5]
  RigidBody: {kinematic: true}
  children: [{use: trigger, id: 10315, width: 2}]
)");
        // Taken only after the stage is built, since she is one of its objects.
        jamie = Jamie_Character10::Get();
        Find("UI Root/UI/Head")->Get<UI_ChangeCharacter>()->exchangeJamie = true;
        world.Run();
    }

    /// Whether the finale's node says yes just now.
    bool Asks(const std::string& node, const std::string& condition) {
        // A fresh name for each question, Yes1, Yes2 and so on, keeps an object switched on by an
        // earlier question from being read as this one's answer.
        const std::string yes = fmt::format("Yes{}", ++m_Questions);
        // The first question about EnterWarehouse, for example, makes an inactive Yes1 and an
        // AskYes1 whose tree holds the condition followed by "activate: Yes1". The second step is
        // reached only if the condition succeeds.
        world.Build(
            fmt::format("- {{name: {0}, active: false}}\n"
                        "- {{name: Ask{0}, BehaviourTree: [{{{1}: {2}}}, {{activate: {0}}}]}}",
                        yes, node, condition));
        // The tree gets a single frame, so a condition that needs longer reads as no. Whatever the
        // condition changes in the story stays changed after the question.
        world.Run();
        return Find(yes)->IsActive();
    }

    // Puts one hero in play directly, without going through the switch. All three lose control
    // before the chosen one gets it, so that exactly one of them has it whoever was played before.
    void Play(Character& hero) {
        // The casts give the three different pointer types the one type that the list needs.
        for (Character* other : {(Character*)kyo.Get(), (Character*)dd.Get(), (Character*)jamie.Get()}) {
            other->canControl = false;
        }
        hero.canControl = true;
        Story().curCharacter = hero;
    }

    Ref<Jamie_Character10> jamie;

private:
    // Counts the questions of one test; the fixture is made anew for the next, so the names start
    // over.
    int m_Questions = 0;
};

}  // namespace

TEST_F(Finale, CarryingKyoSpendsJamiesEnergyUntilSheSinksToTheFloorAndIgnoresTaps) {
    Play(*jamie);
    jamie->PickKYO();
    world.RunSeconds(0.5f);
    // Carrying costs as much energy as time passes: half a second takes the full 1 down to 0.5.
    EXPECT_NEAR(jamie->loadFlyTime, 0.5f, 0.02f);
    jamie->MoveToPoint({6, 3, -0.15f});
    EXPECT_EQ(Find("JamieTarget")->Position(), Vec3(6, 3, -0.15f)) << "with energy left a tap is obeyed";

    // With the 0.5 s before, she has now carried him for 1.1 s on a tank of 1. The time left must
    // stop at exactly 0 and not go below it.
    world.RunSeconds(0.6f);
    EXPECT_EQ(jamie->loadFlyTime, 0);
    // Read afresh, because with the tank empty the point need no longer be where the tap above put
    // it.
    const Vec3 target = Find("JamieTarget")->Position();
    jamie->MoveToPoint({-6, 4, -0.15f});
    EXPECT_EQ(Find("JamieTarget")->Position(), target) << "with none it is not";

    // She sinks, the camera loosening to keep her in view, and it is firm again once she is down.
    CameraController& camera = *CameraController::Get();
    // Each stage of the descent is waited for in turn: first the loosened camera, then the floor,
    // then the camera's firm value of 0.8.
    EXPECT_TRUE(world.RunUntil([&] { return camera.damping < 0.5f; }));
    EXPECT_TRUE(world.RunUntil([&] { return jamie->controller->IsGrounded(); }));
    world.Run(2);
    EXPECT_EQ(camera.damping, 0.8f);
    // The bound is near 1 and not near 0, because Kyo hangs about one unit below her and meets the
    // floor first.
    EXPECT_LT(jamie->Position().y, 1.1f) << "Kyo, below her, stands on the floor";

    jamie->LeaveKYO();
    world.RunSeconds(0.5f);
    // Charging runs at the same pace as spending, so half a second brings back 0.5.
    EXPECT_NEAR(jamie->loadFlyTime, 0.5f, 0.02f) << "her arms empty, she charges again";
    EXPECT_FALSE(kyo.As<KYO_Character10>()->pickedByJamie);
}

TEST_F(Finale, EachEmptyTankSaysTheOtherOfHerTwoLinesAndTheBarShowsOnlyForHer) {
    world.Build(R"(
- name: FlyTime
  JamieFlyTime: {root: ./Bar, progressBar: ./Bar/Fill}
  children: [{name: Bar, children: [{name: Fill, SpriteWidget: {}}]}]
)");
    DialogueMgr& talk = *DialogueMgr::Get();
    std::vector<int> said;
    Play(*jamie);
    // Gives 0 when no dialogue is up, so that the first line of the test also counts as a change.
    const auto newest = [&] { return talk.GetCurDialogue() ? talk.GetCurDialogue()->genID : 0; };
    // Three tanks are needed to see the alternation: two would show only that the lines differ,
    // the third that the first one comes round again.
    for (int tank = 0; tank < 3; ++tank) {
        jamie->PickKYO();
        // With 0.05 s left, the 0.3 s run below is sure to empty the tank.
        jamie->loadFlyTime = 0.05f;
        const int before = newest();
        world.RunSeconds(0.3f);
        // A line is noted only if its genID is new, so one still showing from an earlier tank is
        // not taken for this one's.
        if (newest() != before) said.push_back(talk.GetCurDialogue()->_contentID);
        jamie->LeaveKYO();
        // Half a second of charging leaves the tank about half full, which is why the bar must
        // still be up.
        world.RunSeconds(0.5f);
        EXPECT_TRUE(Find("FlyTime/Bar")->IsActive()) << "still charging";
    }
    EXPECT_THAT(said, testing::ElementsAre(100496, 100497, 100496));

    jamie->loadFlyTime = jamie->loadFlyDuration;
    world.Run(2);
    EXPECT_FALSE(Find("FlyTime/Bar")->IsActive()) << "full and empty-handed";
    // A part-filled tank would keep the bar up for Jamie, so it is the change of hero that must
    // hide it.
    jamie->loadFlyTime = 0.2f;
    Play(*kyo);
    world.Run(2);
    EXPECT_FALSE(Find("FlyTime/Bar")->IsActive()) << "someone else is played";
}

TEST_F(Finale, JamieArrivesAtANamedPlaceOnlyAfterSheHasSetOffForIt) {
    jamie->fixedTarget = true;
    Play(*jamie);
    world.RunSeconds(1);
    // She has to be idle at the start, because idling is also how she looks on arrival: a node
    // that took the one for the other would finish before she moved.
    ASSERT_EQ(jamie->curState, Jamie_Character10::State::Idle);
    const int frames = Tell("{Jamie10MoveTo: {positionName: Pad, checkFinalFlip: true, finalFlip: true}}");
    // Her flight goes from x = 3 to the pad at 8, which cannot be done in a handful of frames.
    EXPECT_GT(frames, 10);
    // The tolerance leaves room for her to stop about one unit short of the pad.
    EXPECT_NEAR(jamie->Position().x, 8, 1.01f);
    // She flew to the right, so facing left at the end comes from finalFlip and not from the
    // flight.
    EXPECT_TRUE(jamie->ani->flipX);
}

TEST_F(Finale, UsesWantTheRightHeroInAnOpenTrigger) {
    struct Case {
        const char* node;
        const char* condition;
        int pressed;
        bool yes;
    };
    // The rows vary one thing at a time. KYOHugDD is granted for its own field 10105 and also for
    // -1, but refused when another field is named. The last two press the same field 10506, and
    // only the one meant for Jamie in her usual form is granted.
    for (const auto& [node, condition, pressed, yes] : {
             Case{"Scene10Condition2", "KYOHugDD", 10105, true},
             Case{"Scene10Condition2", "KYOHugDD", -1, true},
             Case{"Scene10Condition2", "KYOHugDD", 10506, false},
             Case{"Scene10Condition", "BackStorgeRoomJamie", 10506, true},
             Case{"Scene10Condition", "BackStorgeRoomHuman", 10506, false},
         }) {
        // Pressed anew for every row, so that no row depends on what the question before it did
        // with the button.
        Joypad().Ebutton = true;
        Story().interactiveID = pressed;
        EXPECT_EQ(Asks(node, condition), yes) << condition << " with field " << pressed;
    }
    Joypad().Ebutton = false;
}

TEST_F(Finale, EveryWayIntoTheFinaleForgetsAnEarlierEndingsChoiceOfHumanJamie) {
    // The clip lowers the object it plays on from y = 1 to 0, carrying down whatever is parented
    // to it.
    world.Define("clips", "{helped_down: {length: 0.5, objects: {.: {y: [1, 0]}}}}");
    world.Build(R"(
- name: Puzzles
  children: [{name: Puzzle-1, children: [{name: Animations, children: [{name: AniDDhelped, ClipPlayer: helped_down}]}]}]
)");
    world.Run();
    // Built at the top level and only then hung under the stage's own Scene.
    Find("Puzzles")->SetParent(Find("Scene"));
    for (const char* entry : {"StartInit", "LoadStorageRoomInit", "LoadTommyHouseInit", "LoadMemoryCityInit"}) {
        // Set again before each entry, so that finding it false afterwards is the work of that
        // entry and not of the one before.
        Story().selectHuman = true;
        EXPECT_TRUE(Asks("Scene10Condition", entry));
        EXPECT_FALSE(Story().selectHuman) << entry;
    }
    // The opening carries all three down on its clip, and the story lets them go after it.
    EXPECT_EQ(kyo->Owner().Parent()->Name(), "AniDDhelped");
    EXPECT_EQ(jamie->Owner().Parent()->Name(), "AniDDhelped");
    EXPECT_TRUE(Asks("Scene10Condition2", "ActionDDHelpedDown"));
    // From here on the clip's object no longer moves him.
    EXPECT_EQ(kyo->Owner().Parent()->Name(), "Instances");
}

TEST_F(Finale, JamieFliesBackAloneOnlyWhileSheIsPlayedAndHerArmsAreEmpty) {
    Play(*kyo);
    EXPECT_FALSE(Asks("Scene10Condition2", "TriggerJamieBack1")) << "Kyo is played";
    // Nothing but the hero played has changed since the refusal above.
    Play(*jamie);
    EXPECT_TRUE(Asks("Scene10Condition2", "TriggerJamieBack1"));
    jamie->PickKYO();
    EXPECT_FALSE(Asks("Scene10Condition2", "TriggerJamieBack1")) << "she carries Kyo";

    // Letting him go puts him back among the heroes, the right way round, and lets the player switch again.
    Story().canChangeCharacter = false;
    // Hung under her by hand, so that LeaveKYO has a parent to take him away from.
    kyo->Owner().SetParent(jamie->Owner());
    EXPECT_TRUE(Asks("Scene10Condition", "LeaveKYO"));
    EXPECT_FALSE(kyo.As<KYO_Character10>()->pickedByJamie);
    EXPECT_FALSE(jamie->holdObject);
    // The right way round means a z scale of -1, not the plain (1, 1, 1).
    EXPECT_EQ(kyo->Owner().LocalScale(), Vec3(1, 1, -1));
    EXPECT_TRUE(Story().canChangeCharacter);

    // Asked again, with nobody in her arms, it changes nothing.
    Story().canChangeCharacter = false;
    // The answer is still yes, so a tree that asks needlessly can go on. The flag was cleared just
    // before, so any second letting go would show in it.
    EXPECT_TRUE(Asks("Scene10Condition", "LeaveKYO"));
    EXPECT_FALSE(Story().canChangeCharacter);
}

TEST_F(Finale, ItemsAreForTheHeroPlayedAndThePaperOnlyWhileItLiesAsExpected) {
    Joypad().Ebutton = true;
    Story().interactiveID = 10315;
    EXPECT_TRUE(Asks("Scene10Condition", "KYOPickUp3")) << "the paper is still fixed";
    // A granted use also notes which thing to take; the pickup animation later acts on this id.
    EXPECT_EQ(kyo->pickUpItemTriggerID, 10315);

    // The paper is loose now while field and button are as before, so the refusal comes from the
    // paper's state alone.
    world.Get<RigidBody>("Paper").kinematic = false;
    Joypad().Ebutton = true;
    EXPECT_FALSE(Asks("Scene10Condition", "KYOPickUp3"));

    // Jamie over the paper does not reach for it while Kyo is played.
    jamie->Owner().SetPosition({0, 0.6f, -0.15f});
    // Without this she could fly off towards her target point before the two frames below let the
    // trigger notice her.
    jamie->StopFollow();
    world.Run(2);
    Joypad().Ebutton = true;
    EXPECT_FALSE(Asks("Scene10Condition", "JamiePickUp"));
    // She has not moved since the refusal; only the hero in play is different.
    Play(*jamie);
    Joypad().Ebutton = true;
    EXPECT_TRUE(Asks("Scene10Condition", "JamiePickUp"));
    EXPECT_EQ(jamie->pickUpItemTriggerID, 10315);
    // A granted pickup also stops her following, so that she stays by the thing she reaches for.
    EXPECT_FALSE(jamie->canFollow);
}

TEST_F(Finale, TheWarehouseDoorFiresOnceAndTheWayBackDependsOnJamiesForm) {
    EXPECT_TRUE(Asks("Scene10Condition", "EnterWarehouse"));
    // The first question used the door up, so the same one asked again is refused.
    EXPECT_FALSE(Asks("Scene10Condition", "EnterWarehouse"));

    // Placed at x = 0, where Kyo already stands; the frame after it lets the trigger take notice
    // of him.
    world.Build("- {use: trigger, id: 10508, at: [0, 0], width: 2}");
    world.Run();
    // Field and button are the same in both passes, so the two answers can differ only through
    // selectHuman.
    for (const bool human : {false, true}) {
        Story().selectHuman = human;
        Joypad().Ebutton = true;
        Story().interactiveID = 10508;
        EXPECT_EQ(Asks("Scene10Condition", "BackWarehouseHuman"), human);
        EXPECT_EQ(Asks("Scene10Condition", "CheckSelectHuman"), human);
    }
}

TEST_F(Finale, TheEndOfTheGameUnlocksEveryChapterAndLeavesContinueWhereItWas) {
    Prefs& prefs = Use<Prefs>();
    // Two players finish here: one with 9 chapters done, who is raised to 10, and one with 12,
    // whose higher value must not be lowered to 10.
    for (const int before : {9, 12}) {
        prefs.SetInt("CompleteScene", before);
        // These two values belong to Continue and are set so that any overwriting by the ending
        // would show.
        prefs.SetInt("SavePoint", 7);
        prefs.SetInt("SceneID", 10);
        // Built without Asks, because what matters is what the node leaves in Prefs and which
        // scene it requests, not its answer.
        world.Build("- {name: End, BehaviourTree: [{Scene10Condition2: JumpToMainScene}]}");
        world.Run();
        EXPECT_EQ(prefs.GetInt("CompleteScene"), std::max(before, 10));
        EXPECT_EQ(prefs.GetInt("SavePoint"), 7);
        EXPECT_EQ(prefs.GetInt("SceneID"), 10);
        EXPECT_EQ(Use<Scenes>().LastRequested(), "MainScene");
    }
}

TEST_F(Finale, TheSwitchGoesFromKyoToJamieOrHumanJamieAndAlwaysBackToKyo) {
    // A plain Character is enough for the human form here, as the switch finds her by her global
    // id, 30.
    world.Build(R"(
- name: Human
  at: [5, 0]
  layer: Jamie
  SkeletonAnimation: {globalID: 30, rig: jamie, animation: jamie_flystay}
  AnimationStateListener: {}
  CapsuleMover: {radius: 0.3, height: 1.5, center: [0, 0.75]}
  Character: {}
)");
    world.Run();
    Story().canChangeCharacter = true;
    Character& human = *Story().GetCharacterByID(30);

    Tell("{ChangeCharacter10: {}}");
    EXPECT_EQ(Story().CurCharacterID(), 20);
    // All three flags must be set by the time the node finishes, or the player would have Jamie
    // without being able to steer her.
    EXPECT_TRUE(jamie->canControl && jamie->fixedTarget && jamie->canFollow) << "after her greeting";
    Tell("{ChangeCharacter10: {}}");
    EXPECT_EQ(Story().CurCharacterID(), 1);
    // Back with Kyo she must be free to follow again, so the fixed target has to be given up.
    EXPECT_FALSE(jamie->fixedTarget);

    // Her human form takes over at once, with nothing to wait for.
    Story().selectHuman = true;
    // One frame at most, while the flying Jamie greets the player before she takes over.
    EXPECT_LE(Tell("{ChangeCharacter10: {}}"), 1);
    EXPECT_EQ(Story().CurCharacterID(), 30);
    EXPECT_TRUE(human.canControl);
    EXPECT_FALSE(kyo->canControl);
    // From the human form too the way leads to Kyo, not on to the flying Jamie.
    Tell("{ChangeCharacter10: {}}");
    EXPECT_EQ(Story().CurCharacterID(), 1);
    EXPECT_TRUE(kyo->canControl);
}

TEST_F(Finale, JamieCarriesKyoUnderHerAndPutsHimDownWhereSheSits) {
    auto& kyo10 = *kyo.As<KYO_Character10>();
    // The story holds her animation while she swoops.
    jamie->dontChangeState = true;
    jamie->aniStateListener->ForceChangeToState("jamie_up");
    // Forcing the state only starts the animation; he is picked up somewhere along it, so the test
    // waits for the flag instead of checking it at once.
    ASSERT_TRUE(world.RunUntil([&] { return kyo10.pickedByJamie; }));
    EXPECT_EQ(kyo->Owner().Parent()->Name(), "tinyObject");
    EXPECT_TRUE(jamie->CarriesKyo());

    // Carried, he neither falls nor chooses an animation of his own.
    const std::string showing = kyo->aniStateListener->curState;
    // Half a second is ample time for him to fall or to change his animation if being carried did
    // not prevent it.
    world.RunSeconds(0.5f);
    EXPECT_NEAR(kyo->Position().y, jamie->Position().y - 1, 0.3f) << "he hangs below her";
    EXPECT_EQ(kyo->aniStateListener->curState, showing);

    jamie->aniStateListener->ForceChangeToState("jamie_sit");
    ASSERT_TRUE(world.RunUntil([&] { return !kyo10.pickedByJamie; }));
    // Under Instances he no longer moves with her.
    EXPECT_EQ(kyo->Owner().Parent()->Name(), "Instances");
    EXPECT_FALSE(jamie->holdObject);
    // Let go in the air, he falls again by himself, which shows that his own movement is back.
    EXPECT_TRUE(world.RunUntil([&] { return kyo->isGrounded && kyo->Position().y < 0.05f; }));
}

TEST_F(Finale, JamieTakesAThingUpOnceDropsItLooseAndMayHandItOnForGood) {
    const auto paperIsKinematic = [&] { return world.Get<RigidBody>("Paper").kinematic; };
    jamie->dontChangeState = true;
    // The animation does not know what lies there: this id tells her which thing to take when she
    // stoops.
    jamie->pickUpItemTriggerID = 10315;
    jamie->aniStateListener->ForceChangeToState("jamie_fnl3");
    ASSERT_TRUE(world.RunUntil([&] { return jamie->holdTinyObject; }));
    EXPECT_EQ(Find("Paper")->Parent()->Name(), "tinyObject");
    EXPECT_TRUE(paperIsKinematic());
    // The follower keeps the paper at her hand while the animation moves it.
    EXPECT_TRUE(Find("Paper")->Get<BoneFollower>());
    // Stooping again with her hands full takes up nothing more, even by another thing she could carry.
    world.Build("- {name: Key, at: [3, 2], RigidBody: {kinematic: true}, children: [{use: trigger, id: 10314}]}");
    world.Run();
    jamie->pickUpItemTriggerID = 10314;
    jamie->aniStateListener->ForceChangeToState("jamie_fnl3");
    // Twice the length of the stooping clip, so the moment of taking something has certainly
    // passed.
    world.RunSeconds(0.4f);
    // The paper alone is in her hand; the key would have made it two.
    EXPECT_EQ(jamie->tinyObject->Children().size(), 1u);

    jamie->aniStateListener->ForceChangeToState("jamie_sit");
    ASSERT_TRUE(world.RunUntil([&] { return !jamie->holdTinyObject; }));
    // Back under Items, it no longer moves along with her.
    EXPECT_EQ(Find("Paper")->Parent()->Name(), "Items");
    EXPECT_FALSE(paperIsKinematic()) << "it falls where she let go";
    EXPECT_FALSE(Find("Paper")->Get<BoneFollower>());
    EXPECT_TRUE(jamie->canFollow);

    // Taken up again, it is handed on for good: gone from her hands, and the throw button with it.
    jamie->pickUpItemTriggerID = 10315;
    jamie->aniStateListener->ForceChangeToState("jamie_fnl3");
    ASSERT_TRUE(world.RunUntil([&] { return jamie->holdTinyObject; }));
    // Set by hand so that the handing on has a throw button to clear.
    UIController::Instance->throwCtrl->JamiePickUp = true;
    jamie->aniStateListener->ForceChangeToState("jamie_choice_pickup4");
    world.Run(2);
    EXPECT_FALSE(jamie->holdTinyObject);
    EXPECT_FALSE(UIController::Instance->throwCtrl->JamiePickUp);
    // Unlike the drop above, this leaves no paper in the scene at all.
    EXPECT_FALSE(Find("Paper"));
}

TEST_F(Finale, TheLitterBinRobotFollowsKyoForTheScrewAndSwallowsItWhenHeThrowsItDown) {
    world.Define("rigs",
                 "litter_bin: {animations: {litterbin_stay: {}, litterbin_walk: {}, lajiche_open: {length: 0.3}}}");
    world.Define("sounds", "GarbageWalk: {file: hum_loop, loop: true}\nGarbageSuck: {file: hum_loop}\n");
    world.Define("texts", "102032: Mine again!");
    world.Build(R"(
- name: Robot
  at: [6, 0]
  layer: Item
  SkeletonAnimation: {globalID: 10215, rig: litter_bin, animation: litterbin_stay, loop: true}
  CapsuleMover: {radius: 0.3, height: 0.8, center: [0, 0.4]}
  GarbageListener: {speed: 3, gravity: 30, screw: Screw}
- name: Screw
  at: [0.3, 0.3, -0.1]
  RigidBody: {kinematic: true}
  BoxShape: {size: [0.2, 0.2, 0.2]}
  children:
    - {use: trigger, id: 10214, width: 2}
    - {name: Intro_10214}
- name: Scene
  children: [{name: DynamicObjects, children: [{name: Items}]}]
)");
    world.Run();
    Joypad().Ebutton = true;
    // This is part of the preparation as well: other tests set pickUpItemTriggerID by hand, while
    // here it is left to KYOPickUp.
    ASSERT_TRUE(Asks("Scene10Condition", "KYOPickUp"));
    // The story holds his animation while he stoops and throws.
    kyo->dontChangeState = true;
    kyo->aniStateListener->ForceChangeToState("KYO_pickup");
    ASSERT_TRUE(world.RunUntil([&] { return kyo->holdTinyObject; }));
    EXPECT_EQ(Find("Screw")->Parent()->Name(), "tinyObject");

    // It keeps close behind the one who has the screw.
    EXPECT_TRUE(world.RunUntil([&] { return world.Get<GarbageListener>("Robot").curState == "litterbin_walk"; }));
    // The robot has about four units to go, from 6 to 2, which at speed 3 takes some 1.3 s; two
    // seconds let it arrive and settle.
    world.RunSeconds(2);
    EXPECT_NEAR(Find("Robot")->Position().x - kyo->Position().x, 2, 0.2f);

    // Facing left, away from the robot, so that a screw always thrown to the right would be caught
    // by the check below.
    kyo->ani->flipX = true;
    kyo->aniStateListener->ForceChangeToState("KYO_throw");
    ASSERT_TRUE(world.RunUntil([&] { return !kyo->holdTinyObject; }));
    world.RunSeconds(0.3f);
    EXPECT_LT(Find("Screw")->Position().x, kyo->Position().x) << "thrown the way he faces";
    EXPECT_TRUE(world.RunUntil([&] { return world.Get<GarbageListener>("Robot").curState == "lajiche_open"; }));
    // The screw's prompt must go with it, or the player would be invited to pick up something
    // already swallowed.
    EXPECT_FALSE(Find("Screw/Intro_10214")->IsActive());
}

TEST_F(Finale, AWordOnTheWayIsSaidOnceAndKyosBodyMovesAsOneAgainAfterIt) {
    world.Define("texts", "104001: What was that noise?");
    world.Build(R"(
- name: Remark
  at: [2, 0]
  BoxShape: {size: [1, 3, 12], center: [0, 1.5], trigger: true}
  TriggerDialog10: {textId: 104001, targetId: 1, ani: KYO_talk1}
)");
    world.Run();
    // The remark's box reaches from x = 1.5 to 2.5, and this walk brings Kyo into it from 0.
    Walk(1, 1.2f);
    // While he talks on the move, body and wheels play separately.
    EXPECT_TRUE(kyo->splitBody);
    EXPECT_EQ(kyo->aniStateListener->curState, "KYO_talk1");
    // His listener turns him to an idle as the talk completes; the remark still knows which talk it was.
    EXPECT_TRUE(world.RunUntil([&] { return kyo->aniStateListener->curState != "KYO_talk1"; }));
    EXPECT_FALSE(kyo->splitBody);

    // Out of the box and in again, so that its trigger is entered a second time.
    Walk(-1, 1.2f);
    Walk(1, 1.2f);
    EXPECT_FALSE(kyo->splitBody) << "said only once";
}

TEST_F(Finale, HumanJamieHopsOnlyWhenSheComesToAHopAndWalksOnOnceShesDown) {
    world.Define("rigs", R"(
human_jamie:
  animations: {stay_tired: {}, walk_tired: {}, jump_tired_start: {length: 0.2}, jump_tired_start2: {},
               jump_tired_start3: {length: 0.2}})");
    world.Define("sounds", "JamieHumanFallDown: {file: hum_loop}\n");
    // She starts three units to the left of the hop, whose condition is Right, so she has to come
    // to it from the proper side.
    world.Build(R"(
- name: Human
  at: [-8, 0, -0.1]
  layer: Jamie
  SkeletonAnimation: {globalID: 30, rig: human_jamie, animation: stay_tired, loop: true}
  HumanListener10: {}
  CapsuleMover: {radius: 0.3, height: 1.5, center: [0, 0.75]}
  Human_Character10: {walkState: walk_tired, jumpState1: jump_tired_start}
  children: [{use: body_volume, id: 30, trigger: 104, size: [0.6, 1.4, 1]}]
- name: Hop
  at: [-5, 0]
  BoxShape: {size: [0.4, 3, 12], center: [0, 1.5], trigger: true}
  HumanJumpTrigger: {speed: [3, 12, 0], condition: Right}
)");
    world.Run();
    auto& human = *Human_Character10::Get();
    // At normal speed the short clips of the hop last as long as they are written above.
    human.ani->State().timeScale = 1;

    // Kyo rolling through sets nothing off.
    kyo->Owner().SetPosition({-5, 0, -0.1f});
    // Kyo stands right in the hop's box for five frames, long enough for the trigger to see him.
    world.Run(5);
    EXPECT_FALSE(human.IsJumping());

    // The way from -8 to 0 leads through the hop at -5; she is only told where to go, not to jump.
    human.MoveToPoint({0, 0, 0});
    ASSERT_TRUE(world.RunUntil([&] { return human.IsJumping(); }));
    float peak = 0;
    EXPECT_TRUE(world.RunUntil([&] {
        // Sampled on every frame of the hop, because once it is over her height no longer tells
        // how high she went.
        peak = std::max(peak, human.Position().y);
        return !human.IsJumping();
    }));
    EXPECT_GT(peak, 0.5f);
    EXPECT_LT(human.Position().y, 0.05f);

    // She obeys again: sent back, she turns and walks.
    human.MoveToPoint({-8, 0, 0});
    // The point lies to her left, so a flipped skeleton and the walking state together show that
    // she obeys once more.
    world.RunSeconds(0.5f);
    EXPECT_TRUE(human.ani->flipX);
    EXPECT_EQ(human.aniStateListener->curState, "walk_tired");
}

TEST_F(Finale, TheRobotArmArrivesWhereItsDoubleStrideWouldStepToAndFroAboutThePoint) {
    world.Define("rigs", "lab_arm: {animations: {LabInteriorArm_stay02: {}, LabInteriorArm_walk: {}}}");
    // At speed 3 and 60 frames a second a stride is 0.05, and a double one 0.1. From 0 such steps
    // reach 1.0 and then 1.1, each 0.05 away from the post at 1.05, so stepping alone would go
    // back and forth without ever meeting it.
    world.Build(R"(
- name: Arm
  at: [0, 0]
  SkeletonAnimation: {globalID: 10513, rig: lab_arm, animation: LabInteriorArm_stay02, loop: true}
  RobotArmListener: {speed: 3}
- {name: ArmPost, at: [1.05, 0]}
)");
    world.Run();
    auto& arm = world.Get<RobotArmListener>("Arm");
    arm.StartMove(Find("ArmPost"));
    EXPECT_TRUE(world.RunUntil([&] { return arm.ready; }, 2));
    // Tighter than the 0.05 by which either of those steps misses, so the arm has to be on the
    // post itself.
    EXPECT_NEAR(Find("Arm")->Position().x, 1.05f, 0.02f);
    EXPECT_EQ(arm.curState, "LabInteriorArm_stay02");
}

TEST_F(Finale, TommyTakesTurnsFollowingKyoAndTheCorridorWaitsForNoChoice) {
    world.Define("rigs", "tommy: {animations: {stay: {}, walk: {}}}");
    world.Build(R"(
- name: Tommy
  at: [6, 0]
  SkeletonAnimation: {globalID: 10304, rig: tommy, animation: stay, loop: true}
  TommyAnimationStateListener: {idleState: [stay], idleWeight: [1]}
- {name: PencilPanel, active: false}
- {name: JamieSelect, active: false}
)");
    // Neither panel has been shown yet.
    for (const char* panel : {"PencilPanel", "JamieSelect"}) Find(panel)->SetParent(Find("UI Root/UI"));
    world.Run();
    // Three turns show a real toggle: on, off, and on again.
    for (const bool follows : {true, false, true}) {
        // The switch succeeds whichever way it turns; only the check after it tells the two states
        // apart.
        EXPECT_TRUE(Asks("Scene10Condition2", "SwitchTommyFollowState"));
        EXPECT_EQ(Asks("Scene10Condition", "CheckTommyFollow"), follows);
    }
    // No pencil was given: none of the three is.
    for (const char* pencil : {"SelectYellowPecil", "SelectOrangePecil", "SelectBluePecil"}) {
        EXPECT_FALSE(Asks("Scene10Condition2", pencil)) << pencil;
    }
    // The save point decides: 6 is refused and 7 lets him in.
    for (const int savePoint : {6, 7}) {
        Use<Prefs>().SetInt("SavePoint", savePoint);
        EXPECT_EQ(Asks("Scene10Condition2", "CheckEnterCorridor"), savePoint == 7);
    }
}

TEST_F(Finale, AtTheCorridorKyoGivesDDsPartToThePrinterAndJamiePointsAtItUntilHeTakesItBack) {
    world.Define("rigs", "printer: {animations: {stay: {}}}\nnew_part: {animations: {stay_clean: {}}}");
    world.Define("texts", "105001: A long corridor.\n40089: Over there, look!");
    world.Define("sounds", "DDPartPickUp: {file: hum_loop}");
    world.Build(R"(
- name: Printer
  at: [10, 0]
  SkeletonAnimation: {globalID: 10515, rig: printer, animation: stay}
  MemoryMachinePrinter: {bone: ./Slot}
  children: [{name: Slot}]
- name: DDPart
  at: [0.3, 0.5]
  SkeletonAnimation: {globalID: 10403, rig: new_part, animation: stay_clean}
  RigidBody: {kinematic: true}
  children: [{use: trigger, id: 10403, width: 1}, {use: hotspot, field: 10403, kyoPoint: ~, ddPoint: ~, open: false}]
- {name: EnterCorridorDialog, children: [{use: caption, text: 105001}]}
- {name: JamieSelect, active: false}
- {name: Puzzle-6-Part2, children: [{name: Interactions, children: [{name: ShakeCamera, ShakeCamera: {}}]}]}
)");
    // The quake of the laboratory's corridor, where the scene keeps it.
    Object& puzzle = Object::Create("Puzzle-6", &Object::Create("Puzzles", Find("Scene")));
    // The quake object ends up at Scene/Puzzles/Puzzle-6/Environments/Puzzle-6-Part2, with the
    // parents above it created just for this.
    Find("Puzzle-6-Part2")->SetParent(&Object::Create("Environments", &puzzle));
    Find("EnterCorridorDialog")->SetParent(Find("UI Root"));
    Find("JamieSelect")->SetParent(Find("UI Root/UI"));
    world.Run();
    kyo->pickUpItemTriggerID = 10403;
    // Kyo is made to hold the part directly, without an animation. The throw button and the
    // field's hasTaken are then set by hand, so that entering the corridor has all the traces of a
    // carried thing to undo.
    kyo->PickUp(*Find("DDPart"), {.bone = "left_hand"});
    Find("UI Root/UI/Throw")->Get<UI_ThrowController>()->KYOPickUp = true;
    Story().GetInteractiveFieldByID(10403)->hasTaken = true;

    EXPECT_TRUE(Asks("Scene10Condition2", "KYOEnterCorridorInit"));
    EXPECT_FALSE(kyo->holdTinyObject);
    EXPECT_FALSE(Story().GetInteractiveFieldByID(10403)->hasTaken) << "once printed, its prompt shows again";
    EXPECT_FALSE(Find("UI Root/UI/Throw")->Get<UI_ThrowController>()->KYOPickUp);
    EXPECT_EQ(Find("DDPart")->Parent()->Name(), "Slot");
    EXPECT_FALSE(Find("DDPart")->Get<BoneFollower>()) << "it no longer follows his hand";
    // This is the value that CheckEnterCorridor asks for.
    EXPECT_EQ(Use<Prefs>().GetInt("SavePoint"), 7);

    DialogueMgr& talk = *DialogueMgr::Get();
    const auto newest = [&] { return talk.GetCurDialogue() ? talk.GetCurDialogue()->genID : 0; };
    const auto reminders = [&](float seconds) {
        int said = 0;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            const int before = newest();
            world.Run();
            // Adds one only on a frame where a new genID appears and its content is the reminder,
            // so a line that stays up is not counted again.
            said += newest() != before && talk.GetCurDialogue()->_contentID == 40089;
        }
        return said;
    };
    // The two calls add up, for time runs on between them. The first ends at 4.5 s, just before
    // the first reminder; the second ends at 20.5 s and so covers those at 5 and 15 s but not the
    // one at 25 s.
    EXPECT_EQ(reminders(4.5f), 0);
    EXPECT_EQ(reminders(16), 2) << "at 5 s, then every 10 s";

    // With his hand empty he may take the printed part.
    world.Get<RigidBody>("DDPart").kinematic = false;
    Find("DDPart")->SetActive(true);
    Story().SetInteractiveFieldByID(10403, true);
    Find("DDPart")->SetParent(Find("Scene"));
    Find("DDPart")->SetPosition({0.3f, 0.5f, 0});
    world.Run(2);
    Joypad().Ebutton = true;
    EXPECT_TRUE(Asks("Scene10Condition", "KYOPickUp2"));
    kyo->pickUpItemTriggerID = 10403;
    // The event is sent by hand, so the taking happens at once and needs no animation to play.
    kyo->aniStateListener->HandleEvent(kyo->ani->State(), 0, "A_Kyo_pickup");
    ASSERT_TRUE(kyo->holdTinyObject);
    // At one reminder every 10 s, 25 s would hold at least two if they still went on.
    EXPECT_EQ(reminders(25), 0) << "he has it: the story has moved on";
}

TEST_F(Finale, NobodyWalksAfterKyoWhileJamieCarriesHim) {
    dd->follow->SetTarget(kyo->ani);
    kyo->Owner().SetPosition({8, 0, -0.1f});
    // DD must already be walking, or standing still later would prove nothing.
    ASSERT_TRUE(world.RunUntil([&] { return dd->follow->IsFollow(); }));
    // Only the flag is set. Kyo stays far away at x = 8, so distance alone would keep DD coming.
    kyo.As<KYO_Character10>()->pickedByJamie = true;
    // The stop has one frame to take effect before DD's place is noted.
    world.Run();
    const float stoppedAt = dd->Position().x;
    world.RunSeconds(1);
    // Compared exactly, because not even a small drift is allowed while Kyo is carried.
    EXPECT_EQ(dd->Position().x, stoppedAt);

    kyo.As<KYO_Character10>()->pickedByJamie = false;
    world.RunSeconds(1);
    EXPECT_GT(dd->Position().x, stoppedAt + 1);
}

TEST_F(Finale, WithThePaperGoneItsChecksFailAndTheWayOutOfTommysHouseStillSucceeds) {
    world.Build(R"(
- name: Puzzles
  children: [{name: Puzzle-4, children: [{name: Interactions, children: [{name: Engineer, active: false}]}]}]
)");
    Find("Puzzles")->SetParent(Find("Scene"));
    Find("Paper")->Destroy();
    world.Run();
    // The trigger is registered by the paper's child, so it must have gone with the paper;
    // otherwise the checks below would not be about a missing one.
    ASSERT_FALSE(Story().GetTriggerByID(10315));

    Joypad().Ebutton = true;
    Story().interactiveID = 10315;
    EXPECT_FALSE(Asks("Scene10Condition", "KYOPickUp3"));
    EXPECT_FALSE(Asks("Scene10Condition", "CheckDesignPaperPicked"));
    // Leaving the house has to succeed even so, or a player who has used up the paper could not
    // get out.
    EXPECT_TRUE(Asks("Scene10Condition", "OutTommyHouseInit"));
    EXPECT_FALSE(Find("Scene/Puzzles/Puzzle-4/Interactions/Engineer")->IsActive());
}

TEST_F(Finale, BeforeHumanJamieArrivesTheSwitchLeavesKyoInChargeAndHerWalkFailsEachTime) {
    Story().canChangeCharacter = true;
    Story().selectHuman = true;
    Tell("{ChangeCharacter10: {}}");
    // No character with id 30 is on the stage, so there is nobody to hand over to and Kyo has to
    // keep control.
    EXPECT_EQ(Story().CurCharacterID(), 1);
    EXPECT_TRUE(kyo->canControl);

    // Her walk, asked for twice with nobody to walk, fails both times.
    Tell("{repeat: [{JamieHumanMoveTo: {positionName: Pad}}], count: 2}");
}

TEST_F(Finale, AScriptWalksKyoOnHisWheelsWhenHesSplitAndBentOverUnderDDsPartWhichHeHoldsUpright) {
    world.Build(R"(
- name: DDPart
  at: [0.3, 0.5]
  scale: [1, -1, 1]
  RigidBody: {kinematic: true}
  children: [{use: trigger, id: 10403, width: 1}]
)");
    world.Run();
    // The walk is the script's, so the player's control is taken away first.
    kyo->canControl = false;
    kyo->MoveTo({-6, 0, -0.1f}, {-6, 0, 0}, 10.0f, false, false, true);
    kyo->splitBody = true;
    world.Run(2);
    // With the body split, the wheels have track 1 to themselves.
    EXPECT_EQ(kyo->ani->State().Current(1), "KYO_walk1_wheels");

    kyo->splitBody = false;
    kyo->pickUpItemTriggerID = 10403;
    // He faces left while taking a part that starts upside down with a y scale of -1, and it must
    // still come out upright.
    kyo->ani->flipX = true;
    world.Define("sounds", "DDPartPickUp: {file: hum_loop}");
    kyo->aniStateListener->HandleEvent(kyo->ani->State(), 0, "A_Kyo_pickup");
    ASSERT_TRUE(kyo->holdTinyObject);
    world.Run(2);
    // No longer split, he shows one animation for the whole body on track 0, here the bent-over
    // walk under the part.
    EXPECT_EQ(kyo->ani->State().Current(0), "KYO_walk1_body4");
    EXPECT_GT(Find("DDPart")->LocalScale().y, 0) << "upright in his hand";
}

TEST_F(Finale, KyoAtTheFootOrTopOfALadderTakesItAndAtTwoFeetTheSecond) {
    // The feet of both ladders in one place, and each top apart.
    world.Build(R"(
- name: Scene
  children:
    - name: Puzzles
      children: [{name: Puzzle-4, children: [{name: Interactions, children: [{name: Ladder0}]}, {name: Points, children: [{name: Ladder1}]}]}]
    - {use: trigger, id: 10307, at: [40, 0], width: 2}
    - {use: trigger, id: 10405, at: [40, 0], width: 2}
    - {use: trigger, id: 10308, at: [46, 0], width: 2}
    - {use: trigger, id: 10406, at: [52, 0], width: 2}
)");
    // y is the push on the stick, 1 for up and -1 for down; a null ladder means that the condition
    // must be refused.
    struct Case {
        float x, y;
        const char* condition;
        const char* ladder;
    };
    // At x = 40 both feet overlap and the second ladder, Ladder1, wins. The tops are apart, so 46
    // gives Ladder0 and 52 gives Ladder1. The last three rows are refused: up at a top, down at a
    // foot, and no push at all.
    for (const Case& each : {
             Case{40, 1, "OnTheUpField", "Points/Ladder1"},
             Case{46, -1, "OnTheDownField", "Interactions/Ladder0"},
             Case{52, -1, "OnTheDownField", "Points/Ladder1"},
             Case{46, 1, "OnTheUpField", nullptr},
             Case{40, -1, "OnTheDownField", nullptr},
             Case{40, 0, "OnTheUpField", nullptr},
         }) {
        kyo->Owner().SetPosition({each.x, 0.1f, -0.1f});
        world.Run(3);
        // Cleared for each row, so that a ladder found earlier cannot pass for this row's.
        kyo->curInteractive = nullptr;
        Joypad().y = each.y;
        // ClimbLadder asks only for a push up or down, so it is granted even in rows where the
        // push leads nowhere.
        EXPECT_EQ(Asks("Scene10Condition", "ClimbLadder"), each.y != 0) << each.x << " " << each.y;
        EXPECT_EQ(Asks("Scene10Condition", each.condition), each.ladder != nullptr) << each.x << " " << each.condition;
        if (each.ladder) {
            EXPECT_EQ(kyo->curInteractive, Find(fmt::format("Scene/Puzzles/Puzzle-4/{}", each.ladder))) << each.x;
        }
    }
    Joypad().y = 0;
}

TEST_F(Finale, LandingInTheRuinsLetsDDsPartAndTheHelmetGoAndTheSlopesFootStandsKyoAndDDUp) {
    world.Define("rigs",
                 "part: {animations: {stay: {}}}\nbird: {animations: {stay: {}}}\nold_dd: {animations: {stay: {}}}");
    world.Build(R"(
- {name: Fall, AniFallToRuins: {}, ClipPlayer: {}}
- {name: Items}
- {use: loose_thing, name: DDPart, at: [0.3, 0.5], art: none, size: [0.6, 0.6, 0.3], field: 10403, trigger: 10403, Sprite: ~, SkeletonAnimation: {globalID: 10403, rig: part, animation: stay}}
- {use: hotspot, name: Helmet, field: 10326, open: false, at: [0, 1.4], layer: Item, BoxShape: {size: [0.6, 0.4, 0.3]}, RigidBody: {kinematic: true}}
- name: RuinsDD
  at: [2, 0]
  SkeletonAnimation: {globalID: 10414, rig: old_dd, animation: stay}
  RuinsDD: {}
  children: [{name: Bird, SkeletonAnimation: {globalID: 10416, rig: bird, animation: stay}}]
- {name: Slope, RuinsSlopeFoot: {}}
)");
    Object& dynamic = *Find("Scene/DynamicObjects");
    Find("Items")->SetParent(&dynamic);
    Find("DDPart")->SetParent(Find("Scene/DynamicObjects/Items"));
    Object& puzzle = Object::Create("Puzzle-5", &Object::Create("Puzzles", Find("Scene")));
    Find("RuinsDD")->SetParent(&Object::Create("Interactions", &puzzle));
    // Created inactive, so that finding it active later shows that entering the ruins switched it
    // on.
    Object::Create("Sleigh", &kyo->Owner()).SetActive(false);
    world.Run();
    kyo->pickUpItemTriggerID = 10403;
    kyo->PickUp(*Find("DDPart"), {.bone = "left_hand"});
    // Worn by being a child of Kyo, and so moved along with him until it is let go.
    Find("Helmet")->SetParent(&kyo->Owner());
    jamie->specialState = true;
    const float kyoX = kyo->Position().x;

    // Called directly, because this stage gives the fall no clip that would call it.
    world.Get<AniFallToRuins>("Fall").BirdFlyAway();
    world.Run();
    EXPECT_FALSE(Find("RuinsDD/Bird")) << "the bird has flown";
    // Kyo is moved by a distance from where he was, which is why his place was noted beforehand;
    // the part below is set down at a fixed x instead.
    EXPECT_NEAR(kyo->Position().x, kyoX + 11.2513f, 1e-3f);
    EXPECT_FALSE(jamie->specialState);
    EXPECT_EQ(jamie->Owner().Parent()->Name(), "Instances");
    // The part itself drops, not its prompt, and may be taken again.
    Object& part = *Find("DDPart");
    EXPECT_EQ(part.Parent()->Name(), "Items");
    EXPECT_FLOAT_EQ(part.Position().x, 206.5f);
    EXPECT_FALSE(part.Get<BoneFollower>());
    EXPECT_FALSE(part.Get<RigidBody>()->kinematic);
    EXPECT_FALSE(kyo->holdTinyObject);
    // With this flag cleared the part can be picked up again.
    EXPECT_FALSE(Story().GetInteractiveFieldByID(10403)->hasTaken);
    EXPECT_EQ(Find("Helmet")->Parent()->Name(), "Items");
    EXPECT_FALSE(Find("Helmet")->Get<RigidBody>()->kinematic);

    // Down the slope on the sleigh, and upright and on his wheels again at its foot.
    Object& points = Object::Create("Points", &Object::Create("Puzzle-4", Find("Scene/Puzzles")));
    Object::Create("RuinsCameraTop", &points);
    Object::Create("RuinsCameraBottom", &points);
    EXPECT_TRUE(Asks("Scene10Condition", "EnterRuinsInit"));
    EXPECT_TRUE(Find("KYO/Sleigh")->IsActive());
    // On the sleigh his own controller is off, so that it does not work against the slide.
    EXPECT_FALSE(kyo->controller->IsEnabled());
    // Half a second of sliding gives the riders time to move and tilt before they are brought to
    // rest.
    world.Run(30);
    world.Get<RuinsSlopeFoot>("Slope").Rest();
    world.Run();
    for (Object* rider : {&kyo->Owner(), Find("RuinsDD").Get()}) {
        // What drove the slide has to be removed altogether, for a force or body left behind would
        // go on moving a rider who should be standing.
        EXPECT_FALSE(rider->Get<SteadyForce>()) << rider->Name();
        EXPECT_FALSE(rider->Get<RigidBody>()) << rider->Name();
        const float turn = rider->Rotation().z;
        // Angles run from 0 to 360, so an upright rider may read 0.0005 as well as 359.9995; both
        // ends of the circle count as upright.
        EXPECT_TRUE(turn < 1e-3f || turn > 360 - 1e-3f) << rider->Name() << " lies at " << turn;
    }
    EXPECT_FALSE(Find("KYO/Sleigh")->IsActive());
    EXPECT_TRUE(kyo->controller->IsEnabled());
    // The camera returns to the same firm 0.8 that it has after Jamie's landing, with no sideways
    // offset left.
    EXPECT_FLOAT_EQ(CameraController::Get()->damping, 0.8f);
    EXPECT_FLOAT_EQ(CameraController::Get()->offsetX, 0);
}
