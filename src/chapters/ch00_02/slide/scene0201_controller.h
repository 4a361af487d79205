#pragma once

#include <optional>

#include "chapters/ch00_02/slide/swipes.h"
#include "platform/content/call.h"
#include "platform/scene/component.h"
#include "platform/scene/curve.h"

/// Sends the heroes down the slope, shows which way to dodge next, and judges the player's answer: a key or a swipe.
class Scene0201Controller : public Component {
public:
    enum class Direction { None = -1, Up, Right, Down, Left };

    /// The arrow, which is drawn pointing right; the ring that closes in on it; and its glow once that has closed.
    Ref<Object> tips, border, shine;
    /// How the ring fades in.
    Curve curve = Curve::Linear();
    /// The stunt is still seconds away when the player answers, so the scene may acknowledge the answer at once.
    Calls onRightAnswer, onWrongAnswer;
    SETTINGS(Component, tips, border, shine, curve, onRightAnswer, onWrongAnswer)

    static Ref<Scene0201Controller> Get() { return m_Instance; }

    void StartSlip();
    /// The ring takes `extraTime` seconds to close.
    void ShowTips(bool show, Direction direction, float extraTime);
    void Shine();
    /// Only the first answer after a start counts. The verdict stands until the next start.
    void StartJudge(bool start, Direction direction);
    bool PressCorrect() const { return m_PressCorrect; }

    void Lint() override;

private:
    void OnStart() override;
    void Step() override;
    /// After the touches, and before the heroes move.
    Phase StepPhase() const override { return Phase::Trees; }
    std::optional<Direction> TakeAnswer();

    static inline Ref<Scene0201Controller> m_Instance;

    bool m_Slipping = false;
    bool m_StartJudge = false;
    Direction correctDir = Direction::None;
    bool m_PressCorrect = false;
    Swipes m_Swipes;
};
