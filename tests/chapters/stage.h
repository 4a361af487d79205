#pragma once

#include "chapters/common/dd_character.h"
#include "chapters/common/kyo_character.h"
#include "core/scene_controller.h"
#include "heroes/input_controller.h"
#include "platform/trees/behaviour_tree.h"
#include "support/test_world.h"

/// A floor, a camera and the interface, for trying heroes out. Kyo begins under control.
class Stage : public testing::Test {
protected:
    void SetUpStage(const std::string& objects) {
        world.Build("- {use: camera}\n- {use: hud}\n- {use: floor, from: -50, to: 50}\n" + objects);
        kyo = KyoCharacter::Get();
        dd = DDCharacter::Get();
        kyo->canControl = true;
        Story().curCharacter = kyo;
        world.Run(5);
    }

    static SceneController& Story() { return SceneController::Get(); }
    static InputController& Joypad() { return *InputController::Get(); }

    /// Runs a tree to its end, and returns how many frames that took.
    int Tell(const std::string& nodes) {
        const std::string name = fmt::format("Tree{}", ++m_TreeCount);
        world.Build(fmt::format("- {{name: {}, BehaviourTree: [{}]}}", name, nodes));
        const auto began = Time::FrameCount();
        EXPECT_TRUE(world.RunUntil([&] { return !world.Get<BehaviourTree>(name).IsEnabled(); })) << nodes;
        return int(Time::FrameCount() - began);
    }

    void Walk(float direction, float seconds) {
        Joypad().x = direction;
        world.RunSeconds(seconds);
        Joypad().x = 0;
    }

    TestWorld world;
    Ref<KyoCharacter> kyo;
    Ref<DDCharacter> dd;

private:
    int m_TreeCount = 0;
};
