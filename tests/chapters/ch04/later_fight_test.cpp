/*
 * Drives the collector's second controller by setting its fields and calling its steps by hand,
 * then runs the world until a result shows. A volley is made by Attack2, Alarm and Shoot in that
 * order; its marks and shots live in two named pools, which the tests read to see what is out and
 * what has gone back. Injuries, the walk back and the chase all work on the same startUp, state
 * and timing fields. Tests that need a known start therefore call Reset_2 or set those fields
 * themselves.
 */
#include "chapters/ch04/later_fight.h"
#include "chapters/ch04/first_fight.h"
#include "chapters/ch04/heroes04.h"
#include "chapters/ch04/marsh_ids.h"
#include "chapters/common/staging.h"
#include "chapters/stage.h"
#include "interaction/animation_state_listener.h"
#include "interface/dialogue_mgr.h"
#include "platform/render/sprite.h"
#include "platform/scene/pool.h"

using namespace Marsh;

namespace {

/// The collector in its hall, raised, with its pools, five kinds of shot, and a piece of garbage to throw at it.
class LaterFight : public Stage {
protected:
    LaterFight() {
        world.Define("rigs", R"(
collector_hall:
  bones: {root: {}, bone6: {parent: root, at: [1, 4]}, bone7: {parent: root, at: [2, 3]}}
  animations: {collector_awesomestay_up: {}, collector_awesomewalk_up: {}, collector_awesomeattack_up: {length: 0.5},
               collector_awesomehit1: {length: 0.3}, collector_awesomehit2: {length: 0.3}, collector_awesomestay: {}, collector_awesomewalk: {},
               collector_awesomeattack: {length: 0.4}, collector_awesomeattack2: {length: 0.4},
               collector_awesomeattack5: {length: 0.4}})");
        // Each of the five shots is a template of its own name, although they are all alike, so
        // the pool can be asked for one kind at a time.
        world.Define("templates", R"(
puff: {}
mark: {Sprite: {size: [1, 0.2]}, Alarm_Controller: {}}
shot: {RigidBody: {}, SphereShape: {radius: 0.3, trigger: true}, Bullet3_Controller: {}}
shot0: {use: shot}
shot1: {use: shot}
shot2: {use: shot}
shot3: {use: shot}
shot4: {use: shot})");
        world.Define("effects", "{40011: puff}");
        world.Define("texts", "{40144: a, 40145: b, 40146: c, 40147: d, 40166: e}");
        SetUpStage(R"(
- {name: Instances}
- name: Scene_04
  children:
    - {name: Obstacles, children: [{name: Part6, children: [{name: p6}]}]}
    - {name: DynamicObjects, children: [{name: Part6, children: [{name: Warning, children: [{name: W0, at: [492, -7.5], active: false, Sprite: {size: [2, 0.3]}}, {name: W1, at: [496, -7.5], active: false, Sprite: {size: [2, 0.3]}}, {name: W2, at: [530, -7.5], active: false, Sprite: {size: [2, 0.3]}}]}, {name: laji_small02}, {name: laji_small03}]}]}
    - {name: StaticObjects, children: [{name: Part7, children: [{name: effect_scence04_end_light}]}]}
- {use: kyo, at: [500, -7.5, -0.1], rig: kyo_marsh, class: KYO_Character04, listener: KYO_AnimationStateListener04}
- {use: dd, at: [497, -7.5], rig: dd_marsh, class: DD_Character04, listener: DD_AnimationStateListener04, together: false}
- {name: BulletPool, Pool: {poolName: BulletPool}}
- {name: AlarmPool, Pool: {poolName: AlarmPool}}
- name: Collector
  at: [487, -7.5, 0]
  SkeletonAnimation: {globalID: 5, rig: collector_hall, animation: collector_awesomestay_up}
  Collector_AnimationStateListener: {}
  Collector_Controller2: {attackInterval2: 2, bulletSpeed: 10, alarmPrefab: mark, bulletPrefabList: [shot0, shot1, shot2, shot3, shot4]}
- {name: Garbage, at: [495, -7, 0], Bullet2_Controller: {speed: 12, big: true}}
)");
        // One frame passes before a test begins, so that the new objects have run once before
        // their fields are changed.
        world.Run();
    }

    static Collector_Controller2& Fight() { return Actor<Collector_Controller2>(Cast::kCollector); }
    static Pool& Bullets() { return *Pool::Named("BulletPool"); }
    static Pool& Alarms() { return *Pool::Named("AlarmPool"); }
};

}  // namespace

TEST_F(LaterFight, EachStrikeOfTheChaseReachesDDOnlyStrictlyBehindItsLine) {
    // Each pair of rows closes in on one line: on field 3, DD at 492.79 is reached and at 492.8 is
    // not. Fields 12 and -1 lie outside the list, and DD is put at 0, behind every line, so that
    // the refusal can come only from the field number.
    const struct {
        int field;
        float dd;
        bool reached;
    } kCases[] = {
        {0, 475.69f, true}, {0, 480, false},     {3, 492.79f, true}, {3, 492.8f, false}, {5, 502, true},
        {11, 531.4f, true}, {11, 531.5f, false}, {12, 0, false},     {-1, 0, false},
    };
    for (const auto& [field, dd, reached] : kCases) {
        SCOPED_TRACE(field);
        DD_Character04::Get()->Owner().SetX(dd);
        EXPECT_EQ(Fight().JudgeHit(field), reached);
    }
}

TEST_F(LaterFight, AHitPutsTheNextAttackOffByItsSizeButNotBetweenAShotAndItsEnd) {
    Collector_Controller2& fight = Fight();
    // The clock's new value depends on both flags. Outside an attack a big hit sets it back to -1
    // and a small one to 0; during an attack that stood at 2, a big hit leaves 1 and a small one
    // 0.
    const struct {
        bool attack;
        float time;
        bool big;
        float after;
    } kCases[] = {{true, 2, true, 1}, {true, 2, false, 0}, {false, 3, true, -1}, {false, 3, false, 0}};
    for (const auto& [attack, time, big, after] : kCases) {
        SCOPED_TRACE(testing::Message() << attack << big);
        // Injured leaves its flag up, so without a reset a later row would pass on the hit of the
        // row before.
        fight.Reset_2();
        fight.attack = attack;
        fight.m_MoveTime = time;
        // Raised beforehand so that the check below can see the hit lower it.
        fight.startUp = true;
        fight.Injured(big);
        EXPECT_TRUE(fight.injured);
        EXPECT_TRUE(fight.attack);
        EXPECT_FALSE(fight.startUp);
        EXPECT_EQ(fight.m_MoveTime, after);
    }

    fight.Reset_2();
    // With a shot out and not yet ended, a hit is ignored altogether: neither the flag nor the
    // clock changes.
    fight.hasShoot = true;
    fight.Injured(true);
    EXPECT_FALSE(fight.injured);
    EXPECT_EQ(fight.m_MoveTime, 0);
}

TEST_F(LaterFight, FourDifferentShotsFallOnTheFourMarksAndGoBackWithThemWhenTheyMissEveryone) {
    Collector_Controller2& fight = Fight();
    fight.Reset_2();
    fight.Attack2();
    fight.Alarm();
    fight.Shoot();
    EXPECT_EQ(Alarms().Spawned().size(), 4u);
    ASSERT_EQ(Bullets().Spawned().size(), 4u);
    // Four shots from five kinds with no kind twice means that one kind, whichever it is, sits out
    // the volley.
    for (const char* kind : {"shot0", "shot1", "shot2", "shot3", "shot4"})
        EXPECT_LE(Bullets().Spawned(kind).size(), 1u);

    // Nobody stands under them: the heroes are far off.
    KYO_Character04::Get()->Owner().SetX(600);
    DD_Character04::Get()->Owner().SetX(600);
    EXPECT_TRUE(world.RunUntil([] { return Bullets().Spawned().empty(); }, 5));
    // Checked on the same frame the last shot goes back, so a mark may not outlive its shot.
    EXPECT_TRUE(Alarms().Spawned().empty());
    EXPECT_FALSE(fight.hit_2);
}

TEST_F(LaterFight, ThrownGarbageHurtsTheCollectorAtItsHeadsHeightAndComesBackToItsPlace) {
    Object& garbage = *Find("Garbage");
    garbage.Get<Bullet2_Controller>()->Init();
    EXPECT_TRUE(world.RunUntil([] { return Fight().injured; }, 3));
    // By the frame in which the injury shows, the garbage must already be hidden, back at its
    // starting place and stopped, ready to be thrown again.
    EXPECT_FALSE(garbage.IsActive());
    EXPECT_EQ(garbage.Position(), Vec3(495, -7, 0));
    EXPECT_FALSE(garbage.Get<Bullet2_Controller>()->startUp);
}

TEST_F(LaterFight, TheWalkBackStopsAtItsPlaceAndClearsEveryShotLeft) {
    Collector_Controller2& fight = Fight();
    fight.Reset_2();
    // A full volley is put out first so that the walk back has something to clear.
    fight.Attack2();
    fight.Alarm();
    fight.Shoot();
    fight.Owner().SetX(500);
    fight.startUp = true;
    fight.ChangeToPeriod3();
    // No frame has run since the call, so the pools must be emptied by ChangeToPeriod3 itself and
    // not by the shots landing during the walk.
    EXPECT_TRUE(Bullets().Spawned().empty());
    EXPECT_TRUE(Alarms().Spawned().empty());
    EXPECT_TRUE(world.RunUntil([&] { return !fight.startUp; }, 10));
    // The walk covers eleven units, from 500 down to 489. It may end a little past its goal, and
    // the thousandth above it allows for rounding.
    EXPECT_LE(fight.Position().x, 489.001f);
    EXPECT_GT(fight.Position().x, 488.9f);
}

TEST_F(LaterFight, AShotOnAHeroIsReportedAndCutsShortWhatIsBeingSaid) {
    Collector_Controller2& fight = Fight();
    fight.Reset_2();
    // The last mark always falls ten behind the hero, where DD stands, close under the collector.
    fight.Attack2();
    // Kyo stands at 500, so the last mark falls at 490. DD is moved there before the marks are
    // laid and the shots are fired.
    DD_Character04::Get()->Owner().SetX(490);
    const int said = DialogueMgr::Get()->AddDialogue(kKyo, 40144);
    fight.Alarm();
    fight.Shoot();
    EXPECT_TRUE(world.RunUntil([&] { return fight.hit_2; }, 5));
    EXPECT_TRUE(world.RunUntil([] { return Bullets().Spawned().empty(); }, 5));
    EXPECT_TRUE(Alarms().Spawned().empty());
    // The number returned by AddDialogue identifies this one line, so the check cannot be met by
    // some other line ending.
    EXPECT_TRUE(DialogueMgr::Get()->DialogueCompleteByGenID(said));
}

TEST_F(LaterFight, TheChaseStrikesAtEachMarkOnTheWayAndItsWarningsGlowAheadOfDDAndFadeBehindIt) {
    Collector_Controller2& fight = Fight();
    // The list is filled in the order of the children, from left to right, and
    // warningDisActiveField is later compared with a place in it.
    for (Object* warning : Find("Scene_04/DynamicObjects/Part6/Warning")->Children())
        fight.warningList.push_back(*warning);
    fight.attackPosX = {475, 478};
    // At five units a second the first mark at 475 is one second away from the start at 470,
    // within the two seconds allowed below.
    fight.speed = 5;
    fight.Owner().SetX(470);
    // The chase is entered directly: both the Move state and startUp are set here instead of
    // playing the scene that leads up to it.
    fight.state = CollectorState::Move;
    fight.startUp = true;
    const auto alpha = [](const char* warning) {
        return Find(std::string("Scene_04/DynamicObjects/Part6/Warning/") + warning)->Get<Sprite>()->tint.a;
    };
    const auto shown = [](const char* warning) {
        return Find(std::string("Scene_04/DynamicObjects/Part6/Warning/") + warning)->IsActive();
    };

    // DD, at 497, is within reach of the first two warnings only; they light up one a frame.
    world.Run();
    EXPECT_TRUE(shown("W0"));
    EXPECT_FALSE(shown("W1"));
    world.Run();
    EXPECT_TRUE(shown("W1"));
    EXPECT_FALSE(shown("W2"));

    // The target moves on to the second mark as soon as the first is reached, and the strike's
    // animation is already playing by then.
    ASSERT_TRUE(world.RunUntil([&] { return fight.targetField == 1; }, 2));
    EXPECT_EQ(fight.Sibling<AnimationStateListener>()->curState, "collector_awesomeattack");
    EXPECT_GE(fight.Position().x, 475);
    world.RunSeconds(1.6f);
    EXPECT_FLOAT_EQ(alpha("W1"), 0.7f);

    // The collector closes on the first warning, which fades out behind it.
    fight.state = CollectorState::Animator;
    // At 487 the collector is five units from the first warning, at 492, and nine from the second,
    // at 496, so only the first goes out.
    fight.Owner().SetX(487);
    ASSERT_TRUE(world.RunUntil([&] { return !shown("W0"); }, 1));
    EXPECT_TRUE(shown("W1"));
    // The index now names the next warning to fade, the second in the list.
    EXPECT_EQ(fight.warningDisActiveField, 1);
}
