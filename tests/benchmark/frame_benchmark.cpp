/// What a frame of a crowded scene costs without drawing. Run build/release/frame_benchmark.

#include <benchmark/benchmark.h>

#include "platform/content/types.h"
#include "platform/physics/capsule_mover.h"
#include "platform/trees/node.h"
#include "support/test_world.h"

namespace {

/// Counted with the things that the skeletons hold.
constexpr int kObjects = 1000;
constexpr int kSkeletons = 50;
constexpr int kTriggers = 200;
constexpr int kWalkers = 2;
/// Each is a repeat of a test and eight steps: ten nodes.
constexpr int kTreeBranches = 100;

/// Walks to and fro through the triggers, pressed to the floor as a hero is.
class Pacer : public Component {
    void Step() override {
        if (std::abs(Position().x) > 90) m_Speed = -Sign(Position().x) * std::abs(m_Speed);
        Sibling<CapsuleMover>()->Move(Vec3(m_Speed, -1, 0) * Time::Delta());
    }
    float m_Speed = 2.5f;
};

/// Like most of a story's tests, most of the time.
class NotYet : public Node {
    Status Tick() override { return Status::Failure; }
};

std::string CrowdedScene() {
    std::string scene = "- {name: Floor, at: [0, -0.5], layer: Floor, BoxShape: {size: [400, 1, 12]}}\n";
    const auto add = [&](int count, std::string_view components, std::string_view name = "Thing") {
        for (int i = 0; i < count; ++i) {
            scene += fmt::format("- {{name: {}, at: [{}, 1], {}}}\n", name, 180.f * i / count - 90, components);
        }
    };
    // Each carries something in its hand, so that its bones are posed every frame as drawing would pose them.
    add(kSkeletons,
        "Skeleton: {rig: kyo, animation: KYO_walk1, loop: true}, children: [{name: Held, BoneFollower: {skeleton: .., "
        "boneName: right_hand}}]");
    add(kTriggers, "BoxShape: {size: [2, 3, 12], trigger: true}");
    add(kWalkers, "CapsuleMover: {radius: 0.4, height: 1.2}, Pacer: {}", "Walker");
    add(kObjects - 2 * kSkeletons - kTriggers - kWalkers - 2, "Sprite: {size: 1}");

    scene += "- name: Story\n  BehaviourTree:\n  - parallel:\n";
    for (int i = 0; i < kTreeBranches; ++i) {
        scene += "    - repeat: [NotYet, wait, wait, wait, wait, wait, wait, wait, wait]\n";
    }
    return scene;
}

void CrowdedFrame(benchmark::State& state) {
    TestWorld world;
    Use<Types>().AddAs<Pacer>("Pacer");
    Use<Types>().AddAs<NotYet>("NotYet");
    world.Build(CrowdedScene());
    world.Run(60);
    // A figure is worth something only while the crowd really walks and waves.
    const Vec3 hand = Find("Held")->Position();
    const Vec3 walker = world.Get<CapsuleMover>("Walker").Position();
    for ([[maybe_unused]] auto frame : state) world.Run();
    if (!world.TakeFaults().empty()) state.SkipWithError("the scene has content faults");
    if (Find("Held")->Position() == hand) state.SkipWithError("the skeletons stand still");
    if (world.Get<CapsuleMover>("Walker").Position() == walker) state.SkipWithError("the walkers stand still");
}
BENCHMARK(CrowdedFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
