#include "chapters/ch04/first_fight.h"
#include "chapters/ch04/heroes04.h"
#include "chapters/ch04/marsh_ids.h"
#include "chapters/common/staging.h"
#include "chapters/stage.h"
#include "platform/skeleton/bone_follower.h"

using namespace Marsh;

namespace {

/// The collector on its ground, with its pools, the raised stage's zone, and the shell in DD's hands.
class FirstFight : public Stage {
protected:
    FirstFight() {
        world.Define("rigs", R"(
collector_test: {animations: {collector_upstay: {}, collector_upwalk: {}, collector_attack: {length: 0.2}, collector_attack2: {length: 0.2}, collector_attack4: {length: 0.2}}}
shell_test: {animations: {turtle_stage1: {}, turtle_stage2: {}, turtle_stage3: {}, turtle_stage4: {}}})");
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
  BoneFollower: {skeleton: DD, boneName: body}
  children: [{name: LazerObstacle, layer: DDObstacle, SphereShape: {radius: 0.5}}]
)");
        Story().canChangeCharacter = true;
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
    world.Run(10);
    EXPECT_EQ(collector.Position().x, 159.5f);

    collector.ChangePeriod(1);
    world.RunSeconds(2);
    const float midway = collector.Position().x;
    EXPECT_GT(midway, 165);
    EXPECT_LT(midway, 184.5f);

    // Mid-advance, the heroes are hit and the chase starts again.
    collector.ResetParam();
    EXPECT_EQ(collector.Position(), Vec3(159.5f, 1.26f, 0));
    EXPECT_TRUE(Story().GetTriggerByID(18));
    world.RunSeconds(6);
    EXPECT_EQ(collector.Position().x, 159.5f);
    EXPECT_FALSE(collector.attack);

    collector.ChangePeriod(1);
    ASSERT_TRUE(world.RunUntil([&] { return collector.attack; }, 6));
    EXPECT_GE(collector.Position().x, 184.5f);
    EXPECT_LT(collector.Position().x, 184.5f + 0.1f);
}

TEST_F(FirstFight, TheShellCracksByTheSizeOfEachShotAndFallsFromDDsHandsWhenItBreaks) {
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
        Collector().ResetParam();
        Shell().ResetParam();
        DD_Character04::Get()->holdTinyObject = true;
        for (const bool big : shots) {
            Collector().hitTurtle = true;
            Collector().bigBullet = big;
            Tell("{Scene04Condition: HitTurtle}");
        }
        EXPECT_EQ(Shell().stage, stage);
        EXPECT_EQ(Shell().broken, broken);
        EXPECT_EQ(Collector().turtleBroken, broken);
        EXPECT_EQ(DD_Character04::Get()->holdTinyObject, !broken);
        if (broken) {
            EXPECT_EQ(Shell().Owner().Parent(), Find("DynamicObjects/Part3"));
            // Once broken, further shots at it count for nothing.
            Collector().hitTurtle = true;
            EXPECT_FALSE(Collector().HitTurtle());
        }
    }
}
