/*
 * Switches a platform's colliders each frame by what the subclass's `IsAbove` answers. No answer
 * leaves them as they are, and so does a "no" while `stayOnColliders` is set. For a hero the
 * answer joins his vertical speed, where zero counts as not rising, with the `IsOver` test of the
 * particular platform.
 */
#include "heroes/one_way_platform.h"

#include "core/scene_controller.h"
#include "heroes/character.h"
#include "platform/scene/log.h"

void OneWayPlatform::SetColliders(bool enable, bool isStay) {
    stayOnColliders = isStay;
    for (const Ref<BoxShape>& box : colliders) box->SetEnabled(enable);
}

void OneWayPlatform::Step() {
    if (criticalPos) criticalPointY = criticalPos->Position().y;
    const std::optional<bool> above = IsAbove();
    if (!above || (!*above && stayOnColliders)) return;
    SetColliders(*above, stayOnColliders);
}

std::optional<bool> HeroPlatform::IsAbove() {
    // Looked up again each frame until the hero is found, then kept.
    if (!cha) cha = SceneController::Get().GetCharacterByID(isKyo ? kKyo : kDD);
    if (!cha) return std::nullopt;
    return cha->velocity.y <= 0 && IsOver(cha->Position());
}

bool AdjustJumpPos::IsOver(Vec3 position) const {
    const bool aside = criticalLeft && criticalRight &&
                       (position.x < criticalLeft->Position().x || position.x > criticalRight->Position().x);
    return position.y > criticalPointY && !aside;
}

std::optional<bool> AdjustJumpPosByObj::IsAbove() {
    if (tf) return tf->Position().y > criticalPointY;
    Log::Info(">>> need skeletonId");
    return std::nullopt;
}
