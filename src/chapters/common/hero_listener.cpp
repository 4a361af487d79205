/*
 * Builds the reactions that the heroes' tables are put together from. Each one is a lambda that
 * does nothing until its row fires, and only then reads m_Cha. So a table may be filled in a
 * constructor, before OnCreate has fetched the hero, but no row may fire before that.
 */
#include "chapters/common/hero_listener.h"

#include "chapters/common/hero.h"
#include "platform/physics/raycast.h"

void HeroListener::OnCreate() {
    m_Cha = Sibling<Hero>();
}

Reaction HeroListener::TakeControl() {
    return [this] { m_Cha->canControl = changeComplete = true; };
}

Reaction HeroListener::ResumeChoosing() {
    return [this] { m_Cha->dontChangeState = false; };
}

Reaction HeroListener::KickUpDust() {
    return [this] {
        if (m_Cha->jumpEffect) m_Cha->jumpEffect.InstantiateAt(Position());
    };
}

Reaction HeroListener::FinishJump() {
    return [this] {
        m_Cha->SetPrepareJump(false);
        m_Cha->canMoveWhenPrepareJump = true;
    };
}

Reaction HeroListener::ThenFirstIdle() {
    return [this] { ChangeToState(At(m_Cha->idleState, 0), Track()); };
}

Reaction HeroListener::ThenRandomIdle() {
    return [this] { ChangeToState(m_Cha->RandomIdleState(), Track()); };
}

Reaction HeroListener::NextIdle() {
    return [this] { ForceChangeToState(m_Cha->NextIdleState(), Track()); };
}

// Only the named layer counts: over other ground, or with nothing within half a unit below, the
// answer is false.
bool HeroListener::IsOver(std::string_view layer) const {
    constexpr float kReach = 0.5f;
    return CastRay(Position(), kDown, kReach, LayerMask{layer}).has_value();
}
