#pragma once

#include <functional>
#include <string>

#include "platform/content/template.h"
#include "platform/scene/component.h"

class Character;
class Pool;

/// Tap-to-walk, on the HUD's full-screen touch surface: it holds the joypad left or right until the hero has reached
/// the tap. Prompts use it to walk the hero to their points. A firm press on a robot opens that robot's card.
class IOSMoveController : public Component {
public:
    /// True on arrival; false when the walk was refused, blocked, or replaced by a tap.
    using OnCallbackWhenFinish = std::function<void(bool success)>;

    Template circlePrefab;
    bool kyoCanMoveLeft = true;
    bool kyoCanMoveRight = true;
    SETTINGS(Component, circlePrefab, kyoCanMoveLeft, kyoCanMoveRight)

    /// A robot's card is showing.
    bool hasTriggerThirdTouch = false;

    static Ref<IOSMoveController> Get() { return m_Instance; }

    /// Walks the current hero to the target's x; with `dontChangeFlip`, without turning. Jamie is sent there by an
    /// order instead. A callback that is still pending is dropped.
    void SetTarget(Vec3 target, bool dontChangeFlip, OnCallbackWhenFinish callback);
    /// False stops the hero at once, and leaves the callback pending.
    void SetMoving(bool move);
    bool IsMoving() const { return m_Walk; }
    /// Where the latest walk was headed.
    Vec3 Target() const { return m_Target; }
    void CanMove(bool enable);
    bool WhetherMove() const { return !m_DontMove; }
    /// Stops the walk, allows the next, and lets Kyo and DD turn again.
    void ResetMoveParam();
    METHODS(Component, SetMoving, CanMove, ResetMoveParam)

    void OnClick() override;

private:
    void OnCreate() override { m_Instance = this; }
    void OnStart() override;
    void Step() override;

    void ShowMarker(Vec2 screenPoint);
    void BeginWalk(Vec3 target);
    void Steer(Character& hero);
    void StopIfBlocked(Character& hero);
    void LiftBarOnceKyoGoesOn();
    void Finish(bool success);
    void WatchForFirmPress();

    static inline Ref<IOSMoveController> m_Instance;
    Vec3 m_Target{0};
    bool m_Walk = false;
    float m_WalkTime = 0;
    bool m_DontMove = false;
    /// What Kyo shows while a standing start against something bars the way; empty when nothing of his bars it.
    std::string m_CannotGoOn;
    Ref<Pool> m_Pool;
    OnCallbackWhenFinish callbackWhenFinish;
};

/// Marks a robot whose card a firm press opens. Its shape lies on the layer "PressureTouch".
class PressureTouchTrigger : public Component {
public:
    int id = 0;
    SETTINGS(Component, id)
};
