/*
 * Runs Zacker on two tracks that meet in his current animation. Completed animations count the
 * loops of an idle or walk phase, and when the count is reached RandomState draws the next phase,
 * unless lockState holds him in this one. Each frame, Step first sets the heroes' talking points
 * in front of him, then moves him: wandering while calm, or towards his target once angry.
 */
#include "chapters/ch07_08/upper/zacker.h"

#include <algorithm>
#include <cmath>

#include "chapters/ch07_08/city/hologram.h"
#include "heroes/weighted_idle.h"
#include "platform/scene/clock.h"

namespace {

/// Where each hero stops to talk with him, in front of him.
constexpr float kKyoGap = 2.2f;
constexpr float kDDGap = 4;
constexpr float kArrived = 0.1f;
/// He stops to idle after a chat for what is left of a short phase.
constexpr int kAfterTalk = 3;
/// So that an idle phase ends at its next loop.
constexpr int kPhaseOver = 100;

}  // namespace

ZackerAnimationStateListener::ZackerAnimationStateListener() {
    OnAnimationStart({
        {"angry", [this] { Sibling<HologramControl>()->StartHologram(); }},
    });
    OnAnimationComplete({
        {{"angry", "talk_angry"}, ThenLoop("stay_angry")},
        {{"surprised", "depressed"}, [this] { Idle(); }},
        {"surprised2", ThenLoop("stay2"), [this] { m_Animation->flipX = true; }},
        {{"stay", "stay_eyeblink", "stay_dustoff"},
         [this] {
             // The count rises even while he is locked, so a phase that is overdue ends at the
             // first idle completed after unlocking. With idleLoopCount at 3, the first two
             // completions idle again and the third draws a new phase.
             if (++m_IdleTotalCount >= idleLoopCount && !lockState) return RandomState();
             Idle();
         }},
        {{"walk", "walk_eyeblink"},
         [this] {
             if (++m_WalkTotalCount < walkLoopCount || lockState) return Walk();
             RandomState();
         }},
        {{"talk02", "talk03", "talk_yes", "talk_no"},
         [this] {
             Idle();
             // Starts the count at 3 rather than 0: with idleLoopCount at 5 he idles twice more
             // before the next draw, and with 3 only once.
             m_IdleTotalCount = kAfterTalk;
         }},
        {"cry", ThenLoop("cry2")},
        {"cry2", ThenLoop("cry")},
    });
}

void ZackerAnimationStateListener::OnStart() {
    ReactingListener::OnStart();
    kyoInteractPoint = Find("Scene/Puzzles/Puzzle-3/Points/KYOInteractZackerPoint");
    ddInteractPoint = Find("Scene/Puzzles/Puzzle-3/Points/DDInteractZackerPoint");
}

void ZackerAnimationStateListener::Lint() {
    ReactingListener::Lint();
    // Weights that do not add up as they go leave him only ever doing the first of his idles or walks.
    for (const std::vector<int>* sums : {&idleWeight, &walkWeight}) {
        // Equal neighbours pass: {3, 3, 8} is accepted, while {5, 2} is reported.
        if (!std::ranges::is_sorted(*sums)) ReportFault("Zacker's weights are running sums, and must go up");
    }
}

void ZackerAnimationStateListener::Idle() {
    ChangeToState(DrawIdle(idleState, idleWeight), 0, true);
}

void ZackerAnimationStateListener::Walk() {
    ChangeToState(DrawIdle(walkState, walkWeight), 0, true);
}

void ZackerAnimationStateListener::ChangeIdle() {
    if (isAngry) return;
    Idle();
    // The next completed idle makes the count 101, beyond the lengths RandomState draws, so the
    // phase ends there unless he is locked.
    m_IdleTotalCount = kPhaseOver;
}

void ZackerAnimationStateListener::ChangeAngry() {
    isAngry = lockState = true;
    ChangeToState("stay_angry", 0, true);
}

// Sets how many idles count as already done, not the length of the phase: with idleLoopCount at 5,
// a count of 3 leaves two.
void ZackerAnimationStateListener::SetIdleLoopCount(int count) {
    Idle();
    m_IdleTotalCount = count;
}

// Starts a fresh phase with a new length and its counter back at zero. It does not look at
// lockState; the completion handlers check that before calling.
void ZackerAnimationStateListener::RandomState() {
    if (Random::Int(0, 20) < 10) {
        idleLoopCount = Random::Int(3, 6);
        m_IdleTotalCount = 0;
        Idle();
    } else {
        walkLoopCount = Random::Int(4, 7);
        m_WalkTotalCount = 0;
        Walk();
    }
}

void ZackerAnimationStateListener::Step() {
    KeepTheHeroesInFront();
    isAngry ? WalkWhereSent() : Wander();
}

// Both points move with him and swap sides when he turns. At x = 10 and facing right, D.D.'s point
// is at 14 and Kyo's at 12.2; both keep the height of Kyo's point.
void ZackerAnimationStateListener::KeepTheHeroesInFront() {
    if (!kyoInteractPoint || !ddInteractPoint) return;
    const float ahead = m_Animation->flipX ? 1 : -1;
    const float height = kyoInteractPoint->Position().y;
    ddInteractPoint->SetPosition({Position().x + ahead * kDDGap, height, Position().z});
    kyoInteractPoint->SetPosition({Position().x + ahead * kKyoGap, height, -0.1f});
}

void ZackerAnimationStateListener::WalkWhereSent() {
    if (!CheckMoving() || !targetPos) return;
    const float dx = targetPos->Position().x - Position().x;
    m_Animation->flipX = dx > 0;
    if (std::abs(dx) < kArrived) return StopMove();
    Owner().Translate({(dx > 0 ? 1 : -1) * walkSpeed * Time::Delta(), 0, 0});
    ChangeToState("walk", 0, true);
}

// Outside the walk animations he stands still. Past a border he is turned round, not clamped, so
// he may step slightly over it before walking back.
void ZackerAnimationStateListener::Wander() {
    if (curState != "walk" && curState != "walk_eyeblink") return;
    if (Position().x < leftBorder) m_Animation->flipX = true;
    if (Position().x > rightBorder) m_Animation->flipX = false;
    Owner().Translate({(m_Animation->flipX ? 1 : -1) * walkSpeed * Time::Delta(), 0, 0});
}
