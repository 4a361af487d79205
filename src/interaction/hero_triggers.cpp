/*
 * Sets off an action once, when the body trigger of an awaited hero enters the box. OnceTrigger
 * fixes the course of events; subclasses supply whom to await and what to do.
 */
#include "interaction/hero_triggers.h"

#include <algorithm>

#include "interaction/body.h"
#include "platform/animation/clip_player.h"
#include "platform/physics/shape.h"
#include "platform/trees/behaviour_tree.h"

void OnceTrigger::OnCreate() {
    m_Collider = Sibling<BoxShape>();
}

// If both heroes arrive in frame 120, the first changes m_WentOffIn from -1 to 120 and goes on,
// while the second finds 120 there and is turned away.
void OnceTrigger::OnTriggerEnter(Shape& other) {
    if (!Awaits(TriggerIDOf(other))) return;
    // Both heroes may arrive in the same step. The box does not tell: another of these may share it.
    if (std::exchange(m_WentOffIn, Time::FrameCount()) == Time::FrameCount()) return;
    m_Collider->SetEnabled(false);
    GoOff();
}

void OnceTrigger::Lint() {
    if (!Sibling<BoxShape>()) ReportFault("there is no BoxShape for a hero to enter");
}

bool KyoOrDDTrigger::Awaits(int bodyTrigger) const {
    return (triggerKYO && bodyTrigger == kKyoBodyTrigger) || (triggerDD && bodyTrigger == kDDBodyTrigger);
}

void TriggerAnimation::GoOff() {
    ani->Play(aniName);
}

void TriggerAnimation::Lint() {
    // The override replaces the base check, so the box has to be asked for explicitly.
    OnceTrigger::Lint();
    if (!ani || !ani->HasClip(aniName)) ReportFault("there is no clip \"{}\" to play", aniName);
}

bool TriggerBehavior::Awaits(int bodyTrigger) const {
    // An empty list awaits nobody.
    return std::ranges::count(ids, bodyTrigger) > 0;
}

void TriggerBehavior::GoOff() {
    Sibling<BehaviourTree>()->SetEnabled(true);
}

void TriggerBehavior::Lint() {
    OnceTrigger::Lint();
    if (!Sibling<BehaviourTree>()) ReportFault("there is no BehaviourTree to start");
}
