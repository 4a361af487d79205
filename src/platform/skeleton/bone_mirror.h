#pragma once
/// Scene objects that stand for bones, and constraints that turn a bone from code.

#include <optional>
#include <string>

#include "platform/scene/component.h"
#include "platform/skeleton/animation_state.h"

class Skeleton;

/// Keeps its object where a bone of the nearest skeleton above it is, so that other objects can hang under the bone.
class BoneMirror : public Component, public AnimationObserver {
public:
    /// The object's own name, if empty.
    std::string boneName;
    SETTINGS(Component, boneName)

    const std::string& BoneName() const { return boneName.empty() ? Owner().Name() : boneName; }
    Ref<Skeleton> Source() const;
    /// Where the bone is in the skeleton's space, as if the skeleton were not flipped.
    Vec2 UnflippedPosition() const;

    void OnCreate() override;
    void Lint() override;
    /// Whoever hears that an animation is complete finds the object in the final pose too.
    void HandleComplete(AnimationState&, int, int) override { MoveToBone(); }

private:
    void Step() override { MoveToBone(); }
    Phase StepPhase() const override { return Phase::BoneFollowers; }
    void MoveToBone();

    mutable Ref<Skeleton> m_Source;
};

/// Turns the bone that the `BoneMirror` beside it stands for, once a frame while it is enabled.
class BoneConstraint : public Component {
public:
    /// Gives the bone back to the animations. Subclasses call this too.
    void OnDisable() override;

protected:
    /// The bone's next local angle, given the one it has now.
    virtual float Constrain(float angle) = 0;

private:
    void LateStep() override;

    std::optional<float> m_Angle;
};
