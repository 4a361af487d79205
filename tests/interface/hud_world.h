#pragma once

#include "core/scene_controller.h"
#include "heroes/character.h"
#include "heroes/input_controller.h"
#include "platform/ui/click_area.h"
#include "platform/ui/input.h"
#include "support/test_world.h"

/// The game's HUD over two plain heroes on a floor, with Kyo under control, in English.
class HudWorld : public testing::Test {
protected:
    static constexpr int kShort = 9001, kLong = 9002, kMissing = 9003, kBystander = 5;

    HudWorld() {
        SceneController::Get().SetLanguage(Language::english);
        world.Define("texts", R"(
9001: Hello, DD! | 你好，我的大个子朋友 | 你 | あ | 안 | f | s | p | g | r
9002: This line is a good deal too long for one row of a bubble.)");
        world.Build(R"(
- {use: camera, from: [0, 3, -12]}
- {use: hud, panels: [{use: letter, title: 9001, text: 9002}]}
- {use: floor, from: -40, to: 40}
- {name: Bystander, at: [6, 0], SkeletonAnimation: {globalID: 5, rig: kit}}
- {use: plain_hero, name: Kyo, id: 1, rig: kyo, at: [-2, 0], layer: KYO}
- {use: plain_hero, name: Partner, id: 2, rig: dd, at: [3, 0], layer: DD})");
        Control(kKyo);
        world.Run(2);
    }

    static void Control(int hero) {
        SceneController::Get().curCharacter = SceneController::Get().GetCharacterByID(hero);
    }
    static InputController& Keys() { return *InputController::Get(); }

    /// Taps where that object's click area is, whatever may lie over it, and runs the frame.
    void Tap(std::string_view path) {
        Use<Input>().FeedTouch({0, world.Get<ClickArea>(path).ScreenCentre()});
        Use<Input>().FeedLift(0);
        world.Run();
    }
    /// Gives a tree of these nodes to a new object, and runs its first tick.
    Component& Story(const std::string& nodes) {
        const std::string name = fmt::format("Story{}", ++m_Stories);
        world.Build(fmt::format("- {{name: {}, BehaviourTree: [{}]}}", name, nodes));
        world.Run();
        return world.Get<Component>(name);
    }
    /// How long it takes until the test holds.
    template <class Test>
    float SecondsUntil(Test test) {
        const double start = Time::Now();
        EXPECT_TRUE(world.RunUntil(test, 20));
        return Time::Now() - start;
    }

    TestWorld world{{"hud"}};

private:
    int m_Stories = 0;
};
