/*
 * Checks the listeners that drive Jamie's animations, and how they hand her over to her follow
 * controller and to the bone follower. Each test picks a listener by name in Begin, which defines
 * rigs, sounds and texts before the stage that uses them. It then starts a state, a talk or a
 * flight and watches curState frame by frame. The rig's short animations make those changes
 * countable in frames, so altering a length alters the numbers that the tests expect.
 */
#include "chapters/common/jamie_listener.h"
#include "chapters/stage.h"
#include "heroes/jamie_follow_controller.h"
#include "interface/dialogue_mgr.h"
#include "platform/skeleton/bone_follower.h"

using testing::ElementsAre;

namespace {

class Jamie : public Stage {
protected:
    // The listener's name goes into the stage text as a type, so it must be one that the stage can
    // create. Following is off, so that her controller does not move her unasked.
    void Begin(const std::string& listener) {
        world.Define("rigs", R"(
jamie_actor:
  extends: jamie
  animations:
    jamie_gotosleep: {length: 0.2}
    jamie_dying: {length: 0.1}
    jamie_dying2: {length: 0.1}
    jamie_trytoopengate_blah: {length: 0.5}
    jamie_trytoopengate: {length: 1}
    jamie_trytoopengatewithkyo: {length: 1}
    jamie_flytalk1: {length: 0.5}
    jamie_flytalk4: {length: 0.5}
    jamie_sleep_rescue: {length: 1})");
        // The three sounds share one file, but each has a clip named after itself, so they remain
        // distinct.
        std::string sounds;
        for (const char* id : {"jamie_talk", "JamieFlyToSleep", "JamieKick"}) {
            sounds += fmt::format("{0}: {{file: hum_loop, clip: {0}}}\n", id);
        }
        world.Define("sounds", sounds);
        world.Define("texts", R"(
40058: Locked.
40059: Still locked.
40072: Shall we go?
40073: Off we go!)");
        SetUpStage(fmt::format(R"(
- {{use: kyo, at: [0, 0, -0.1], class: KyoCharacter, listener: KyoListener}}
- {{use: dd, at: [-3, 0], class: DDCharacter, listener: DDListener}}
- {{name: DynamicObjects, children: [{{name: Points, children: [{{use: jamie_target}}]}}]}}
- {{use: jamie, at: [1, 3], rig: jamie_actor, listener: {}, following: false}}
- {{name: Perch, at: [4, 3]}}
)",
                               listener));
        jamie = Find("Jamie")->Get<JamieListener>();
        follow = JamieFollowController::Get();
    }

    /// The animations that Jamie starts on track 0 in that many seconds, in order, each once however long it loops.
    std::vector<std::string> Shows(float seconds) {
        std::vector<std::string> seen;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            world.Run();
            if (seen.empty() || seen.back() != jamie->curState) seen.push_back(jamie->curState);
        }
        return seen;
    }

    Ref<JamieListener> jamie;
    Ref<JamieFollowController> follow;
};

}  // namespace

TEST_F(Jamie, SheSleepsFiveBreathsAndKicksThreeTimesOverAndOver) {
    Begin("Jamie_AnimationStateListener07");
    jamie->ChangeToState("jamie_gotosleep");
    // Each pass of a loop is a tenth of a second.
    std::vector<std::string> seen;
    // Entry n holds the frame in which state n of seen first showed, so the difference of two
    // entries is how long a state lasted.
    std::vector<int> passes;
    for (int frame = 0; frame < 60 * 2; ++frame) {
        world.Run();
        if (seen.empty() || seen.back() != jamie->curState) {
            seen.push_back(jamie->curState);
            passes.push_back(frame);
        }
    }
    ASSERT_GE(seen.size(), 4u);
    EXPECT_THAT(std::vector(seen.begin(), seen.begin() + 4),
                ElementsAre("jamie_gotosleep", "jamie_dying", "jamie_dying2", "jamie_dying"));
    // Five passes of a tenth of a second make 30 frames, and three make 18. One frame of slack is
    // allowed for where a pass ends.
    EXPECT_NEAR(passes[2] - passes[1], 30, 1);
    EXPECT_NEAR(passes[3] - passes[2], 18, 1);
}

TEST_F(Jamie, SheTriesTheDoorOnceItHasCaughtHerEyeUntilKyoComesToHelp) {
    Begin("Jamie_AnimationStateListener04");
    auto& chatty = *Find("Jamie")->Get<ChattyJamieListener>();
    chatty.blahInterval = 1;
    // A try is counted only in the frame where the state is entered, so one that lasts many frames
    // still counts once.
    const auto tries = [&](float seconds) {
        int count = 0;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            const bool before = jamie->curState == "jamie_trytoopengate_blah";
            world.Run();
            count += !before && jamie->curState == "jamie_trytoopengate_blah";
        }
        return count;
    };
    // With the interval at one second, two seconds would be enough for a try; there is none,
    // because the door has not caught her eye yet.
    EXPECT_EQ(tries(2), 0);

    jamie->ChangeToState("jamie_trytoopengate_blah");
    world.RunSeconds(0.6f);
    EXPECT_EQ(jamie->curState, "jamie_trytoopengate");
    // The time counts from when the first try came to an end.
    EXPECT_EQ(tries(4.2f), 4);

    // The state with Kyo ends the cycle for good: three more seconds bring no try, and m_Blah is
    // cleared.
    jamie->ChangeToState("jamie_trytoopengatewithkyo");
    EXPECT_EQ(tries(3), 0);
    EXPECT_FALSE(chatty.m_Blah);

    std::vector<bool> tips;
    // Only the third call answers true; the later ones do not repeat it.
    for (int call = 0; call < 5; ++call) tips.push_back(chatty.AddSceneTips());
    EXPECT_THAT(tips, ElementsAre(false, false, true, false, false));
}

TEST_F(Jamie, HerTwoLineTalkEndsWithHerSeatedOnDDOrFollowing) {
    Begin("Jamie_AnimationStateListener04");
    for (const bool onHead : {false, true}) {
        SCOPED_TRACE(onHead ? "on DD's head" : "flying");
        // The pass before leaves her following and the controller idle, so both are put back
        // before each talk, as if the story still held her.
        follow->follow = false;
        follow->m_CurState = JamieFollowController::State::Animator;
        follow->onDDHead = onHead;
        jamie->Talk("jamie_flytalk1", 40072);
        std::vector<std::string> seen;
        ASSERT_TRUE(world.RunUntil(
            [&] {
                if (seen.empty() || seen.back() != jamie->curState) seen.push_back(jamie->curState);
                return !jamie->m_Talk;
            },
            20));
        // Each line is followed by a hover. On DD's head she sits down after the last one and does
        // not follow; otherwise following is switched on.
        std::vector<std::string> talk{"jamie_flytalk1", "jamie_flystay", "jamie_flytalk4", "jamie_flystay"};
        if (onHead) talk.push_back("jamie_sit");
        EXPECT_EQ(seen, talk);
        EXPECT_EQ(follow->follow, !onHead);
        EXPECT_EQ(follow->m_CurState,
                  onHead ? JamieFollowController::State::IdleOnHead : JamieFollowController::State::Idle);
    }
}

TEST_F(Jamie, AFlightToAPointEndsOnItHoweverFastSheFlies) {
    Begin("Jamie_AnimationStateListener08");
    auto& flyer = *Find("Jamie")->Get<Jamie_AnimationStateListener08>();
    flyer.walkState = "jamie_flywalk";
    flyer.idleState = "jamie_flystay";
    follow->m_CurState = JamieFollowController::State::Animator;
    // The way is three units. At speed 40 a frame covers two thirds of a unit, so the fifth step
    // would end at 3.33, well outside the 0.05 allowed, unless the flight is cut off at the point.
    for (const float speed : {2.0f, 40.0f}) {
        SCOPED_TRACE(speed);
        flyer.speed = speed;
        Find("Jamie")->SetPosition({1, 3, 0});
        flyer.StartMove(Find("Perch"));
        world.Run();
        EXPECT_EQ(flyer.curState, "jamie_flywalk");
        ASSERT_TRUE(world.RunUntil([&] { return !flyer.CheckMoving(); }, 3));
        EXPECT_NEAR(glm::distance(Find("Jamie")->Position(), Vec3(4, 3, 0)), 0, 0.05f);
        EXPECT_EQ(flyer.curState, "jamie_flystay");
    }
}

TEST_F(Jamie, RescuedSheLiesInKyosHand) {
    Begin("Jamie_AnimationStateListener07");
    // Kyo is flipped before the rescue starts, so that the follower's own flipX shows whether it
    // has taken his side over.
    kyo->ani->flipX = true;
    jamie->ChangeToState("jamie_sleep_rescue");
    world.Run();
    const BoneFollower& hand = *Find("Jamie")->Get<BoneFollower>();
    // Addresses are compared, since the hand must belong to this very Kyo and not to a like
    // skeleton.
    EXPECT_EQ(&*hand.skeleton, &*kyo->ani);
    EXPECT_EQ(hand.boneName, "left_hand");
    EXPECT_TRUE(hand.IsEnabled() && hand.followFlip && hand.flipX);
    EXPECT_FALSE(hand.followZPosition || hand.followBoneRotation);
    EXPECT_EQ(hand.offset, Vec3(-0.4f, 0, 0));
    EXPECT_FLOAT_EQ(Find("Jamie")->LocalPosition().z, -0.15f);
}
