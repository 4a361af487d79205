/*
 * Exercises the collector's advance, the shell that DD holds up, and the beam that wears the shell
 * down. The collector and the shell are reached through their cast numbers, and they share the
 * outcome with DD: a broken shell shows in the shell's own flag, in the collector's, and in DD's
 * empty hands. Shots are imitated by setting the collector's flags and then telling the HitTurtle
 * condition, while the beam works by itself as the world runs. Because of that shared state, a
 * repeated case has to reset all three.
 */
#include "chapters/ch04/first_fight.h"
#include "chapters/ch04/heroes04.h"
#include "chapters/ch04/laser.h"
#include "chapters/ch04/marsh_ids.h"
#include "chapters/common/staging.h"
#include "chapters/stage.h"

using namespace Marsh;

namespace {

/// The collector on its ground, with its pools, the raised stage's zone, and the shell in DD's hands.
class FirstFight : public Stage {
protected:
    FirstFight() {
        world.Define("rigs", R"(
collector_test: {animations: {collector_upstay: {}, collector_upwalk: {}, collector_attack: {length: 0.2}, collector_attack2: {length: 0.2}, collector_attack4: {length: 0.2}}}
shell_test: {animations: {turtle_stage1: {}, turtle_stage2: {}, turtle_stage3: {}, turtle_stage4: {}, turtle_stage5: {}}})");
        // The places matter to the checks: the collector starts at 159.5, and the shell's round
        // obstacle is centred at x 186, y 2 with a radius of 0.5.
        SetUpStage(R"(
- {name: Instances}
- {name: DynamicObjects, children: [{name: Part3}]}
- {use: kyo, at: [190, 0, -0.1], rig: kyo_marsh, class: KYO_Character04, listener: KYO_AnimationStateListener04}
- {use: dd, at: [186, 0], rig: dd_marsh, class: DD_Character04, listener: DD_AnimationStateListener04, together: false}
- {name: BulletPool, Pool: {poolName: BulletPool}}
- {name: AlarmPool, Pool: {poolName: AlarmPool}}
- {name: Collector, at: [159.5, 0.201, 0], SkeletonAnimation: {globalID: 5, rig: collector_test, animation: collector_upstay}, AnimationStateListener: {}, Collector_Controller: {attackInterval: 1}}
- {use: trigger, name: RaisedStage, id: 18, at: [175, 0], open: false}
- name: deadturtle
  at: [186, 2]
  SkeletonAnimation: {globalID: 6, rig: shell_test, animation: turtle_stage1}
  DeadTurtle_AnimationStateListener: {}
  BoxShape: {size: [1, 1]}
  children: [{name: LazerObstacle, layer: DDObstacle, SphereShape: {radius: 0.5}}]
)");
        Story().canChangeCharacter = true;
        // DD begins with the shell in hand; the beam strikes at once when this is false.
        DD_Character04::Get()->holdTinyObject = true;
    }

    Collector_Controller& Collector() { return Actor<Collector_Controller>(Cast::kCollector); }
    DeadTurtle_AnimationStateListener& Shell() { return Actor<DeadTurtle_AnimationStateListener>(Cast::kTurtleShell); }
};

}  // namespace

TEST_F(FirstFight, TheAdvanceEndsOnTheRaisedStageAndARetryHaltsItWhereverItHadGot) {
    Collector_Controller& collector = Collector();
    collector.ChangePeriod(0);
    collector.ChangePeriod(3);
    // Ten frames in period 3 must not move the collector, which shows that the advance belongs to
    // period 1.
    world.Run(10);
    EXPECT_EQ(collector.Position().x, 159.5f);

    collector.ChangePeriod(1);
    world.RunSeconds(2);
    const float midway = collector.Position().x;
    // After two seconds the collector has to be well under way but short of 184.5, or the reset
    // below would not be interrupting anything.
    EXPECT_GT(midway, 165);
    EXPECT_LT(midway, 184.5f);

    // Mid-advance, the heroes are hit and the chase starts again.
    collector.ResetParam();
    EXPECT_EQ(collector.Position(), Vec3(159.5f, 1.26f, 0));
    EXPECT_TRUE(Story().GetTriggerByID(18));
    // Six seconds is also the limit given to a full advance further down, so one that had survived
    // the reset would show itself here.
    world.RunSeconds(6);
    EXPECT_EQ(collector.Position().x, 159.5f);
    EXPECT_FALSE(collector.attack);

    collector.ChangePeriod(1);
    ASSERT_TRUE(world.RunUntil([&] { return collector.attack; }, 6));
    EXPECT_GE(collector.Position().x, 184.5f);
    // The collector halts on the first frame at or past 184.5, so it may overshoot by part of a
    // step but by less than 0.1.
    EXPECT_LT(collector.Position().x, 184.5f + 0.1f);
}

TEST_F(FirstFight, TheShellCracksByTheSizeOfEachShotAndFallsFromDDsHandsWhenItBreaks) {
    // The shell starts at stage 1; a small shot adds one stage and a big one two, and it is broken
    // from stage 4 on. A small and then a big shot give 1 + 1 + 2 = 4, broken, while a single big
    // one gives 3, still whole.
    const struct {
        std::vector<bool> shots;
        int stage;
        bool broken;
    } kCases[] = {
        {{false}, 2, false},      {{true}, 3, false},       {{false, false}, 3, false},
        {{false, true}, 4, true}, {{true, false}, 4, true}, {{true, true}, 5, true},
    };
    for (const auto& [shots, stage, broken] : kCases) {
        SCOPED_TRACE(testing::PrintToString(shots));
        // Collector, shell and DD all keep marks of the previous row, so each is put back before
        // the next shots are counted.
        Collector().ResetParam();
        Shell().ResetParam();
        DD_Character04::Get()->holdTinyObject = true;
        for (const bool big : shots) {
            // Both flags stand in for a real shot and must be set before the condition is told,
            // because it takes the hit and its size from them.
            Collector().hitTurtle = true;
            Collector().bigBullet = big;
            Tell("{Scene04Condition: HitTurtle}");
        }
        EXPECT_EQ(Shell().stage, stage);
        EXPECT_EQ(Shell().broken, broken);
        EXPECT_EQ(Collector().turtleBroken, broken);
        EXPECT_EQ(DD_Character04::Get()->holdTinyObject, !broken);
        if (broken) {
            // A broken shell is handed over to the scenery group, so it no longer moves with DD.
            EXPECT_EQ(Shell().Owner().Parent(), Find("DynamicObjects/Part3"));
            // Once broken, further shots at it count for nothing.
            Collector().hitTurtle = true;
            EXPECT_FALSE(Collector().HitTurtle());
        }
    }
}

namespace {

/// The collector's beam, aimed along the shell's height.
class Laser : public FirstFight {
protected:
    // The beam lies at y 2, level with the shell's obstacle, and starts at x 180, six units short
    // of the obstacle's centre.
    Laser() {
        world.Build(R"(
- name: Lazer
  at: [180, 2, 0]
  LazerController: {lazerTail: Tail, lazer: Beam, lazerTail_1: Burn, lazerTail_2: Struck}
  children: [{name: Beam}, {name: Tail}, {name: Burn}, {name: Struck, active: false}]
)");
        world.Run();
        laser = Find("Lazer")->Get<LazerController>();
    }

    Ref<LazerController> laser;
};

}  // namespace

TEST_F(Laser, WearsTheShellDownStageByStageAndBreaksItAfterTwentySeconds) {
    world.RunSeconds(4.9f);
    EXPECT_EQ(Shell().stage, 1);
    // The beam ends at the near edge of the obstacle: 186 less the radius 0.5 is 185.5, which is
    // 5.5 from its start.
    EXPECT_NEAR(laser->length, 186 - 0.5f - 180, 0.05f);
    world.RunSeconds(0.2f);
    EXPECT_EQ(Shell().stage, 2);
    world.RunSeconds(5);
    EXPECT_EQ(Shell().stage, 3);
    // The waits add up to 4.9, 5.1, 10.1, 19.9 and 20.2 seconds, so each change is caught between
    // a moment just before it and one just after.
    world.RunSeconds(9.8f);
    EXPECT_FALSE(Shell().broken);
    world.RunSeconds(0.3f);
    EXPECT_TRUE(Shell().broken);
    // Breaking by the beam leaves the stage at 3, unlike shots, which break the shell at stage 4
    // or 5; code must not infer one from the other.
    EXPECT_EQ(Shell().stage, 3);
    EXPECT_TRUE(Collector().hitCharacter);
    EXPECT_FALSE(DD_Character04::Get()->holdTinyObject);
    EXPECT_TRUE(Find("Lazer/Struck")->IsActive());
    EXPECT_TRUE(world.RunUntil([] { return !Find("Lazer"); }, 5.5f));
}

TEST_F(Laser, StrikesAtOnceWithoutTheShellAndDoesNoHarmOnceTheHeroesArePast) {
    laser->cannotBreak = true;
    // Twelve seconds would be enough for two steps of wear at five seconds each, so an unchanged
    // stage shows that cannotBreak stops the wear.
    world.RunSeconds(12);
    EXPECT_EQ(Shell().stage, 1);

    laser->cannotBreak = false;
    DD_Character04::Get()->holdTinyObject = false;
    world.Run();
    EXPECT_TRUE(Collector().hitCharacter);
    EXPECT_TRUE(laser->killCharacter);
}

TEST_F(Laser, DrawsBackInAQuarterOfItsLengthEachFrameAndABeamThatNeverReachedAnythingGoesAtOnce) {
    // One frame lets the beam reach the shell and gain a length that it can then draw in.
    world.Run();
    laser->DestroyLazer();
    std::vector<float> scales;
    while (Find("Lazer") && scales.size() < 10) {
        scales.push_back(Find("Lazer/Beam")->LocalScale().x);
        world.Run();
    }
    // The scale is noted before each frame runs, so four entries mean the beam was gone after four
    // frames, a quarter at a time. The cap of ten in the loop only stops an endless wait.
    EXPECT_EQ(scales.size(), 4u);

    // Aimed where nothing stands, it has no length at all.
    world.Build(R"(
- name: Stray
  at: [180, 30, 0]
  LazerController: {lazerTail: Tail, lazer: Beam, lazerTail_1: Burn, lazerTail_2: Struck}
  children: [{name: Beam}, {name: Tail}, {name: Burn}, {name: Struck, active: false}]
)");
    world.Run(2);
    Find("Stray")->Get<LazerController>()->cannotBreak = true;
    Find("Stray")->Get<LazerController>()->DestroyLazer();
    // A tenth of a second is about six frames. At y 30 the beam passes far above the shell, so it
    // has nothing to draw back.
    EXPECT_TRUE(world.RunUntil([] { return !Find("Stray"); }, 0.1f));
}
