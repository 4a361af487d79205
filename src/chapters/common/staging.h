#pragma once
/// What the chapters' condition nodes keep doing to the stage.

#include <string_view>

#include "core/scene_controller.h"
#include "interaction/skeleton_animation.h"
#include "platform/trees/node.h"

/// The listener or controller on the skeleton with that object id.
template <class T>
T& Actor(int objectID) {
    return *SceneController::Get().GetSkeletonAnimationByID(objectID)->Sibling<T>();
}

/// The object of the skeleton with that object id: a hero, Jamie, or someone in the cast.
inline Object& ActorObject(int objectID) {
    return SceneController::Get().GetSkeletonAnimationByID(objectID)->Owner();
}

/// Takes the step if the test holds, and gives the test's result.
template <class Step>
Status When(bool holds, Step step) {
    if (holds) step();
    return Check(holds);
}

template <class Step>
Status Do(Step step) {
    return When(true, step);
}

/// Starts or stops a room's look point from following the hero.
void SetLookPoint(std::string_view path, bool enable);

/// Neither hero walks after the other any more; each stays where the story leaves him.
void StopFollowingEachOther();

/// Brings up the switch button and the menu, as the part of the story that a checkpoint skips would have.
void ShowHud();
