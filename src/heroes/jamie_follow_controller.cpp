/*
 * Flies Jamie after the current hero by way of a separate point, JamieTarget. Each step the state
 * machine moves the point, and her body drifts after it through the rigid body's velocity. While
 * `follow` is off, as when she sits on DD, this is reversed: the point is pinned to her, and a
 * routine counts down to her take-off. Orders from outside work by changing the state, which the
 * next step acts on.
 */
#include "heroes/jamie_follow_controller.h"

#include "core/scene_controller.h"
#include "heroes/character.h"
#include "interaction/scene_trigger.h"
#include "platform/physics/raycast.h"
#include "platform/physics/rigid_body.h"

namespace {

using State = JamieFollowController::State;

// Shares of the point's speed.
constexpr float kWalkPace = 0.5f;
constexpr float kRunPace = 2;

constexpr float kThere = 0.1f;
/// She does not turn round for a point that is nearer than this.
constexpr float kTurnSlack = 0.2f;
constexpr float kGroundReach = 10;
constexpr Vec3 kFlyingScale{1, 1, -1};

// At 0 it never comes true, as no draw is below 0.
bool Chance(float percent) {
    return static_cast<float>(Random::Int(0, 100)) < percent;
}

float Spread(float reach) {
    return Random::Range(-1, 1) * reach;
}

float DrawRestSeconds() {
    return Random::Range(2, 6);
}

// While one of these lasts, FollowHero plays no animation of its own and TakeOffAfter holds back.
bool IsScripted(State state) {
    return state == State::Animator || state == State::AnimatorWalk;
}

// Relies on the order in which the states are declared, as FollowHero's comparison does; moving a
// state within the enum changes which ones hover.
bool KeepsHoverHeight(State state) {
    return (state >= State::Walk && state <= State::StopRun) || state == State::AnimatorWalk;
}

Vec2 Towards(Vec2 from, Vec2 to, float step) {
    return MoveTowards(Vec3(from, 0), Vec3(to, 0), step);
}

}  // namespace

Ref<JamieFollowController> JamieFollowController::Get() {
    const Ref<SkeletonAnimation> jamie = SceneController::Get().GetSkeletonAnimationByID(kJamie);
    return jamie ? jamie->Sibling<JamieFollowController>() : nullptr;
}

void JamieFollowController::OnCreate() {
    m_Ani = Sibling<SkeletonAnimation>();
    m_rigid = Sibling<RigidBody>();
    m_CurHeight = height;
    if (!JamieTarget) JamieTarget = Find("DynamicObjects/Points/JamieTarget");
    m_TargetTrigger = JamieTarget->Get<JamieTargetTrigger>();
}

void JamieFollowController::MoveToPosition(Vec3 pos, bool useSpeed, bool checkFinalFlip, bool finalFlip,
                                           bool followWhenComplete, float speedMult, bool forceJamiePos,
                                           bool forceFollow) {
    // Makes the next Wander take a new centre; otherwise she would stray back to where she last
    // rested.
    m_IdleRandomTime.reset();
    if (useSpeed) {
        m_CurState = State::Move;
        m_CompleteMove = false;
        m_Target = pos;
        m_CheckFinalFlip = checkFinalFlip;
        m_FinalFlip = finalFlip;
        m_FollowWhenComplete = followWhenComplete;
        m_SpeedMult = speedMult;
        // Without `follow`, Step would never advance the move. The pending take-off is stopped
        // because it would put her into Idle halfway there.
        if (!follow) {
            LeaveSeat();
            StopRoutines();
        }
        return;
    }

    // While seated she is not shifted, though `forceFollow` and the final flip still apply.
    const bool seated = m_CurState == State::IdleOnHead;
    if (!seated) {
        m_CurState = State::Idle;
        JamieTarget->SetPosition(pos);
    }
    follow |= forceFollow;
    if (!follow && !forceJamiePos) return;
    if (!seated) Owner().SetPosition(pos);
    if (checkFinalFlip) m_Ani->flipX = finalFlip;
}

void JamieFollowController::StayOnDD(int time) {
    // The state turns to IdleOnHead when the point reaches the seat, before her body has settled.
    // In that interval there is no countdown to restart, so the new time goes into the bounds
    // below.
    if (m_CurState == State::IdleOnHead && (onDDHead || !follow)) {
        StopRoutines();
        StartRoutine(TakeOffAfter(time));
        return;
    }
    // The wait begins when she sits down.
    reFollowMinTime = reFollowMaxTime = time;
    // If she is already on the last leg, she is not sent back to the first anchor.
    if (m_CurState != State::RunToHead2 && m_CurState != State::IdleOnHead) m_CurState = State::RunToHead1;
}

void JamieFollowController::SleepOnDD(int time) {
    // Set first, because SitDown plays whatever this holds.
    onHeadAnimation = "jamie_gotosleep";
    StayOnDD(time);
}

void JamieFollowController::StopFollow() {
    follow = false;
    // Nothing steers the body once following ends, so it would keep its last velocity.
    m_rigid->velocity = Vec3(0);
}

void JamieFollowController::Step() {
    if (!follow) {
        // Following then resumes from where she is, not from where the point was left.
        PlacePoint(Position());
        return;
    }
    if (const Ref<Character> hero = SceneController::Get().curCharacter) FollowHero(*hero);
    if (m_CurState == State::Idle) Wander();
    if (debug) FetchBackIfLost();
}

void JamieFollowController::FollowHero(const Character& hero) {
    const float heroX = hero.Owner().Child("Offset")->Position().x;
    const Vec2 point = JamieTarget->Position();
    // Only the states up to StopRun answer to the hero's distance; flights to the seat, ordered
    // moves and scripted states run their course.
    if (m_CurState <= State::StopRun) ChooseState(std::abs(heroX - point.x));

    Vec2 next = Advance(point, heroX);
    if (KeepsHoverHeight(m_CurState)) {
        if (const std::optional<float> ground = GroundUnderPoint()) next.y = *ground + m_CurHeight;
    }
    // Only sideways movement counts, so she may rise or sink in the staying animation.
    if (canChangeState && !IsScripted(m_CurState)) Animate(next.x != point.x);
    if (!fixedTarget) PlacePoint(next);

    DriftAfterPoint();
    // The point arrives first; she is seated only once her body has nearly stopped. SitDown ends
    // the following, so this does not repeat.
    if (m_CurState == State::IdleOnHead && length(m_Velocity) < kThere) SitDown();
}

// The two distances keep her from wavering. With 3 and 8, she runs at 9, still runs at 5, and
// begins to stop at 3. Beyond distance_2 the chance of flying to DD is drawn again at every step,
// not once per chase.
void JamieFollowController::ChooseState(float distance) {
    if (distance > distance_2) {
        if (Chance(flyToDDHeadPercent)) {
            m_CurState = State::RunToHead1;
        } else {
            Enter(State::Run);
        }
    } else if (distance > distance_1) {
        if (m_CurState == State::Idle) Enter(State::Walk);
    } else if (m_CurState == State::Walk) {
        m_CurState = State::StopWalk;
    } else if (m_CurState == State::Run) {
        m_CurState = State::StopRun;
    }
}

// Returns where the point should go, without placing it. Idle and the stopping states have no
// direction of their own: they glide on in that of the last pursuit until the point is clear of an
// interactive trigger.
Vec2 JamieFollowController::Advance(Vec2 point, float heroX) {
    const bool inTheWay = m_TargetTrigger && m_TargetTrigger->curOverlayTrigger;
    const auto onward = [&](float pace) { return point + Vec2(m_Direction * velocity * pace * Time::Delta(), 0); };
    const auto afterHero = [&](float pace) {
        m_Direction = Sign(heroX - point.x);
        FacePoint(kTurnSlack);
        return onward(pace);
    };

    switch (m_CurState) {
        case State::Idle: FacePoint(0); return inTheWay ? onward(kWalkPace) : point;
        case State::Walk: m_IdleRandomTime.reset(); return afterHero(kWalkPace);
        case State::Run: return afterHero(kRunPace);
        case State::StopWalk:
        case State::StopRun:
            if (inTheWay) return onward(m_CurState == State::StopRun ? kRunPace : kWalkPace);
            Enter(State::Idle);
            return point;
        case State::RunToHead1:
        case State::RunToHead2:
        case State::IdleOnHead: return AdvanceToSeat(point);
        case State::Move: return AdvanceToDestination(point);
        case State::Animator: return point;
        case State::AnimatorWalk:
            m_IdleRandomTime.reset();
            Enter(State::AnimatorWalk);
            return afterHero(1);
    }
    return point;
}

// Flies to the first anchor, then to the second, which is the seat. If DD or an anchor is lacking,
// the point stays and the state does not change.
Vec2 JamieFollowController::AdvanceToSeat(Vec2 point) {
    const Ref<SkeletonAnimation> dd = SceneController::Get().GetSkeletonAnimationByID(kDD);
    if (!dd) return point;
    if (!m_DDHeadAnchor1) m_DDHeadAnchor1 = dd->Owner().Child("Offset/JamieAnchor1");
    if (!m_DDHeadAnchor2) m_DDHeadAnchor2 = dd->Owner().Child("Offset/JamieAnchor2");
    if (!m_DDHeadAnchor1 || !m_DDHeadAnchor2) return point;
    const float step = velocity * kRunPace * Time::Delta();

    if (m_CurState == State::RunToHead1) {
        const Vec2 approach = m_DDHeadAnchor1->Position();
        FacePoint(kTurnSlack);
        if (distance(point, approach) < kThere) m_CurState = State::RunToHead2;
        return Towards(point, approach, step);
    }

    const Vec2 seat = m_DDHeadAnchor2->Position();
    m_Ani->flipX = dd->flipX;
    // Height alone decides the arrival; the point then jumps the rest of the way and stays on the
    // seat while DD moves.
    if (std::abs(point.y - seat.y) < kThere) m_CurState = State::IdleOnHead;
    return m_CurState == State::IdleOnHead ? seat : Towards(point, seat, step);
}

Vec2 JamieFollowController::AdvanceToDestination(Vec2 point) {
    FacePoint(kTurnSlack);
    // Measured from her body, since the point gets there earlier. The tolerance grows with the
    // speed: a multiplier of 3 allows 0.3.
    if (distance(Vec2(Position()), Vec2(m_Target)) < m_SpeedMult * kThere) {
        m_CompleteMove = true;
        if (m_CheckFinalFlip) m_Ani->flipX = m_FinalFlip;
        if (!m_FollowWhenComplete) StopFollow();
        Enter(State::Idle);
    }
    return Towards(point, m_Target, velocity * m_SpeedMult * Time::Delta());
}

void JamieFollowController::Animate(bool moving) {
    std::string_view name = moving ? std::string_view(flyState) : "jamie_flystay";
    if (holdObject) name = moving ? "jamie_flywalk_withcoat" : "jamie_flystay_withcoat";
    SceneController::Get().PlayAnimation(kJamie, name, /*loop=*/true, /*forcePlay=*/false);
}

void JamieFollowController::DriftAfterPoint() {
    // The returned position goes unused; what matters is m_Velocity, which the call updates.
    SmoothDamp(Position(), JamieTarget->Position(), m_Velocity, smoothTime);
    // An arrival may have ended the following earlier in this step, and writing the velocity would
    // undo that stop.
    if (follow) m_rigid->velocity = m_Velocity;
    if (callbackWhenJamieStop && distance(Position(), JamieTarget->Position()) < kThere) {
        // Emptied before the call, so the callback can set a successor.
        std::exchange(callbackWhenJamieStop, nullptr)();
    }
}

void JamieFollowController::Wander() {
    if (!m_IdleRandomTime) {
        m_IdleRandomTime = DrawRestSeconds();
        m_IdleCenter = JamieTarget->Position();
        m_IdleCurTime = 0;
    }
    m_IdleCurTime += Time::Delta();
    if (m_IdleCurTime < *m_IdleRandomTime) return;

    if (Chance(static_cast<float>(idleFlyToDDHeadPercent))) {
        m_CurState = State::RunToHead1;
        m_IdleRandomTime.reset();
        return;
    }
    const auto radius = static_cast<float>(idleMoveRadius);
    // Spreads around the fixed centre, not the last spot, so that rests do not add up to a drift.
    // Radius 2 around (10, 5) gives x from 8 to 12 and y from 3 to 7.
    JamieTarget->SetPosition(m_IdleCenter + Vec3{Spread(radius), Spread(radius), 0});
    m_IdleRandomTime = DrawRestSeconds();
    m_IdleCurTime = 0;
}

void JamieFollowController::FetchBackIfLost() {
    const Ref<Character> kyo = SceneController::Get().GetCharacterByID(kKyo);
    if (kyo && kyo->Position().y > 200 && Position().y < 250) Owner().SetY(250);
    if (Position().y < -0.5f) Owner().SetY(3);
}

void JamieFollowController::SitDown() {
    SceneController& scene = SceneController::Get();
    onDDHead = true;
    // As a child of DD's Offset she is carried along while her own following is off.
    Owner().SetParent(scene.GetSkeletonAnimationByID(kDD)->Owner().Child("Offset"));
    Owner().SetLocalZ(0);
    Owner().SetLocalRotation(Vec3(0));
    scene.PlayAnimation(kJamie, onHeadAnimation);
    if (onHeadAnimation == "jamie_gotosleep") m_Ani->State().ClearTrack(1);
    StopFollow();
    StartRoutine(TakeOffAfter(Random::Int(reFollowMinTime, reFollowMaxTime)));
}

// Leaves m_CurState alone: the caller must set it, or she would head straight back to the seat.
void JamieFollowController::LeaveSeat() {
    onDDHead = false;
    Owner().SetParent(Find("Instances"));
    Owner().SetLocalScale(kFlyingScale);
    SceneController::Get().PlayAnimation(kJamie, "jamie_up");
    follow = true;
}

Routine JamieFollowController::TakeOffAfter(int seconds) {
    co_await Seconds(static_cast<float>(seconds));
    while (IsScripted(m_CurState)) co_await NextFrame();

    LeaveSeat();
    Enter(State::Idle);
    Owner().SetLocalZ(zSpace);
    Owner().SetLocalRotation(Vec3(0));
    // Uses the height that Enter has just drawn: ground at 1 and a height of 3 put the point at 4.
    // Without ground in reach, 0 stands in for it.
    if (!fixedTarget) PlacePoint({Position().x + Spread(0.5f), GroundUnderPoint().value_or(0) + m_CurHeight});
}

/// With a new hover height.
void JamieFollowController::Enter(State state) {
    m_CurState = state;
    // With a height of 3 and a heightFloat of 0.5, this lies between 2.5 and 3.5.
    m_CurHeight = height + Spread(heightFloat);
}

void JamieFollowController::PlacePoint(Vec2 point) {
    JamieTarget->SetPosition({point, JamieTarget->Position().z});
}

void JamieFollowController::FacePoint(float slack) {
    const float dx = JamieTarget->Position().x - Position().x;
    // Within the slack she keeps her present facing, which prevents flickering when the point is
    // almost level with her.
    if (std::abs(dx) > slack) m_Ani->flipX = dx < 0;
}

std::optional<float> JamieFollowController::GroundUnderPoint() const {
    const std::optional<RayHit> hit = CastRay(JamieTarget->Position(), kDown, kGroundReach, m_Ground);
    return hit ? std::optional(hit->point.y) : std::nullopt;
}

void JamieTargetTrigger::SetTarget(Ref<Object> tf, Vec3 offset, float smooth) {
    m_Target = tf;
    m_Offset = offset;
    smoothing = smooth;
}

void JamieTargetTrigger::OnTriggerEnter(Shape& other) {
    const Ref<SceneTrigger> trigger = other.Sibling<SceneTrigger>();
    if (trigger && trigger->canInteractive) curOverlayTrigger = trigger;
}

void JamieTargetTrigger::OnTriggerStay(Shape& other) {
    // Catches a trigger that became interactive after it was entered, or one still overlapped when
    // another was left.
    if (!curOverlayTrigger) OnTriggerEnter(other);
}

void JamieTargetTrigger::OnTriggerExit(Shape& other) {
    if (other.Sibling<SceneTrigger>() == curOverlayTrigger) curOverlayTrigger = nullptr;
}

void JamieTargetTrigger::LateStep() {
    // A trigger that closes sends no exit, and Jamie would try for ever to get out of it.
    if (curOverlayTrigger && !curOverlayTrigger->Owner().IsActiveInScene()) curOverlayTrigger = nullptr;
    // The share is per frame, not per second: at 0.25 a gap of 4 shrinks to 3, then to 2.25.
    if (m_Target) Owner().SetPosition(Lerp(Position(), m_Target->Position() + m_Offset, smoothing));
}
