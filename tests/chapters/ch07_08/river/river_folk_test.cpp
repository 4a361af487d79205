#include "chapters/ch07_08/river/river_folk.h"
#include "chapters/ch07_08/forest/hero_listeners07.h"
#include "chapters/ch07_08/forest/kyo07.h"
#include "chapters/ch07_08/forest/scene07_steps.h"
#include "chapters/ch07_08/river/suck_bot.h"
#include "chapters/stage.h"
#include "heroes/jamie_follow_controller.h"
#include "platform/audio/audio.h"

namespace {

/// The suck bot hovers at the left of the river, with a point to fly to; two volumes stand by the water.
class ByTheRiver : public Stage {
protected:
    ByTheRiver() {
        world.Define("rigs", R"(
suck_bot: {bones: {root: {}}, animations: {flight: {}, stay01: {}, stay02: {}, stay_error: {}}})");
        std::string sounds;
        for (const char* id : {"SuckBotFly", "AMB_NearRiver", "AMB_Forest"}) {
            sounds += fmt::format("{0}: {{file: hum_loop, clip: {0}, loop: true}}\n", id);
        }
        world.Define("sounds", sounds);
        SetUpStage(R"(
- {use: kyo, at: [-5, 0, -0.1], class: KyoCharacter, listener: KyoListener}
- {use: dd, at: [-8, 0], class: DDCharacter, listener: DDListener, together: false}
- name: SuckBot
  at: [395, 3]
  SkeletonAnimation: {globalID: 7201, rig: suck_bot, animation: stay01, loop: true}
  SuckAnimationStateListener: {idleState: [stay01, stay02], idleWeight: [5, 10], speed: 5}
- {name: Goal, at: [395, 3]}
- {name: River, at: [0, 1], BoxShape: {size: [4, 2, 4], trigger: true}, NearRiver: {}}
)");
        bot = Find("SuckBot")->Get<SuckAnimationStateListener>();
    }

    /// Sends the bot to x and lets it get there.
    void FlyTo(float x) {
        Find("Goal")->SetX(x);
        bot->StartMove(Find("Goal"));
        ASSERT_TRUE(world.RunUntil([&] { return !bot->CheckMoving(); }, 30)) << x;
        world.Run();
    }

    Ref<SuckAnimationStateListener> bot;
};

/// The suck bot hovers over Kyo, who has Jamie with him, and there is a point beside him for her to fly to.
class Snatched : public Stage {
protected:
    Snatched() {
        world.Define("rigs", "suck_bot: {bones: {root: {}, bone9: {parent: root}}, animations: {stay01: {}}}");
        SetUpStage(R"(
- {use: kyo, at: [0, 0, -0.1], class: KYO_Character07, listener: KYO_AnimationStateListener07}
- {use: dd, at: [-8, 0], class: DDCharacter, listener: DDListener, together: false}
- {name: Instances, children: [{use: jamie, at: [-1, 3.3, -0.15]}]}
- {name: DynamicObjects, children: [{name: Points, children: [{use: jamie_target, at: [-1, 3.3, -0.15]}]}]}
- {name: Beside, at: [2, 2]}
- name: SuckBot
  at: [1, 6]
  SkeletonAnimation: {globalID: 7201, rig: suck_bot, animation: stay01, loop: true}
  SuckAnimationStateListener: {idleState: [stay01, stay01], idleWeight: [5, 10]}
)");
    }
};

}  // namespace

// Hung under the bot as a carried thing is, she used to stay frozen where she was let go, for ever.
TEST_F(Snatched, LetGoByTheSuckBotJamieFliesWhereverTheStorySendsHer) {
    HangJamieUnderSuckBot();
    world.Run(10);
    JamieFollowController& jamie = *JamieFollowController::Get();
    EXPECT_NEAR(jamie.Position().x, 0.7f, 0.05f);
    EXPECT_NEAR(jamie.Position().y, 5.25f, 0.05f);

    RescueJamie();
    jamie.MoveToPosition(Find("Beside")->Position(), true, false, false, true, 1, false, false);
    ASSERT_TRUE(world.RunUntil([&] { return jamie.CompleteMove(); }, 5));
    EXPECT_NEAR(jamie.Position().x, 2, 0.3f);
    EXPECT_NEAR(jamie.Position().y, 2, 0.3f);
}

// Short of the river it only pauses in flight; over it, it idles; past 430 its second idle is a fault.
TEST_F(ByTheRiver, WhereTheSuckBotArrivesDecidesHowItIdles) {
    for (const auto& [x, idles, faulty] :
         {std::tuple{399.0f, false, false}, {415.0f, true, false}, {431.0f, true, true}}) {
        FlyTo(x);
        EXPECT_NEAR(bot->Position().x, x, 0.1f);
        EXPECT_EQ(bot->curState != "flight", idles) << x;
        EXPECT_EQ(bot->idleState.at(1) == SuckAnimationStateListener::kErrorIdle, faulty) << x;
    }
}

TEST_F(ByTheRiver, TheFirstHeroInOrOutChangesTheAmbience) {
    Walk(+1, 2.2f);
    ASSERT_TRUE(world.RunUntil([] { return Audio::CurrentAmbience() == "AMB_NearRiver"; }, 3));
    Audio::StopAmbience();
    // DD follows Kyo in; the river is already near, so nothing is played again.
    world.RunSeconds(3);
    EXPECT_EQ(Audio::CurrentAmbience(), "");
    Walk(+1, 3);
    EXPECT_TRUE(world.RunUntil([] { return Audio::CurrentAmbience() == "AMB_Forest"; }, 3));
}
