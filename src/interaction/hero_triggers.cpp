#include "interaction/hero_triggers.h"

#include <algorithm>

#include "interaction/body.h"
#include "platform/animation/clip_player.h"
#include "platform/physics/shape.h"
#include "platform/trees/behaviour_tree.h"

void TriggerAnimation::OnTriggerEnter(Shape& other) {
    const int id = TriggerIDOf(other);
    if (id != kKyoBodyTrigger && id != kDDBodyTrigger) return;
    ani->Play(aniName);
    Sibling<BoxShape>()->SetEnabled(false);
}

void TriggerAnimation::Lint() {
    if (!ani || !ani->HasClip(aniName)) ReportFault("there is no clip \"{}\" to play", aniName);
}

void TriggerBehavior::OnTriggerEnter(Shape& other) {
    if (std::ranges::count(ids, TriggerIDOf(other)) == 0) return;
    Sibling<BoxShape>()->SetEnabled(false);
    Sibling<BehaviourTree>()->SetEnabled(true);
}

void TriggerBehavior::Lint() {
    if (!Sibling<BehaviourTree>()) ReportFault("there is no BehaviourTree to start");
}
