/*
 * Tests behaviour trees by building small scenes from YAML and reading back a trace. Probe nodes
 * follow a script of results and write their letter on each tick; Say nodes write a number. Play
 * runs the world frame by frame, puts a dot after each frame and hands over the text, so one
 * string shows both the order of ticks and the frame each fell in. Later tests look at the scene
 * itself, or at the faults a wrong node reports.
 */
#include "platform/trees/behaviour_tree.h"

#include "platform/content/types.h"
#include "platform/scene/pool.h"
#include "platform/trees/shared.h"
#include "support/test_world.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Trace : Service {
    std::string text;
};

/// Written as a letter and what each tick of a run returns, "aRRS". Leaves its letter when ticked, and "!" before it
/// when aborted.
struct Probe : Node {
    std::string script;
    SETTINGS(Node, script)
    size_t next = 1;

    // Tick resets the script only when a run finishes, so a probe aborted halfway relies on this
    // to begin again from its first result.
    void SetUp() override { next = 1; }
    void OnAbort() override { Use<Trace>().text += {'!', script[0]}; }
    Status Tick() override {
        Use<Trace>().text += script[0];
        // For "aRRS" three ticks return running, running and success, and the reset then makes a
        // fourth start over.
        const char result = At(script, next++);
        if (result != 'R') next = 1;
        return result == 'R' ? Status::Running : Check(result == 'S');
    }
};

struct Say : Node {
    // The number sits inside a record of its own, so the test also covers shared values nested in
    // a node's settings.
    struct Line {
        Shared<int> number;
        RECORD(number)
    } line;
    SETTINGS(Node, line)

    Status Tick() override {
        // The value is looked up at each tick, so a variable stored by an earlier node in the same
        // frame is already seen.
        Use<Trace>().text += std::to_string(line.number.Value(*this));
        return Status::Success;
    }
};

struct Trees : testing::Test {
    TestWorld world;

    Trees() {
        Use<Types>().AddAs<Probe>("p");
        Use<Types>().AddAs<Say>("say");
    }

    /// What the probes did, with a dot after each frame.
    std::string Play(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            world.Run();
            Use<Trace>().text += '.';
        }
        // Taking the text also empties it, so a second Play shows only what happened since the
        // first.
        return std::exchange(Use<Trace>().text, {});
    }
};

TEST_F(Trees, BranchesRunTheirChildrenAsDocumented) {
    const std::pair<const char*, const char*> cases[] = {
        {"{p: aS}, {p: bRS}, {p: cF}, {p: dS}", "ab.bc..."},
        {"{selector: [{p: aF}, {p: bRS}, {p: cS}]}, {p: dS}", "ab.bd..."},
        {"{parallel: [{p: aS}, {p: bRRS}, {p: cRS}]}, {p: dS}", "abc.bc.bd.."},
        {"{parallel: [{p: aRRS}, {p: bRF}]}, {p: dS}", "ab.ab!a..."},
        {"{race: [[{p: aS}, {p: bRRS}], {p: cRS}]}, {p: dS}", "abc.bc!bd..."},
        {"{repeat: {race: [{p: aRRS}, {p: bRS}]}}", "ab.ab!a.ab.ab!a."},
        {"{repeat: [{p: aS}, {p: bF}], count: 3}, {p: dS}", "ab.ab.abd.."},
        {"{until: {p: aF}}, {p: dS}", "a.a.a.a."},
        {"{until: {p: aRS}}, {invert: {p: bF}}, {succeed: {p: cRF}}, {p: dS}", "a.abc.cd.."},
        {"{wait: 0}, {p: aS}, {wait: 0.05}, {p: bS}", "a...b."},
        {"{p: aS}, {disable: BehaviourTree}, {p: bS}", "a...."},
        {"{parallel: [{p: aRRS}, {deactivate: .}, {p: bS}]}", "a!a...."},
    };
    for (const auto& [nodes, trace] : cases) {
        world.Build(fmt::format("[{{name: Tree, BehaviourTree: [{}]}}]", nodes));
        EXPECT_EQ(Play(4), trace) << nodes;
        Find("Tree")->Destroy();
        // This frame's text is thrown away, so that an abort written when the tree is destroyed
        // does not leak into the next case.
        Play(1);
    }
}

TEST_F(Trees, StartsFromItsRootWheneverItIsEnabled) {
    world.Build("[{name: Tree, BehaviourTree: {root: [{p: aS}, {p: bRRS}], enabled: false}}]");
    auto& tree = world.Get<BehaviourTree>("Tree");
    EXPECT_EQ(Play(1), ".");

    tree.SetEnabled(true);
    EXPECT_EQ(Play(2), "ab.b.");
    EXPECT_THAT(tree.RunningNodes(), ElementsAre(HasSubstr("test:1: running p: bRRS")));
    tree.SetEnabled(false);
    tree.SetEnabled(true);
    // Disabling aborts b at once, hence the leading "!b". Enabling starts from a again, not from
    // b, and a tree that has finished disables itself.
    EXPECT_EQ(Play(4), "!bab.b.b..");
    EXPECT_FALSE(tree.IsEnabled());
}

TEST_F(Trees, SubTreesTakeParametersAndSettingsReadVariables) {
    world.Define("trees",
                 "twice: {params: {n: required, then: ~}, body: [{say: {number: $n}}, {say: {number: $n}}, ...$then]}");
    world.Build(R"(
- name: Tree
  BehaviourTree:
    variables: {who: 1}
    root:
      - {use: twice, n: 7}
      - {use: twice, n: {variable: who}, then: [{store: {who: 2}}, {say: {number: {variable: who}}}]}
      - check: {who: 1}
      - p: aS
)");
    // The first use says 7 twice. The second passes a variable instead of a number and says 1
    // twice, then stores 2 and says it. The check for 1 now fails, so a is not reached.
    EXPECT_EQ(Play(1), "77112.");
}

TEST_F(Trees, LeavesActOnTheScene) {
    world.Build(R"(
- {name: Gate, active: false}
- {name: Crate, at: [3, 0], Pool: old}
- {name: Hook, at: [1, 0], BehaviourTree: {root: {p: aRS}, enabled: false}}
- {name: Lift, children: [{name: Cabin, children: [{name: Parcel}]}]}
- name: Tree
  BehaviourTree:
    - activate: Gate
    - destroy: Lift/Cabin
    - {hang: Crate, under: Hook}
    - {set: Crate.Pool, to: {poolName: new}}
    - {start: Hook, wait: true}
    - remove: Hook.BehaviourTree
    - {call: Hook.SetActive, with: [false]}
)");
    world.Run(5);
    // Hook's tree needs two ticks. Both appear because start waits for it; otherwise the next step
    // would remove that tree before it was done.
    EXPECT_EQ(Use<Trace>().text, "aa");
    EXPECT_TRUE(Find("Gate")->IsActive());
    // Hung under an object at 1, the crate keeps its place in the world, 3, instead of being
    // shifted to 4.
    EXPECT_EQ(Find("Hook/Crate")->Position().x, 3);
    EXPECT_EQ(world.Get<Pool>("Crate").poolName, "new");
    EXPECT_FALSE(Find("Hook")->Get<BehaviourTree>());
    EXPECT_FALSE(Find("Hook")->IsActive());
    EXPECT_FALSE(Find("Cabin"));
    EXPECT_FALSE(Find("Parcel"));
    EXPECT_TRUE(Find("Lift"));
}

TEST_F(Trees, ClipsAndTweensAreWaitedForOnlyIfAsked) {
    world.Define("clips",
                 "{rise: {length: 0.05, objects: {.: {y: [0, 2]}}}, sink: {length: 9, objects: {.: {y: -1}}}}");
    world.Build(R"(
- {name: Lift, ClipPlayer: rise}
- {name: Door, PositionTween: {to: [6, 0], duration: 0.05, enabled: false}}
- name: Tree
  BehaviourTree:
    - {clip: Lift, wait: true}
    - p: aS
    - {tween: Door.PositionTween, wait: true}
    - p: bS
    - {clip: Lift, name: sink}
    - {tween: Door.PositionTween, reverse: true}
    - p: cS
)");
    // The clip takes three frames, so a falls in the fourth, and the tween holds b back until the
    // seventh. There c follows at once, because sink, nine seconds long, and the reversed tween
    // are only started.
    EXPECT_EQ(Play(6), "...a...");
    EXPECT_EQ(Find("Lift")->Position().y, 2);
    EXPECT_EQ(Find("Door")->Position().x, 6);
    EXPECT_EQ(Play(3), "bc...");
    EXPECT_EQ(Find("Lift")->Position().y, -1);
    EXPECT_EQ(Find("Door")->Position().x, 0);
}

TEST_F(Trees, AFaultyNodeFailsAndIsNamedByItsLine) {
    world.Define("trees", "loop: {body: [{use: loop}, {use: loop}]}");
    world.Build(R"(
- name: Tree
  BehaviourTree:
    - selector:
        - Misspelt
        - wait: {second: 1}
        - use: loop
        - activate: Nowhere
        - p: aS
)");
    EXPECT_EQ(Play(1), "a.");
    EXPECT_THAT(world.TakeFaults(), ElementsAre(AllOf(HasSubstr("test:5:"), HasSubstr("Misspelt")),
                                                AllOf(HasSubstr("test:6:"), HasSubstr("second")), HasSubstr("loop"),
                                                AllOf(HasSubstr("test:8:"), HasSubstr("Nowhere"))));
}

}  // namespace
