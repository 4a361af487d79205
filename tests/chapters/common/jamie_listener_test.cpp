#include "chapters/common/jamie_listener.h"
#include "chapters/stage.h"
#include "heroes/jamie_follow_controller.h"
#include "interface/dialogue_mgr.h"

using testing::ElementsAre;

namespace {

class Jamie : public Stage {
protected:
    void Begin(const std::string& listener, const std::string& settings = "{}") {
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
    jamie_fly_to: {length: 1})");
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
        (void)settings;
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
    EXPECT_NEAR(passes[2] - passes[1], 30, 1);
    EXPECT_NEAR(passes[3] - passes[2], 18, 1);
}
