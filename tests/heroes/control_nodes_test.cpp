/*
 * Feeds behaviour-tree nodes, written as YAML, to the two heroes through Tick, then checks whether
 * the nodes succeeded or what they did to the heroes. Moves that take time are not over when Tick
 * returns, so those tests run the world further before they look.
 */
#include "hero_world.h"
#include "heroes/parameter_config.h"

using ControlNodes = HeroWorld;

TEST_F(ControlNodes, OfSeveralHeroesOnlyTheCurrentOneGetsControl) {
    // Naming DD makes him the current hero even while it denies him control. The list below then
    // offers control to both heroes, and only he gets it; id 20 belongs to no hero here and must
    // do no harm.
    Tick("{LockControl: {objectID: 2, canControl: false}}");
    EXPECT_EQ(SceneController::Get().curCharacter, dd);
    Tick(
        "{LockControl: {controlList: [{objectID: 20}, {objectID: 1, canControl: true}, {objectID: 2, canControl: "
        "true}]}}");
    EXPECT_FALSE(kyo->canControl);
    EXPECT_TRUE(dd->canControl);
}

TEST_F(ControlNodes, TestsLookAtTheJoypadTheHeroesAndWhatTheyCarry) {
    input->Cbutton = true;
    input->y = -1;
    // DD is 10 away along x but about 11.2 with this height counted. An offset of 10 therefore
    // succeeds by default, which looks at x alone, and fails for Panel.
    dd->Owner().SetY(5);
    world.Build("- {name: Key, SceneTrigger: {triggerID: 32, initOpen: true}}");
    Find("Key")->SetParent(kyo->Owner().Child("tinyObject"));

    const std::pair<const char*, bool> cases[] = {
        {"{InputTest: C}", true},
        {"{WaitInputTest: C}", false},
        {"{WaitInputTest: Down}", true},
        {"{InputTest: Up}", false},
        {"CurCharacter", true},
        {"{CheckCurentCharacter: 2}", false},
        {"{CheckDistance: {id1: 1, id2: 2, offset: 10}}", true},
        {"{CheckDistance: {id1: 1, id2: 2, offset: 10, type: Panel}}", false},
        {"{succeed: {CheckDistance: {id1: 1, id2: 30}}}", false},
        {"{CheckHoldId: {characterId: 1, sceneTriigers: [31, 32]}}", true},
        {"{CheckHoldId: {characterId: 2, sceneTriigers: [31, 32]}}", false},
    };
    for (const auto& [node, succeeds] : cases) EXPECT_EQ(Tick(node), succeeds) << node;
}

TEST_F(ControlNodes, MoveToPositionMirrorsItsOffsetAndChoosesTheFinalFacing) {
    world.Build(R"(
- {name: Spot, at: [5, 0.004]}
- {name: Waiter, SkeletonAnimation: {rig: kit, flipX: true}, children: [{name: Spot, at: [20, 0.004]}]})");
    // Spot is at 5, so an offset of -0.5 gives 4.5 when he comes from the left and, mirrored, 5.5
    // from the right, unless absolutelyOffset keeps it as written. With the waiter as
    // curInteractive, the waiter's own Spot at 20 is meant instead.
    const struct {
        float from;
        bool atWaiter;
        const char* settings;
        float x;
        bool flip;
    } cases[] = {
        {0, false, "offset: [-0.5, 0]", 4.5, false},
        {9, false, "offset: [-0.5, 0]", 5.5, true},
        {9, false, "offset: [-0.5, 0], absolutelyOffset: true, checkMoveFlip: true", 4.5, false},
        {9, true, "checkMoveFlip: true, moveFlip: true", 20, true},
        {30, true, "checkMoveFlip: true, offset: [-1, 0]", 21, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.settings);
        kyo->Owner().SetX(each.from);
        kyo->curInteractive = each.atWaiter ? Find("Waiter") : nullptr;
        EXPECT_FALSE(
            Tick(fmt::format("{{MoveToPosition: {{objectID: 1, positionName: Spot, time: 0.2, {}}}}}", each.settings)));
        world.RunSeconds(0.3);
        EXPECT_EQ(kyo->Position().x, each.x);
        EXPECT_EQ(kyo->ani->flipX, each.flip);
        EXPECT_FALSE(kyo->curInteractive);
    }
}

TEST_F(ControlNodes, MoveToPositionThatDoesNotWaitActsEachTimeItRuns) {
    world.Build("- {name: Spot, at: [5, 0.004]}");
    Tick("{repeat: [{MoveToPosition: {objectID: 2, positionName: Spot, dontNeedWait: true}}, {wait: 0.5}], count: 2}");
    EXPECT_EQ(dd->Position().x, 5);
    // Put back by hand, so only the second round, half a second later, can bring him to 5 again.
    dd->Owner().SetX(0);
    world.RunSeconds(1);
    EXPECT_EQ(dd->Position().x, 5);
}

TEST_F(ControlNodes, OnlyKyoAnnouncesNewGroundAndOnlyOnce) {
    int announced = 0;
    // Subscribed before the snow exists, so that the first announcement is counted too.
    ParameterConfig::audioWalkChanged().Subscribe(*kyo, [&](ParameterConfig&) { ++announced; });
    world.Build(
        "- {name: Snow, BoxShape: {size: 40, trigger: true}, TriggerConfigParameter: {triggerList: [1, 2], audioWalk: "
        "KYO_move}}");
    world.Run();
    Find("Snow")->SetActive(false);
    Find("Snow")->SetActive(true);
    world.Run();
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(dd->Owner().GetInChildren<ParameterConfig>()->Trigger());
}
