/*
 * Tests pieces that chapters share: Kyo's turning and talking voice, zones that fire once, spoken
 * remarks, and girls who wander a street. The tests on heroes use a full stage, while the
 * wanderers live in a bare world with a small rig of their own. Types that a scene names are
 * registered before it is built. The wandering is random, so those tests run for many frames and
 * check bounds and the states seen, not an exact path.
 */
#include <set>

#include "chapters/common/kyo_listener.h"
#include "chapters/common/wandering_listener.h"
#include "chapters/common/zones.h"
#include "chapters/stage.h"
#include "interface/dialogue_mgr.h"
#include "platform/audio/audio.h"
#include "platform/content/types.h"
#include "platform/scene/maths.h"

namespace {

class Shared : public Stage {
protected:
    void Begin(const std::string& more = "") {
        SetUpStage(R"(
- {use: kyo, at: [0, 0, -0.1], class: KyoCharacter, listener: KyoListener}
- {use: dd, at: [-6, 0], class: DDCharacter, listener: DDListener, together: false}
)" + more);
    }
};

/// Kyo in a chapter where he chats.
class Chatty : public KyoListener {
public:
    Chatty() { TalksAloud(); }
};

/// A girl of the street, with the loop ends that count for each of her spells.
class Girl : public WanderingListener {
public:
    // Both idle animations share one row, so a loop of either counts towards the same idle spell.
    // The talk counts towards none and has its own ending.
    Girl() {
        OnAnimationComplete({
            {{"stay", "stay_eyeblink"}, LoopOf(Spell::Idle)},
            {"walk", LoopOf(Spell::Walk)},
            {"run", LoopOf(Spell::Run)},
            {"talk01", AfterTalk()},
        });
    }
};

/// One who was placed to stand still when her borders meet.
class Stander : public Girl {
public:
    Stander() { m_Odds.idlesBetweenEqualBorders = true; }
};

class Wanderer : public testing::Test {
protected:
    Wanderer() {
        Use<Types>().Add<Girl, Stander>();
        // Each animation lasts a quarter of a second, so loops pass quickly and a spell of several
        // is over in a few seconds.
        world.Define("rigs",
                     "girl: {bones: {root: {}}, animations: {stay: {length: 0.25}, stay_eyeblink: {length: 0.25}, "
                     "walk: {length: 0.25}, run: {length: 0.25}, talk01: {length: 0.25}}}");
    }

    // The type must be registered and derive from Girl, since she is fetched as one. Two girls in
    // one world need different names and IDs.
    Girl& Meet(const std::string& settings, const std::string& type = "Girl", const std::string& name = "Girl",
               int id = 50) {
        world.Build("- {name: " + name + ", SkeletonAnimation: {rig: girl, globalID: " + std::to_string(id) + "}, " +
                    type +
                    ": {idleState: [stay, stay_eyeblink], idleWeight: [5, 10], walkState: [walk], walkWeight: [10], "
                    "runState: [run], runWeight: [10], walkSpeed: 1, runSpeed: 4, " +
                    settings + "}}");
        world.Run();
        return world.Get<Girl>(name);
    }

    TestWorld world;
};

}  // namespace

TEST_F(Shared, ATurnTakesTheShortWayAndHoldsUntilReleased) {
    Begin();
    Object& body = kyo->Owner();
    body.SetRotation({0, 0, 350});
    // From 350 to 20 the short way is 30 degrees through 0. In signed degrees that is a steady
    // rise from -10 to 20, so a turn the other way would break the lower bound at once.
    kyo->RotateBody({0, 0, 20}, 0.5f);
    float last = -10;
    for (int frame = 0; frame < 30; ++frame) {
        world.Run();
        // Through upright, never round by the other side.
        const float now = SignedDegrees(body.Rotation().z);
        EXPECT_GE(now, last);
        EXPECT_LE(now, 20);
        last = now;
    }
    // Thirty frames are the half second asked for, so the turn must be complete by now.
    EXPECT_FLOAT_EQ(SignedDegrees(body.Rotation().z), 20);

    // He no longer leans with the flat floor until the story lets him.
    world.RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(SignedDegrees(body.Rotation().z), 20);
    // Released, he levels out with the flat floor within half a second; until then the turn's
    // angle had to stay.
    kyo->lockRotation = false;
    world.RunSeconds(0.5f);
    EXPECT_NEAR(SignedDegrees(body.Rotation().z), 0, 0.01f);
}

TEST_F(Shared, KyoIsHeardAsHeTalksAndIdlesAfterAPlainTalk) {
    // The stage names Chatty as Kyo's listener, so the type has to be known first.
    Use<Types>().Add<Chatty>();
    SetUpStage("- {use: kyo, class: KyoCharacter, listener: Chatty}");
    for (const auto& [talk, voice, idlesAfter] :
         {std::tuple("KYO_talk4", "KYO_ask", true), std::tuple("KYO_talk5_raise", "KYO_laugh", false)}) {
        SCOPED_TRACE(talk);
        // The story holds his animations while he talks.
        kyo->dontChangeState = true;
        Story().PlayAnimation(kKyo, talk);
        world.Run();
        EXPECT_TRUE(Audio::IsPlaying(voice));
        // Four seconds leave time for the talk to end. Only after the first of the two does he go
        // back to his first idle.
        world.RunSeconds(4);
        EXPECT_EQ(kyo->IsShowing(kyo->idleState.front()), idlesAfter);
        Audio::Stop(voice);
    }
}

TEST_F(Shared, AZoneFiresForItsHeroOnceUntilItIsOpenedAgain) {
    Begin(
        "- {name: Zone, at: [0, 0.5], BoxShape: {size: [2, 1, 2], trigger: true}, SceneTrigger: {triggerID: 30, "
        "initOpen: true}}");
    // DD is far off at -6, so asking for him fails and must not use the zone up: the next question
    // still fires for Kyo. After that it stays spent, even with Kyo inside, until the story opens
    // it again.
    EXPECT_FALSE(FiresOnce(30, Who::DD));
    EXPECT_TRUE(FiresOnce(30));
    EXPECT_FALSE(FiresOnce(30));
    world.Run(3);
    EXPECT_FALSE(FiresOnce(30, Who::Kyo));

    Story().SetTriggerByID(30, true);
    world.Run(3);
    EXPECT_TRUE(FiresOnce(30, Who::Kyo));
}

class Remarks : public Shared, public testing::WithParamInterface<bool> {};

TEST_P(Remarks, ALineIsSaidOnEachEntryOrOnlyTheFirst) {
    const bool once = GetParam();
    world.Define("texts", "{900001: Look at that}");
    Begin(
        fmt::format("- {{name: Remark, at: [3, 1.2], BoxShape: {{size: [1, 1, 2], trigger: true}}, "
                    "DialogueTrigger: {{once: {}, id: 1, contentId: 900001}}}}",
                    once));
    auto& lines = *DialogueMgr::Get();
    ASSERT_TRUE(lines.CurDialogueComplete());
    Walk(1, 2);
    EXPECT_FALSE(lines.CurDialogueComplete());
    // The line is marked as finished by hand, so that a second showing can be told from the first
    // still standing.
    lines.SetCurDialogueComlete();

    // He leaves the volume and comes back. If the line is said only once, nothing new starts and
    // the dialogue stays complete; otherwise it is open again.
    Walk(-1, 2);
    Walk(1, 2);
    EXPECT_EQ(lines.CurDialogueComplete(), once);
}
INSTANTIATE_TEST_SUITE_P(Shared, Remarks, testing::Bool());

TEST_F(Wanderer, SpellsLastTheirLoopsAndKeepHerWithinHerStreet) {
    Girl& girl = Meet("leftBorder: -2, rightBorder: 2");
    girl.RandomState();
    std::set<std::string> seen;
    float lowest = 0, highest = 0;
    // A minute of frames is enough for all four states to turn up. A running step is 4 / 60, about
    // 0.07, which the 0.1 beyond each border allows for; the inner bounds show that she uses
    // nearly the whole street.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        world.Run();
        seen.insert(girl.curState);
        lowest = std::min(lowest, girl.Position().x);
        highest = std::max(highest, girl.Position().x);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"stay", "stay_eyeblink", "walk", "run"}));
    // A run may carry her a frame past the border before she turns.
    EXPECT_GE(lowest, -2.1f);
    EXPECT_LE(highest, 2.1f);
    EXPECT_LT(lowest, -1.5f);
    EXPECT_GT(highest, 1.5f);
}

TEST_F(Wanderer, ALockedGirlIdlesUntilAChatFreesHer) {
    Girl& girl = Meet("leftBorder: -2, rightBorder: 2");
    // A hundred loops last 25 seconds and only ten are watched, so she must not leave idling in
    // that time.
    girl.SetIdleLoopCount(100, true);
    for (int loop = 0; loop < 40; ++loop) {
        world.RunSeconds(0.25f);
        ASSERT_TRUE(girl.curState == "stay" || girl.curState == "stay_eyeblink") << girl.curState;
    }
    EXPECT_EQ(girl.Position().x, 0);

    // After a chat she idles for what is left of a short spell, and then draws a new one.
    girl.ChangeToState("talk01", 0, false);
    // The lock has to go with the chat, or she would never walk or run again however long the
    // wait.
    EXPECT_TRUE(world.RunUntil([&] { return girl.curState == "walk" || girl.curState == "run"; }, 60));
    EXPECT_FALSE(girl.locked);
}

TEST_F(Wanderer, EqualBordersKeepStillOnlyOnePlacedToStandThere) {
    // Both stand at 0, away from their shared border at 4, so the only thing that differs is the
    // stander's setting.
    Girl& stander = Meet("leftBorder: 4, rightBorder: 4", "Stander", "Stander", 51);
    Girl& wanderer = Meet("leftBorder: 4, rightBorder: 4");
    stander.RandomState();
    wanderer.RandomState();
    bool wandered = false;
    // In thirty seconds the stander may not move in a single frame, while the other needs to have
    // left 0 just once.
    for (int frame = 0; frame < 30 * 60; ++frame) {
        world.Run();
        wandered = wandered || wanderer.Position().x != 0;
        ASSERT_EQ(stander.Position().x, 0);
    }
    EXPECT_TRUE(stander.curState == "stay" || stander.curState == "stay_eyeblink");
    EXPECT_TRUE(wandered);
}
