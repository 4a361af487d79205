/*
 * Runs a passer-by as a chain of loops: a loop's end counts towards the current spell, and either
 * begins another loop of that kind or draws a new spell. Meanwhile Step looks at the animation now
 * playing and moves her at the speed that goes with it. The two halves meet in `curState`, so the
 * lists of animation names decide both what she shows and whether she moves. The counts restart
 * when a spell is drawn, and `locked` holds off the draw.
 */
#include "chapters/common/wandering_listener.h"

#include <algorithm>

#include "heroes/weighted_idle.h"
#include "platform/scene/clock.h"

namespace {

constexpr int kIdleLoopsMin = 3, kIdleLoopsLimit = 6;
constexpr int kMoveLoopsMin = 5, kMoveLoopsLimit = 10;
/// The idle loops that a chat counts as, so that she soon moves on.
constexpr int kLoopsAfterTalk = 3;

std::string Pick(const std::vector<std::string>& names, const std::vector<int>& sums) {
    // No weights means that she has no animation of this kind, and the empty name tells Begin to
    // change nothing.
    return sums.empty() ? "" : DrawIdle(names, sums);
}

bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

}  // namespace

std::string WanderingListener::RandomIdleState() const {
    return Pick(idleState, idleWeight);
}

std::string WanderingListener::RandomWalkState() const {
    return Pick(walkState, walkWeight);
}

std::string WanderingListener::RandomRunState() const {
    return Pick(runState, runWeight);
}

std::string WanderingListener::RandomTalkState() const {
    return Pick(talkState, talkWeight);
}

void WanderingListener::RandomState() {
    const int drawn = Random::Int(0, m_Odds.draws);
    // With the default odds a draw of 4 idles, 14 walks and 24 runs. Equal borders can force an
    // idle whatever was drawn.
    if (drawn < m_Odds.idleBelow || (m_Odds.idlesBetweenEqualBorders && leftBorder == rightBorder)) {
        idleLoopCount = Random::Int(kIdleLoopsMin, kIdleLoopsLimit);
        m_IdleTotalCount = 0;
        Begin(Spell::Idle);
        return;
    }
    // Nothing is begun or reset, so the looping animation goes on, its count stays at its limit,
    // and the next loop end draws again.
    if (drawn >= m_Odds.walkBelow && !m_Odds.runs) return;
    const int loops = Random::Int(kMoveLoopsMin, kMoveLoopsLimit);
    if (drawn < m_Odds.walkBelow) {
        walkLoopCount = loops;
        m_WalkTotalCount = 0;
        Begin(Spell::Walk);
    } else {
        runLoopCount = loops;
        m_RunTotalCount = 0;
        Begin(Spell::Run);
    }
}

void WanderingListener::SetIdleLoopCount(int count, bool isLocked) {
    locked = isLocked;
    // With `idleLoopCount` 3 and `count` 2, the next idle loop's end makes 3 and ends the spell,
    // unless she is locked.
    m_IdleTotalCount = count;
    Begin(Spell::Idle);
}

void WanderingListener::Begin(Spell spell) {
    // Drawn afresh for each loop, so one spell can mix several animations of its kind.
    const std::string next = spell == Spell::Idle   ? RandomIdleState()
                             : spell == Spell::Walk ? RandomWalkState()
                                                    : RandomRunState();
    if (!next.empty()) ChangeToState(next, 0, true);
}

// Which count and length to use is settled by `spell`, but their values are read as the loop ends,
// so a later draw applies to rows built in the constructor.
Reaction WanderingListener::LoopOf(Spell spell) {
    return [this, spell] {
        int& done = spell == Spell::Idle ? m_IdleTotalCount : spell == Spell::Walk ? m_WalkTotalCount : m_RunTotalCount;
        const int lasts = spell == Spell::Idle ? idleLoopCount : spell == Spell::Walk ? walkLoopCount : runLoopCount;
        // For a spell of 3, the first two ends begin another loop and the third draws. The count
        // goes on rising while she is locked, so once unlocked she may change spell at the very
        // next loop end.
        if (++done < lasts || locked) {
            Begin(spell);
        } else {
            RandomState();
        }
    };
}

Reaction WanderingListener::AfterTalk() {
    return [this] {
        locked = false;
        // Measured against the length of the last idle spell: if that was 5, she idles for two
        // more loops; if 3, for one.
        m_IdleTotalCount = kLoopsAfterTalk;
        Begin(Spell::Idle);
    };
}

void WanderingListener::Step() {
    // Runs are looked up first, so a name in both lists moves at running speed. In any other
    // animation, such as an idle or a talk, she stays where she is.
    if (Has(runState, curState)) {
        Wander(runSpeed);
    } else if (Has(walkState, curState)) {
        Wander(walkSpeed);
    }
}

void WanderingListener::Wander(float speed) {
    // Turning comes first, so that this frame's move already leads back into her stretch.
    TurnAtBorders();
    Owner().Translate({Direction() * speed * Time::Delta(), 0, 0});
}

void WanderingListener::TurnAtBorders() {
    const float x = Position().x;
    // Sets the way she faces instead of reversing it, so she does not flip back and forth while
    // still outside. With borders at -5 and 5, at 5.1 she faces left until she passes -5.
    if (x < leftBorder) {
        m_Animation->flipX = false;
    } else if (x > rightBorder) {
        m_Animation->flipX = true;
    }
}

float WanderingListener::Direction() const {
    return m_Animation->flipX ? -1.0f : 1.0f;
}
