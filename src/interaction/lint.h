#pragma once
/// Checks for `Lint()` overrides: each reports an id or name that nothing in the scene answers to. They look at
/// inactive objects too, and keep quiet about an id that a template might bring in later.

#include <string_view>

#include "platform/scene/ref.h"

class SkeletonAnimation;

/// Gives the skeleton, if it is in the scene now.
Ref<SkeletonAnimation> LintSkeleton(int objectID);
void LintAnimation(int objectID, std::string_view animationName);
/// For what cannot work unless the skeleton has a listener.
void LintListener(int objectID);
void LintTrigger(int triggerID);
void LintField(int fieldID);
void LintText(int textID);
/// An object's name or path, as `Find` takes it.
void LintPath(std::string_view path);
