#pragma once
/// Where a skeleton's bones are and what its slots show. It is worked out only when somebody looks.

#include <glm/mat3x2.hpp>
#include <optional>
#include <span>
#include <vector>

#include "platform/skeleton/animation_state.h"
#include "platform/skeleton/rig.h"

/// An affine map of the plane: where it takes the x axis, the y axis and the origin.
using Affine = glm::mat3x2;

/// `placement`, made within the space that `outer` maps.
Affine Within(const Affine& outer, const Placement& placement);

class SkeletonPose {
public:
    /// In the skeleton's space, before it is flipped.
    struct Bone {
        Placement local;
        Affine world;
        float worldAngle = 0;
    };

    /// An angle that a constraint has given a bone in place of its animated one.
    struct DrivenAngle {
        int bone = 0;
        float angle = 0;
    };

    void Refresh(const AnimationState& state, std::span<const DrivenAngle> driven, bool crossFade);

    std::vector<Bone> bones;
    /// The index of the attachment that the animations show in a slot, or −1.
    int Shown(int slot) const { return int(SlotFields(slot)[kSlotShown]); }
    Color Tint(int slot) const;

private:
    const float* SlotFields(int slot) const { return &m_Fields[(bones.size() + slot) * kFieldCount]; }
    void Reset(const Rig& rig);
    void ApplyTrack(const AnimationState::Track& track, bool crossFade);
    void FadeTowardsOutgoing(float amount);
    void PlaceBones(const Rig& rig, std::span<const DrivenAngle> driven);

    std::uint64_t m_Revision = 0;
    std::vector<float> m_Fields;
    std::vector<float> m_Outgoing;
};
