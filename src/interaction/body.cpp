/*
 * Works out which robot, if any, a touched shape stands for, going by the object's name, the
 * skeleton above it and the scene trigger beside it.
 */
#include "interaction/body.h"

#include "core/ids.h"
#include "heroes/character.h"
#include "interaction/scene_trigger.h"
#include "interaction/skeleton_animation.h"
#include "platform/physics/shape.h"

Body BodyOf(const Shape& shape) {
    if (shape.Owner().Name() != "Collider") return {};
    const Ref<SkeletonAnimation> skeleton = shape.Owner().GetInParents<SkeletonAnimation>();
    if (!skeleton) return {};
    return {skeleton, skeleton->Sibling<Character>(), skeleton->globalID};
}

int TriggerIDOf(const Shape& shape) {
    const Ref<SceneTrigger> trigger = shape.Sibling<SceneTrigger>();
    return trigger ? trigger->triggerID : 0;
}

bool IsKyoOrDDBody(const Shape& shape) {
    const int trigger = TriggerIDOf(shape);
    // Goes by the trigger id alone, so unlike BodyOf it asks for neither the name nor a skeleton.
    return trigger == kKyoBodyTrigger || trigger == kDDBodyTrigger;
}
