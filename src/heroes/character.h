#pragma once

#include <optional>
#include <string>
#include <vector>

#include "interaction/animation_state_listener.h"
#include "platform/content/template.h"
#include "platform/physics/capsule_mover.h"

class FollowObject;
class JumpController;
class SceneTrigger;

/// A hero's body: it walks and jumps by the virtual joypad, falls, leans with the slope, and goes where the story
/// sends it. It chooses no animations; a subclass does that from these flags, after calling this class's `Step`.
///
/// A jump takes three: the subclass starts the take-off (`prepareJump`), the listener sets `jump` when that has
/// played, this class gives the impulse, and the subclass clears `jump` on landing.
class Character : public Component {
public:
    float walkSpeed = 2.5f;
    float gravity = 65;
    float jumpSpeed = 12;
    /// The child that the camera follows; walking leads it ahead.
    Ref<Object> cameraTargetTrans;
    bool canControl = false;
    std::vector<std::string> idleState;
    /// How often each of `idleState` is picked.
    std::vector<int> Weight;
    std::string walkState;
    /// Taking off, in the air, and landing.
    std::string jumpState1, jumpState2, jumpState3;
    /// A child that is kept on the side the hero faces.
    Ref<Object> interactivePoint;
    Ref<JumpController> jumpCtrl;
    Template jumpEffect;

    /// Carrying something big: no jumping.
    bool holdObject = false;
    bool holdTinyObject = false;
    /// The small thing carried is shown even while the hero is not walking about freely.
    bool enableTinyObject = false;
    bool lockRotation = false;
    /// Body and wheels or feet are animated on separate tracks.
    bool splitBody = false;
    bool lockBody = false;
    /// The story has the hero: no input, and no gravity.
    bool specialState = false;
    /// The story is playing an animation, so none is chosen.
    bool dontChangeState = false;
    /// The present idle is kept until the hero walks or jumps.
    bool idleDontChangeState = false;
    bool lockFlip = false;
    bool isLocked = false;
    SETTINGS(Component, walkSpeed, gravity, jumpSpeed, cameraTargetTrans, canControl, idleState, Weight, walkState,
             jumpState1, jumpState2, jumpState3, interactivePoint, jumpCtrl, jumpEffect, holdObject, holdTinyObject,
             enableTinyObject, lockRotation, splitBody, lockBody, specialState, dontChangeState, idleDontChangeState,
             lockFlip, isLocked)

    // The other parts of the hero, on the same object.
    Ref<SkeletonAnimation> ani;
    Ref<AnimationStateListener> aniStateListener;
    Ref<CapsuleMover> controller;
    Ref<FollowObject> follow;

    /// How the hero means to move; `controller` knows how far that got.
    Vec3 velocity{0};
    /// The joypad's axis in the last frame of walking.
    float x = 0;
    /// What counts as ground; the subclass sets it.
    LayerMask mask;
    bool isGrounded = true;
    /// The subclass keeps these two from the frame before.
    bool lastGrounded = true;
    float lastVelocityY = 0;

    /// In the air, or about to be.
    bool jump = false;
    bool jumpButtonDown = false;
    bool prepareJump = false;
    bool canMoveWhenPrepareJump = true;
    bool finishJumpState1 = false;

    /// `follow` has a target.
    bool startFollow = false;
    /// A scripted move is under way.
    bool startMove = false;
    bool climbLadder = false;
    /// After the next move under control, the hero is put at `fixVector`.
    bool fixCharacterBug = false;
    Vec3 fixVector{0};

    /// What the coming interaction is with; `MoveToPosition` looks for its point there.
    Ref<Object> curInteractive;
    /// The interactive trigger that the hero stands in.
    Ref<SceneTrigger> curOverlayTrigger;
    Vec3 cameraPosRecord{0};
    bool nearLeftBorder = false;
    bool nearRightBorder = false;

    /// The object id: `kKyo`, `kDD`, ...
    int ID() const { return ani->globalID; }

    /// One of `idleState` by weight, or "" if the weights rule them all out.
    std::string RandomIdleState() const;
    /// Call after changing `Weight`.
    void CaculateIdleWight();

    void HoldObject(bool hold) { holdObject = hold; }
    bool WhetherHoldObject() const { return holdObject; }
    /// Getting off also ends a walk to a tap.
    void ClimbLadder(bool climb);
    bool WhetherClimbLadder() const { return climbLadder; }

    /// A scripted move that ends exactly on `targetPos`. If it is of any length the hero turns to `dirPos` for it,
    /// and with `checkMoveFlip` to `moveFlip` at the end.
    void MoveTo(Vec3 targetPos, Vec3 dirPos, float duration, bool checkMoveFlip, bool moveFlip, bool useGravity);
    /// The same at a speed, given as for going right.
    void MoveTo(Vec3 targetPos, Vec3 dirPos, Vec3 speed, bool checkMoveFlip, bool moveFlip, bool useGravity);
    /// Ends a walk to a tap, and moves at walking speed if `useSpeed`, otherwise in the given time.
    void MoveTo(Vec3 targetPos, Vec3 dirPos, float duration, bool checkMoveFlip, bool moveFlip, bool useSpeed,
                bool useGravity);
    bool CompleteMove() const { return !startMove; }
    bool CheckStartMove() const { return startMove; }
    /// False stops a scripted move where the hero stands.
    void SetMove(bool move) { startMove = move; }
    /// For heroes who find their own way to a tap.
    virtual void MoveToPoint(Vec3 /*pos*/) {}

    void SetPrepareJump(bool state) { prepareJump = state; }
    bool GetPrepareJump() const { return prepareJump; }
    void SetFinishJumpState1(bool state) { finishJumpState1 = state; }
    void SetLastGround(bool ground) { lastGrounded = ground; }

    /// Whether the capsule stands on any of those layers.
    static bool RayCast(const CapsuleMover& controller, LayerMask mask);
    /// How a walker leans on the ground under that capsule; nothing unless there is exactly one piece of it.
    static std::optional<Vec3> LeanOnGround(const CapsuleMover& controller, LayerMask mask);
    /// With `assignment` the answer is also kept in `isGrounded`.
    bool CheckIsGround(bool assignment);
    /// Turns to face the point.
    void CheckFlipX(Vec3 point) { ani->flipX = point.x <= Position().x; }

    /// One frame of gravity, and of moving by `velocity`.
    void FallAndMove(float pull);
    /// Looks for ground, and on it keeps just enough of a fall to stay pressed against it.
    void FindGround(LayerMask ground, float pull);

    METHODS(Component, HoldObject, ClimbLadder, SetMove, CaculateIdleWight)

    void Lint() override;

protected:
    /// Overrides call these first.
    void OnCreate() override;
    void Step() override;

    /// The speed of a scripted move; a hero that walks slower while carrying scales it.
    Vec3 m_MoveSpeed{0};

private:
    void LeanWithSlope();
    void StepScriptedMove();
    void StepControlled();
    void Walk(float axis);
    void BeginMove(Vec3 targetPos, Vec3 speed, float duration, bool checkMoveFlip, bool moveFlip, bool useGravity);
    void FaceForMove(Vec3 targetPos, Vec3 dirPos);

    /// The running sums of `Weight`.
    std::vector<int> m_Weight;
    float m_InitInteractiveX = 0;
    /// The lean's smoothing.
    Vec3 vel{0};

    Vec3 m_MoveDestination{0};
    /// What the hero stood in when a scripted move began, and where it was: a hero walked across a moving car ends
    /// on the car, where he was sent, not where that spot had been when he set off.
    Ref<Object> m_MoveFrame;
    Vec3 m_MoveFrameFrom{0};
    float m_Duration = 0;
    bool m_CheckMoveFlip = false;
    bool m_MoveFlip = false;
    bool m_UseGravity = false;
};
