#pragma once

#include <string>
#include <vector>

#include "chapters/common/reacting_listener.h"

/// A passer-by who wanders the street by herself. She idles, walks or runs in spells of a few loops each, picks each
/// loop's animation by weight, and turns back at the borders of her stretch. A chapter lists which loop ends count
/// for which spell, and what the spells' odds are.
class WanderingListener : public ReactingListener {
public:
    /// The animations of each kind, with the running sums of their weights.
    std::vector<std::string> idleState, walkState, runState, talkState;
    std::vector<int> idleWeight, walkWeight, runWeight, talkWeight;
    float walkSpeed = 0;
    float runSpeed = 0;
    /// Her stretch of street, in world x.
    float leftBorder = 0;
    float rightBorder = 0;
    /// How many loops the spell under way lasts.
    int idleLoopCount = 3;
    int walkLoopCount = 0;
    int runLoopCount = 0;
    /// While set, no spell ends: she goes on with whatever she is doing.
    bool locked = false;
    SETTINGS(ReactingListener, idleState, walkState, runState, talkState, idleWeight, walkWeight, runWeight, talkWeight,
             walkSpeed, runSpeed, leftBorder, rightBorder, idleLoopCount, walkLoopCount, runLoopCount, locked)

    std::string RandomIdleState() const;
    std::string RandomWalkState() const;
    std::string RandomRunState() const;
    std::string RandomTalkState() const;

    /// Starts a spell of the chapter's odds.
    void RandomState();
    /// She idles, as though she had done `count` idle loops already; with `isLocked`, until she is unlocked.
    void SetIdleLoopCount(int count, bool isLocked = false);
    METHODS(ReactingListener, RandomState, SetIdleLoopCount)

protected:
    enum class Spell { Idle, Walk, Run };

    /// A spell is drawn from `draws` chances: an idle below `idleBelow`, a walk below `walkBelow`, and a run above.
    /// One who never runs (`runs` false) goes on with the spell she is in instead.
    struct Odds {
        int draws = 30;
        int idleBelow = 10;
        int walkBelow = 20;
        bool runs = true;
        /// One whose borders are the same point was placed to stand still, and only ever idles.
        bool idlesBetweenEqualBorders = false;
    };
    Odds m_Odds;

    void Step() override;
    /// One frame of walking or running at `speed`, the way she faces; she turns first if she is past a border.
    virtual void Wander(float speed);
    /// Faces back into her stretch when she is beyond either end of it.
    void TurnAtBorders();
    /// +1 when she faces right, −1 when left.
    float Direction() const;

    /// A loop of the spell is over: another like it, or the next spell.
    Reaction LoopOf(Spell spell);
    /// A chat is over: she is unlocked, and idles for what is left of a short spell.
    Reaction AfterTalk();

private:
    void Begin(Spell spell);

    int m_IdleTotalCount = 0;
    int m_WalkTotalCount = 0;
    int m_RunTotalCount = 0;
};
