/*
 * Moves a hero each step, by a scripted move or by the player's input, and leans it with the
 * ground. The `MoveTo` overloads end in `BeginMove`, which sets `startMove`; `Step` then follows
 * the script and ignores input until the duration has run out. Both ways drive the capsule through
 * `velocity` and share `FindGround`, which sets `isGrounded` for later steps. `OnCreate` must come
 * first, as it finds the sibling components that the rest relies on.
 */
#include "heroes/character.h"

#include <algorithm>

#include "core/scene_controller.h"
#include "heroes/follow_object.h"
#include "heroes/input_controller.h"
#include "heroes/ios_move_controller.h"
#include "heroes/weighted_idle.h"
#include "platform/physics/raycast.h"

namespace {

constexpr float kLeanReach = 0.5f;
constexpr float kLeanShare = 0.8f;
constexpr float kLeanTime = 0.1f;

// The furthest that the camera target may run ahead of the hero, and how fast it gets there at
// full input.
constexpr float kCameraLead = 2;
constexpr float kCameraLeadSpeed = 2;

/// How far below the capsule the ground may be, under its middle and under its sides.
constexpr float kGroundUnderMiddle = 0.015f;
constexpr float kGroundUnderSide = 0.005f;

/// A scripted move no longer than this is a shuffle, not worth turning round for.
constexpr float kShuffle = 1;

// Makes 350° into −10°, so that easing towards 5° passes through level instead of going the long
// way round.
Vec3 SignedLean(Vec3 angles) {
    return angles.z > 180 ? Vec3(0, 0, angles.z - 360) : angles;
}

// Goes down from the capsule's centre by its own offset, which is the foot only if the object's
// origin lies there.
Vec3 FootOf(const CapsuleMover& capsule) {
    return capsule.WorldBounds().center - Vec3(0, capsule.center.y, 0);
}

}  // namespace

void Character::OnCreate() {
    ani = Sibling<SkeletonAnimation>();
    controller = Sibling<CapsuleMover>();
    aniStateListener = Sibling<AnimationStateListener>();
    follow = Sibling<FollowObject>();

    holdObject = enableTinyObject = specialState = lockRotation = false;
    if (interactivePoint) m_InitInteractiveX = interactivePoint->LocalPosition().x;
    if (ani) SceneController::Get().AddCharacterDic(ani->globalID, *this);
    CaculateIdleWight();
}

void Character::Lint() {
    if (Weight.size() != idleState.size()) ReportFault("Weight needs one entry for each of idleState");
    const Ref<SkeletonAnimation> skeleton = Sibling<SkeletonAnimation>();
    std::vector<std::string> animations = idleState;
    animations.insert(animations.end(), {walkState, jumpState1, jumpState2, jumpState3});
    for (const std::string& name : animations) {
        if (!name.empty() && !skeleton->HasAnimation(name)) ReportFault("unknown animation \"{}\"", name);
    }
}

void Character::Step() {
    if (!lockRotation) LeanWithSlope();
    // Worked out from the starting x each time, so repeated turns do not add up.
    if (interactivePoint) interactivePoint->SetLocalX(m_InitInteractiveX * ani->Mirror().x);

    // A scripted move goes ahead even when `canControl` is false.
    if (startMove) {
        StepScriptedMove();
    } else if (canControl && !specialState) {
        StepControlled();
    }
}

std::optional<Vec3> Character::LeanOnGround(const CapsuleMover& controller, LayerMask mask) {
    const std::vector<RayHit> ground = CastRayThrough(FootOf(controller), kDown, kLeanReach, mask);
    // With no ground, or with several shapes under the foot, there is no single slope to follow
    // and the lean stays as it is. Ground at 340° counts as −20° and gives a lean of −16°.
    if (ground.size() != 1) return std::nullopt;
    return kLeanShare * SignedLean(ground[0].shape->Owner().Rotation());
}

void Character::LeanWithSlope() {
    const std::optional<Vec3> wanted = LeanOnGround(*controller, mask);
    if (!wanted) return;

    const Vec3 lean = SignedLean(Owner().Rotation());
    const Vec3 next = SmoothDamp(lean, *wanted, vel, kLeanTime);
    if (next != lean) Owner().SetRotation(next);
}

void Character::StepScriptedMove() {
    velocity = m_MoveSpeed;
    // Gravity is taken from the fresh move speed in each step, so the fall does not build up.
    // Without gravity the height stays put until the final placing.
    velocity.y = m_UseGravity ? velocity.y - gravity * Time::Delta() : 0;
    controller->Move(velocity * Time::Delta());

    m_Duration -= Time::Delta();
    // A duration of 0 ends in the first step, which places the hero at the target directly.
    if (m_Duration <= 0) {
        const Ref<Object> frame = Owner().Parent();
        const bool carried = frame && frame == m_MoveFrame;
        // If the hero still has the parent it started with, the parent's travel is added: a
        // destination x of 10, with the parent gone from 2 to 5, becomes 13.
        Owner().SetPosition(carried ? m_MoveDestination + frame->Position() - m_MoveFrameFrom : m_MoveDestination);
        startMove = false;
        velocity = Vec3(0);
        if (m_CheckMoveFlip) ani->flipX = m_MoveFlip;
    }
    if (m_UseGravity) FindGround(mask, gravity);
}

void Character::StepControlled() {
    if (climbLadder) {
        // Undoes the lean that `Step` has just applied; on a ladder neither input nor gravity is
        // handled here.
        Owner().SetRotation(Vec3(0));
        return;
    }

    const InputController& input = *InputController::Get();
    jumpButtonDown = input.jump;
    // While `jump` is set `Walk` is not called, so `velocity.x` keeps its last value.
    if (!jump) {
        if (canMoveWhenPrepareJump) Walk(input.x);
    } else if (isGrounded && !holdObject) {
        velocity.y = jumpSpeed;
    }

    FallAndMove(gravity);
    // Happens once per request, and before the ground test so that the test sees the corrected
    // position.
    if (std::exchange(fixCharacterBug, false)) Owner().SetPosition(fixVector);
    FindGround(mask, gravity);
}

void Character::Walk(float axis) {
    x = axis;
    // Only the sign of the input sets the pace, so 0.3 walks as fast as 1. The camera lead below
    // does scale with it.
    velocity.x = x == 0 ? 0 : walkSpeed * Sign(x);
    if (x == 0) return;
    if (!lockFlip) ani->flipX = x < 0;

    Vec3 lead = cameraTargetTrans->LocalPosition();
    lead.x += kCameraLeadSpeed * x * Time::Delta();
    if (std::abs(lead.x) > kCameraLead) lead = {kCameraLead * Sign(lead.x), 0, 0};
    cameraTargetTrans->SetLocalPosition(lead);
}

void Character::FallAndMove(float pull) {
    velocity.y -= pull * Time::Delta();
    controller->Move(Vec3(velocity.x, velocity.y, 0) * Time::Delta());
}

void Character::FindGround(LayerMask ground, float pull) {
    isGrounded = RayCast(*controller, ground);
    // Standing replaces the gathered fall speed with one step's pull, which keeps pressing the
    // hero down.
    if (isGrounded) velocity.y = -pull * Time::Delta();
}

// The rays start one radius above the foot, so a foot slightly sunk into the ground still finds
// it. With a radius of 0.3 the middle ray is 0.315 long and the side rays 0.305; one hit is
// enough.
bool Character::RayCast(const CapsuleMover& controller, LayerMask mask) {
    const float radius = controller.radius;
    const Vec3 origin = FootOf(controller) + Vec3(0, radius, 0);
    const Vec3 side(radius, 0, 0);
    return CastRay(origin, kDown, radius + kGroundUnderMiddle, mask) ||
           CastRay(origin - side, kDown, radius + kGroundUnderSide, mask) ||
           CastRay(origin + side, kDown, radius + kGroundUnderSide, mask);
}

// Without `assignment` this is a pure query and leaves `isGrounded` alone.
bool Character::CheckIsGround(bool assignment) {
    const bool grounded = RayCast(*controller, mask);
    if (assignment) isGrounded = grounded;
    return grounded;
}

// `RandomIdleState` draws by these sums, so they must be worked out again whenever `Weight`
// changes.
void Character::CaculateIdleWight() {
    m_Weight = RunningSums(Weight);
}

std::string Character::RandomIdleState() const {
    return DrawIdle(idleState, m_Weight);
}

void Character::ClimbLadder(bool climb) {
    climbLadder = climb;
    if (!climb) IOSMoveController::Get()->SetMoving(false);
}

void Character::MoveTo(Vec3 targetPos, Vec3 dirPos, float duration, bool checkMoveFlip, bool moveFlip,
                       bool useGravity) {
    // A duration of 0 or less avoids the division and the turn, and the next scripted step puts
    // the hero at the target.
    const Vec3 speed = duration > 0 ? (targetPos - Position()) / duration : Vec3(0);
    if (duration > 0) FaceForMove(targetPos, dirPos);
    BeginMove(targetPos, speed, duration, checkMoveFlip, moveFlip, useGravity);
}

// `speed` is given as for a move to the right and is reversed for one to the left. A target 6 to
// the left at speed 3 gives −3 and a duration of −6 / −3 = 2 seconds. An x speed of 0 gives a
// duration of 0.
void Character::MoveTo(Vec3 targetPos, Vec3 dirPos, Vec3 speed, bool checkMoveFlip, bool moveFlip, bool useGravity) {
    const float dx = targetPos.x - Position().x;
    velocity = dx > 0 ? speed : -speed;
    FaceForMove(targetPos, dirPos);
    BeginMove(targetPos, velocity, velocity.x == 0 ? 0 : dx / velocity.x, checkMoveFlip, moveFlip, useGravity);
}

void Character::MoveTo(Vec3 targetPos, Vec3 dirPos, float duration, bool checkMoveFlip, bool moveFlip, bool useSpeed,
                       bool useGravity) {
    IOSMoveController::Get()->SetMoving(false);
    // With `useSpeed` the given duration is ignored and follows from `walkSpeed`.
    if (useSpeed) {
        MoveTo(targetPos, dirPos, Vec3(walkSpeed, 0, 0), checkMoveFlip, moveFlip, useGravity);
    } else {
        MoveTo(targetPos, dirPos, duration, checkMoveFlip, moveFlip, useGravity);
    }
}

void Character::FaceForMove(Vec3 targetPos, Vec3 dirPos) {
    // The hero turns towards `dirPos`, which need not be where it is going.
    if (!lockFlip && std::abs(targetPos.x - Position().x) > kShuffle) ani->flipX = dirPos.x < Position().x;
}

// A call during another move replaces it. The parent's position is noted now so that the end can
// allow for its travel.
void Character::BeginMove(Vec3 targetPos, Vec3 speed, float duration, bool checkMoveFlip, bool moveFlip,
                          bool useGravity) {
    startMove = true;
    m_MoveDestination = targetPos;
    m_MoveFrame = Owner().Parent();
    m_MoveFrameFrom = m_MoveFrame ? m_MoveFrame->Position() : Vec3(0);
    m_MoveSpeed = speed;
    m_Duration = duration;
    m_CheckMoveFlip = checkMoveFlip;
    m_MoveFlip = moveFlip;
    m_UseGravity = useGravity;
}
