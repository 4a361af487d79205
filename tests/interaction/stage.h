/*
 * Sets up the scene that the interaction tests share and gives them the player's hands and eyes:
 * moving a hero, reading which prompts can be tapped, and tapping them. A test calls Open first,
 * since the heroes exist only from then on. Both base classes have a Run, so the class picks the
 * world's.
 */
#pragma once

#include "core/scene_controller.h"
#include "heroes/character.h"
#include "heroes/input_controller.h"
#include "heroes/ios_move_controller.h"
#include "interaction/ui_interactive.h"
#include "platform/ui/click_area.h"
#include "platform/ui/input.h"
#include "support/test_world.h"

/// A floor, the interface, Kyo at 0 under the player's control, and DD standing by at −8.
class Stage : public testing::Test, public TestWorld {
protected:
    using TestWorld::Run;

    /// Adds `objects` to that, and lets everything settle.
    void Open(const std::string& objects) {
        // The text is joined to the list above it, so it must be list items starting at the
        // margin.
        Build(R"(
- {use: hud}
- {use: camera, from: [0, 3, -16]}
- {use: floor, from: -30, to: 30}
- {name: Instances}
- {use: kyo, class: KyoCharacter, listener: KyoListener, KyoCharacter: {canControl: true}}
- {use: dd, at: [-8, 0], class: DDCharacter, listener: DDListener}
)" + objects);
        // Possible only after the build, which creates the hero.
        scene.curCharacter = Hero(kKyo);
        Run(10);
    }

    Character& Hero(int id) { return *scene.GetCharacterByID(id); }

    // Ten frames let triggers and prompts notice the jump.
    void Put(int id, float x, float y = 0) {
        Hero(id).Owner().SetPosition({x, y, 0});
        Run(10);
    }

    /// The fields whose prompts can be tapped; `kNoField` stands for a hero's own.
    std::vector<int> Offered() {
        std::vector<int> ids;
        for (const Ref<UI_Interactive> prompt : UI_Interactive::Spawned()) {
            if (prompt->IsOnOffer()) ids.push_back(prompt->FieldID());
        }
        return ids;
    }

    // Empty if the field offers nothing, so TapPrompt must be used only on a prompt that is on
    // offer.
    Ref<UI_Interactive> Prompt(int fieldID) {
        for (const Ref<UI_Interactive> prompt : UI_Interactive::Spawned()) {
            if (prompt->IsOnOffer() && prompt->FieldID() == fieldID) return prompt;
        }
        return {};
    }

    void TapAt(Vec2 screenPoint) {
        // Finger down and up arrive before the same frame.
        Use<Input>().FeedTouch({.position = screenPoint});
        Use<Input>().FeedLift(0);
        Run();
    }
    void Tap(Object& widget) { TapAt(widget.Get<ClickArea>()->ScreenCentre()); }
    void TapPrompt(int fieldID) { Tap(Prompt(fieldID)->Owner()); }

    SceneController& scene = SceneController::Get();
};
