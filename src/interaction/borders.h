#pragma once
/// The edges of where a robot may go: noticing them, stopping at them, and turning away from them.

#include <functional>

#include "platform/scene/component.h"

/// Tells a hero whose capsule is inside that the floor ends on this side.
class CheckCharacterBorder : public Component {
public:
    enum class BorderType { Left, Right };

    BorderType type = BorderType::Left;
    SETTINGS(Component, type)

private:
    void OnTriggerEnter(Shape& other) override { Tell(other, true); }
    void OnTriggerExit(Shape& other) override { Tell(other, false); }
    void Tell(const Shape& other, bool near) const;
};

/// Bars Kyo's walks to one side while the watched body is inside.
class DontMove : public Component {
public:
    /// True bars walking left.
    bool flip = false;
    int objectID = 0;
    SETTINGS(Component, flip, objectID)

    void SetMove(bool enable);

private:
    void OnTriggerEnter(Shape& other) override;
    void OnTriggerExit(Shape& other) override;
    void OnDisable() override { SetMove(true); }
};

/// Turns a skeleton, when asked to, if it is past a border.
class LookAtDirection : public Component {
public:
    enum class Condition { Less, Greater };

    int id = 0;
    Ref<Object> border;
    /// How the skeleton's x must compare with the border's.
    Condition condition = Condition::Less;
    bool flipx = false;
    SETTINGS(Component, id, border, condition, flipx)

    /// A further test that must hold too, if there is one.
    std::function<bool()> m_CustomCheck;

    bool Check() const;
    void LookAt();
    void Lint() override;
};
