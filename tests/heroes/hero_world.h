/*
 * Builds the world that the hero tests start from: a template for heroes, then the floor, both
 * heroes and the joypad, all from YAML, after which the handles are looked up. Each test gets a
 * fixture of its own and adds to its world with Build or Tick.
 */
#pragma once

#include <fmt/core.h>

#include "core/scene_controller.h"
#include "heroes/follow_object.h"
#include "heroes/input_controller.h"
#include "heroes/ios_move_controller.h"
#include "support/test_world.h"

/// Two bare heroes, who choose no animations, on a long floor: Kyo at 0 and under control, DD at −10.
struct HeroWorld : testing::Test {
    // Declared first, so it is destroyed last, after the handles into it.
    TestWorld world;
    Ref<Character> kyo, dd;
    Ref<InputController> input;
    Ref<IOSMoveController> tapWalk;

    HeroWorld() {
        // The capsule's centre is at half its height, which puts its foot at the hero's origin:
        // Kyo's radius of 0.4 gives a height of 1 and a centre at 0.5.
        world.Define("templates", R"(
bare_hero:
  params: {id: required, rig: required, radius: required, idle: required}
  SkeletonAnimation: {globalID: $id, rig: $rig}
  CapsuleMover: {radius: $radius, height: = $radius * 2.5, center: [0, = $radius * 1.25]}
  AnimationStateListener: {}
  Character: {cameraTargetTrans: ./target, idleState: $idle, Weight: 1}
  FollowObject: {followDistanceMin: 3, followDistanceMax: 4, stopDistanceMin: 1, stopDistanceMax: 2}
  children:
    - {name: target}
    - {name: tinyObject}
    - {name: Offset, layer: Default, children: [{use: body_volume, id: $id, trigger: = 100 + $id, size: 0.8}]}
)");
        world.Build(R"(
- {use: floor, from: -200, to: 200}
- {use: bare_hero, name: Kyo, layer: KYO, id: 1, rig: kyo, radius: 0.4, idle: KYO_stay1}
- {use: bare_hero, name: DD, layer: DD, id: 2, rig: dd, radius: 1.25, idle: DD_stay, at: [-10, 0]}
- {name: Pad, InputController: {}, IOSMoveController: {}, Pool: Circle})");
        SceneController& scene = SceneController::Get();
        kyo = scene.curCharacter = scene.GetCharacterByID(kKyo);
        dd = scene.GetCharacterByID(kDD);
        kyo->mask = {"Floor", "Platform"};
        kyo->canControl = true;
        input = InputController::Get();
        tapWalk = IOSMoveController::Get();
        world.Run(2);
    }

    /// Gives a tree of these nodes one frame, and says whether it ran to a successful end.
    bool Tick(const std::string& nodes) {
        world.Build(fmt::format("- {{name: Tree, BehaviourTree: [{}, {{deactivate: .}}]}}", nodes));
        // Taken before the frame runs, while the tree is surely the newest root.
        const Ref<Object> tree = World::Get().Roots().back();
        world.Run();
        // The tree switches itself off only after its nodes succeed, so false means failed or
        // still running.
        return !tree->IsActive();
    }
};
