#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/drawable.h"
#include "platform/skeleton/animation_state.h"

/// A bone as it stands at this moment.
struct BonePose {
    /// In the space of the skeleton's object, flips included.
    Vec2 position{0};
    /// In the same space, but as if the skeleton were not flipped.
    float angle = 0;
    /// Relative to its parent bone.
    Vec2 localPosition{0};
    float localAngle = 0;
};

/// An animated figure: art on the bones of a rig. It can be played and read before its object is first active.
class Skeleton : public Drawable {
public:
    Skeleton();
    ~Skeleton() override;

    std::string rig;
    /// What track 0 plays from the moment it is created.
    std::string animation;
    bool loop = false;
    /// Rigs face right, so flipped means facing left.
    bool flipX = false;
    bool flipY = false;
    /// Multiplies the animation state's own time scale.
    float timeScale = 1;
    /// How much nearer the eye each slot is drawn than the one before it. At 0 the whole figure sorts as one; with a
    /// step, something held at a depth between its slots shows in front of some of them and behind the rest.
    float zSpacing = 0;
    SETTINGS(Drawable, rig, animation, loop, flipX, flipY, timeScale, zSpacing)

    /// What the flips multiply x and y by.
    Vec2 Mirror() const { return {flipX ? -1 : 1, flipY ? -1 : 1}; }

    /// Its tracks, and their notifications.
    AnimationState& State();
    /// False when the rig is unknown or malformed.
    bool IsValid() const;
    bool HasAnimation(std::string_view name) const;
    /// Forgets the poses that finished animations have left, and whatever `SetAttachment` has done.
    void SetToRestPose();

    bool HasBone(std::string_view name) const;
    /// Exactly as the animations have it, without any cross-fade. An unknown bone is a content fault.
    BonePose Bone(std::string_view name) const;
    /// The bone's point in the world.
    Vec3 BoneInWorld(std::string_view name) const;
    /// The bone as it is drawn, for whatever must be seen to stay on it.
    BonePose DrawnBone(std::string_view name) const;
    /// Overrides a bone's local angle until it is called again with nothing.
    void DriveBone(std::string_view name, std::optional<float> localAngle);

    std::vector<std::string> SlotNames() const;
    /// The name of the attachment that a slot shows, or "".
    std::string_view Attachment(std::string_view slot) const;
    /// Shows one of the slot's attachments, or another slot's of that name, or nothing for "". Animations no longer
    /// change what the slot shows, unless it is given back the attachment it has at rest.
    void SetAttachment(std::string_view slot, std::string_view attachment);

    /// Subclasses call this first.
    void OnCreate() override;
    void Lint() override;
    void Draw(DrawList& list) override;

private:
    struct Body;

    void Step() override;
    Phase StepPhase() const override { return Phase::Skeletons; }

    /// The rig is looked up on first use, since settings are read after construction.
    Body& Built() const;
    BonePose ReadBone(std::string_view name, bool asDrawn) const;

    mutable AnimationState m_State;
    mutable std::unique_ptr<Body> m_Body;
};
