/*
 * Puts the pipe and the lifter of the forest on a small stage and checks what they leave behind in
 * the story. The pipe tests send Kyo's pick-up event by hand: the first one puts the pipe in his
 * hand, the second lets it go, and the pipe state at that moment decides where it ends up. The
 * lifter test runs a behaviour tree instead, and reads the task, the save point, gravity and the
 * follow target once the rise has finished.
 */
#include "chapters/ch07_08/forest/dd07.h"
#include "chapters/ch07_08/forest/growing.h"
#include "chapters/ch07_08/forest/hero_listeners07.h"
#include "chapters/ch07_08/forest/ids07.h"
#include "chapters/ch07_08/forest/kyo07.h"
#include "chapters/common/staging.h"
#include "chapters/stage.h"
#include "heroes/follow_object.h"
#include "interaction/interactive_field_test.h"
#include "platform/physics/rigid_body.h"
#include "platform/storage/prefs.h"

using namespace Scene07;

namespace {

/// Both heroes by the pipe machine, with the pipe lying at Kyo's wheels and the lifter beside DD.
class Machinery : public Stage {
protected:
    // The rig is defined ahead of SetUpStage because the stage text refers to it by name. Its rise
    // lasts 1.5 seconds, which the time limit in the lifter test is measured against.
    Machinery() {
        world.Define("rigs", "lifter: {bones: {root: {}}, animations: {stay: {}, stay_rise: {length: 1.5}}}");
        std::string sounds;
        // Doubled braces come out as single ones, so the first entry reads "PipePicked: {file:
        // hum_loop, clip: PipePicked}".
        for (const char* id : {"PipePicked", "LifterRise", "DD_jump1_1", "DD_jump1_3"}) {
            sounds += fmt::format("{0}: {{file: hum_loop, clip: {0}}}\n", id);
        }
        world.Define("sounds", sounds);
        std::string fields;
        // These three prompts share one spot away from the pipe, as the tests look only at whether
        // they are active.
        for (const int field : {Zone::kWaterLink, Zone::kLightLink, Zone::kCliffDown}) {
            fields += fmt::format("- {{use: hotspot, field: {}, at: [-8, 0], kyoPoint: ~}}\n", field);
        }
        SetUpStage(R"(
- {use: kyo, at: [0, 0, -0.1], class: KYO_Character07, listener: KYO_AnimationStateListener07}
- {use: dd, at: [4, 0], class: DD_Character07, listener: DD_AnimationStateListener07, together: false}
- name: Scene
  children:
    - name: DynamicObjects
      children:
        - name: Items
          children:
            - name: Pipe
              at: [0.5, 0.2]
              layer: Item
              SphereShape: {radius: 0.2}
              RigidBody: {}
              children: [{name: Reach, SphereShape: {radius: 0.6, trigger: true}, SceneTrigger: {triggerID: 7108, initOpen: true}}]
    - name: Puzzles
      children:
        - name: Puzzle-1
          children:
            - {name: Points, children: [{name: LinkWaterPoint, at: [-6, 1.5, 0.2]}, {name: LinkLightPoint, at: [-4, 1.5, 0.2]}]}
            - {name: Triggers, children: [{name: High, children: [{name: TooHigh}]}]}
- {name: Instances}
- name: Lift
  children:
    - {name: Lifter, SkeletonAnimation: {globalID: 7104, rig: lifter, animation: stay}, LifterAnimationStateListener: {}}
    - {name: Follow, children: [{name: Floor, active: false}]}
- {use: hotspot, field: 7108, at: [0.5, 0], kyoPoint: ~}
)" + fields);
        kyo07 = KYO_Character07::Get();
        dd07 = DD_Character07::Get();
    }

    // Goes straight to the listener with the current animation state, so no pick-up animation has
    // to play first.
    void KyoEvent(const char* event) { kyo07->aniStateListener->HandleEvent(kyo07->ani->State(), 0, event); }
    // The field must be on the stage, since the result of the lookup is used without a check.
    bool Offered(int field) { return Story().GetInteractiveFieldByID(field)->Owner().IsActive(); }

    Ref<KYO_Character07> kyo07;
    Ref<DD_Character07> dd07;
};

}  // namespace

TEST_F(Machinery, ThePipeGoesIntoTheLinkThatTheStoryChose) {
    kyo07->pickUpItemTriggerID = Item::kPipe;
    // Starts out true so that the check below shows the pick-up clearing it.
    kyo07->waterPipeLunched = true;
    KyoEvent("A_Kyo_pickup");
    ASSERT_TRUE(kyo07->holdTinyObject);
    EXPECT_EQ(kyo07->pipeState, KYO_Character07::kUnplugged);
    EXPECT_FALSE(kyo07->waterPipeLunched);
    EXPECT_TRUE(Offered(Zone::kWaterLink) && Offered(Zone::kLightLink));
    EXPECT_FALSE(Offered(Zone::kCliffDown));

    // Chosen between the two events: the pick-up leaves the state unplugged, and the release acts
    // on what is set here.
    kyo07->pipeState = KYO_Character07::kLightLink;
    KyoEvent("A_Kyo_pickup");
    Object& pipe = *Find("Pipe");
    EXPECT_FALSE(kyo07->holdTinyObject);
    EXPECT_EQ(pipe.Parent(), Find("Scene/DynamicObjects/Items"));
    // This is LinkLightPoint; the water link would have given (-6, 1.5). Vec2 leaves the point's
    // depth of 0.2 out of the comparison.
    EXPECT_EQ(Vec2(pipe.Position()), Vec2(-4, 1.5));
    EXPECT_TRUE(pipe.Get<RigidBody>()->kinematic) << "it rests in the machine";
    EXPECT_TRUE(Offered(Item::kPipe));
    EXPECT_FALSE(Offered(Zone::kWaterLink) || Offered(Zone::kLightLink));
    EXPECT_TRUE(Offered(Zone::kCliffDown));
}

TEST_F(Machinery, UnpluggedThePipeStaysWhereHeLetGoOfIt) {
    kyo07->pickUpItemTriggerID = Item::kPipe;
    KyoEvent("A_Kyo_pickup");
    // Copied as a value before the release, so it still holds the old place afterwards.
    const Vec2 inHand = Find("Pipe")->Position();
    KyoEvent("A_Kyo_pickup");
    EXPECT_FALSE(kyo07->holdTinyObject);
    EXPECT_EQ(Vec2(Find("Pipe")->Position()), inHand);
    EXPECT_EQ(Find("Pipe")->LocalPosition().z, 0);
}

// DD jumps as the lifter rises, and must be down before it stops: then both heroes' gravity is off again, the
// river is the next thing to do, and a reload starts there.
TEST_F(Machinery, DDLandsOnTheRisingLifterAndItsRiseIsACheckpoint) {
    // Cleared first, so that finding DD as the target at the end proves the rise set it.
    kyo07->follow->SetTarget(nullptr);
    // Both branches start together. The second is a sequence, so Landed becomes active only after
    // the jump node has succeeded.
    world.Build(R"(
- name: Rise
  BehaviourTree:
    - parallel:
        - PlayAnimation: {objectID: 7104, animationName: stay_rise, waitComplete: true}
        - [{wait: 0.1}, CharacterJump07, {activate: Landed}]
- {name: Landed, active: false}
)");
    // The limit of 1.4 seconds ends 0.1 before the rise does.
    EXPECT_TRUE(world.RunUntil([&] { return Find("Landed")->IsActive(); }, 1.4f)) << "down before the rise is over";
    EXPECT_TRUE(world.RunUntil([] { return Actor<LifterAnimationStateListener>(Cast::kLifter).rised; }));
    EXPECT_TRUE(Story().GetTaskComplete(Task::kLifter));
    EXPECT_EQ(Use<Prefs>().GetInt(PrefKey::kSavePoint), Checkpoint::kAfterLifter);
    EXPECT_FALSE(dd07->Sibling<DD_AnimationStateListener07>()->useGravity);
    EXPECT_FALSE(kyo07->Sibling<KYO_AnimationStateListener07>()->useGravity);
    EXPECT_EQ(kyo07->follow->GetTarget(), dd07->ani);
    // Floor is built inactive, so this sees a real change.
    EXPECT_TRUE(Find("Lift/Follow/Floor")->IsActive());
    EXPECT_FALSE(Find("TooHigh")->IsActive());
}
