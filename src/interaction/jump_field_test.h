#pragma once

#include <set>
#include <string>

#include "interaction/ui_interactive.h"

/// An area from which Kyo or DD may jump one way. It only notes who is inside; the hero's `JumpController` shows the
/// prompt.
class JumpFieldTest : public Component {
public:
    int ID = 0;
    /// A note for the author.
    std::string desc;
    bool KYOCanJump = false;
    bool DDCanJump = false;
    std::string spriteName;
    /// The way the hero must be facing: true is left.
    bool flip = false;
    UI_Interactive::Button button = UI_Interactive::Button::Jump;
    /// Kyo is offered the jump even while he stands by DD.
    bool ignoreZ = false;
    /// Where the hero walks first.
    Ref<Object> interactivePoint;
    /// On arriving there, the hero turns to `finalFlip`.
    bool judgeFlip = false;
    bool finalFlip = false;
    SETTINGS(Component, ID, desc, KYOCanJump, DDCanJump, spriteName, flip, button, ignoreZ, interactivePoint, judgeFlip,
             finalFlip)
    void Lint() override;

    /// The heroes who are inside and allowed.
    std::set<int> chaDic;

private:
    void OnCreate() override;
    void OnDisable() override { chaDic.clear(); }
    void OnTriggerEnter(Shape& other) override;
    void OnTriggerExit(Shape& other) override;
};

/// An area that makes a hero jump on entering it.
class JumpTrigger : public Component {
public:
    /// It serves DD instead of Kyo.
    bool isDD = false;
    SETTINGS(Component, isDD)

private:
    void OnTriggerEnter(Shape& other) override;
    Routine PressJump();
};
