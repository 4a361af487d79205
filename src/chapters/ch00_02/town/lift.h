#pragma once
/// The scissor lift in the square. DD wheels it about, raises it, and leaps from it onto the seesaw.

#include "chapters/common/conditions.h"
#include "chapters/common/reacting_listener.h"

class LiftController : public Component {
public:
    /// The deck and its rail: the first pair is solid for Kyo, the second for DD.
    Ref<Shape> Platform1, LeftBorder1, Platform2, LeftBorder2;
    /// Places to stand beside it, which are kept on the floor.
    Ref<Object> pushPoint, liftPoint1, liftPoint2;
    /// Where Kyo stands while it carries him.
    Ref<Object> kyoPoint;
    /// From between the outer two DD reaches the seesaw; up to the middle one, its left end.
    float canJumpToSeesawLeftPoint = 0, canJumpToSeesawMiddlePoint = 0, canJumpToSeesawRightPoint = 0;
    SETTINGS(Component, Platform1, LeftBorder1, Platform2, LeftBorder2, pushPoint, liftPoint1, liftPoint2, kyoPoint,
             canJumpToSeesawLeftPoint, canJumpToSeesawMiddlePoint, canJumpToSeesawRightPoint)

    bool up = false;
    /// The two little robots have the seesaw.
    bool robotPlay = true;
    /// DD has tried the seesaw from the ground.
    bool hasInteractWithSeesaw = false;
    int KYOUpToSeesawCount = 0;

    static Ref<LiftController> Get() { return m_Instance; }

    bool CanJumpToSeesaw() const;
    bool CanJumpLeftPoint() const { return Position().x <= canJumpToSeesawMiddlePoint; }

    void SetSolidFor(Who hero, bool solid);
    /// Turns solid for a hero who starts to fall clear of the deck, with the rail outside his own trigger `reach`.
    void CatchIfAbove(Who hero, int reach);

    void ShowParked();
    void ShowRolling(bool backwards);

private:
    void OnStart() override { m_Instance = this; }
    void Step() override;

    static inline Ref<LiftController> m_Instance;
};

class Lift_AnimationStateListener : public ReactingListener {
public:
    Lift_AnimationStateListener();

private:
    void Arrive(bool up);
};
