/*
 * Works out bone placements and slot looks from the tracks of an animation state. A refresh resets
 * a flat array of fields, five for each bone and then five for each slot, and lets the tracks
 * write over it in order. Bones are then placed from parent to child. The result is kept until the
 * state's revision changes.
 */
#include "platform/skeleton/skeleton_pose.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

/// An animation that has carried a bone further than this is followed by the logic moving the object to meet it, so
/// fading back would show the move twice.
constexpr float kFarthestFade = 0.75f;

}  // namespace

// The placement scales first, then turns, then moves. Within a map that doubles everything, a
// placement at (3, 0) turned by 90° has its origin at (6, 0) and its x axis at (0, 2).
Affine Within(const Affine& outer, const Placement& placement) {
    const float radians = placement.angle * kRadiansPerDegree;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    return {(outer[0] * cos + outer[1] * sin) * placement.scale.x,
            (outer[1] * cos - outer[0] * sin) * placement.scale.y, outer * Vec3(placement.at, 1)};
}

void SkeletonPose::Refresh(const AnimationState& state, std::span<const DrivenAngle> driven, bool crossFade) {
    // Only the revision is compared, so whoever changes `driven` must raise it, and one pose
    // object must always be given the same `crossFade`.
    if (m_Revision == state.m_Revision) return;
    m_Revision = state.m_Revision;
    Reset(*state.m_Rig);

    // Poses left by finished animations lie underneath, the latest on top; then come the tracks that are playing.
    std::array<const AnimationState::Track*, AnimationState::kTrackCount> order;
    std::ranges::transform(state.m_Tracks, order.begin(), [](const auto& track) { return &track; });
    // With track 0 finished at 8, track 2 finished at 5 and track 1 still playing, the order is 2,
    // 0, 1.
    std::ranges::sort(order, {}, [](const AnimationState::Track* track) {
        const bool finished = track->IsOver() && track->shown.animation;
        return std::pair(finished ? track->changedAt : UINT64_MAX, track);
    });
    for (const AnimationState::Track* track : order) ApplyTrack(*track, crossFade);

    PlaceBones(*state.m_Rig, driven);
}

void SkeletonPose::Reset(const Rig& rig) {
    // Every pose of every skeleton starts here, so this is written for speed.
    bones.resize(rig.bones.size());
    m_Fields.resize((rig.bones.size() + rig.slots.size()) * kFieldCount);
    float* fields = m_Fields.data();
    for (std::size_t i = 0; i < bones.size(); ++i, fields += kFieldCount) {
        // Neutral values: `PlaceBones` adds the offset and angle to the rest pose and multiplies
        // its scale.
        std::ranges::copy(std::array<float, kFieldCount>{0, 0, 0, 1, 1}, fields);
    }
    for (const Rig::Slot& slot : rig.slots) {
        std::ranges::copy(std::array<float, kFieldCount>{float(slot.shown), 1, 1, 1, 1}, fields);
        fields += kFieldCount;
    }
}

void SkeletonPose::ApplyTrack(const AnimationState::Track& track, bool crossFade) {
    const auto apply = [](const AnimationState::Frame& frame, std::span<float> fields) {
        if (frame.animation) frame.animation->Apply(frame.time, fields);
    };
    const bool fading = crossFade && track.fade > 0;
    if (fading) {
        // The copy includes what earlier tracks have written, so the fade runs between two whole
        // poses.
        m_Outgoing = m_Fields;
        apply(track.fadingFrom, m_Outgoing);
    }
    apply(track.shown, m_Fields);
    // `fade` is the share of the old animation that remains: 1 is all old, and 0.25 is eased to
    // about 0.16.
    if (fading) FadeTowardsOutgoing(glm::smoothstep(0.0f, 1.0f, track.fade));
}

void SkeletonPose::FadeTowardsOutgoing(float amount) {
    for (std::size_t first = 0; first < m_Fields.size(); first += kFieldCount) {
        float* now = &m_Fields[first];
        float* old = &m_Outgoing[first];
        if (first >= bones.size() * kFieldCount) {
            // An attachment index cannot be blended, since halfway between 2 and 4 would show an
            // unrelated 3. The new one shows at once.
            old[kSlotShown] = now[kSlotShown];
        } else {
            // Takes the shorter way round: from 350° to 10°, the old angle becomes −10°, so
            // halfway is 0° and not 180°.
            old[kBoneAngle] = now[kBoneAngle] + SignedDegrees(old[kBoneAngle] - now[kBoneAngle]);
            if (std::hypot(old[kBoneX] - now[kBoneX], old[kBoneY] - now[kBoneY]) > kFarthestFade) continue;
        }
        for (int field = 0; field < kFieldCount; ++field) now[field] += (old[field] - now[field]) * amount;
    }
}

void SkeletonPose::PlaceBones(const Rig& rig, std::span<const DrivenAngle> driven) {
    const Bone top{.world = Affine(rig.scale)};
    // Parents have lower indices, so a parent's world map is ready before its children need it.
    for (int i = 0; i < std::ssize(bones); ++i) {
        const Placement& rest = rig.bones[i].rest;
        const float* fields = &m_Fields[i * kFieldCount];
        const auto constraint = std::ranges::find(driven, i, &DrivenAngle::bone);
        const Placement local{rest.at + Vec2(fields[kBoneX], fields[kBoneY]),
                              constraint == driven.end() ? rest.angle + fields[kBoneAngle] : constraint->angle,
                              rest.scale * Vec2(fields[kBoneScaleX], fields[kBoneScaleY])};
        const Bone& parent = rig.bones[i].parent < 0 ? top : bones[rig.bones[i].parent];
        bones[i] = {local, Within(parent.world, local), parent.worldAngle + local.angle};
    }
}

Color SkeletonPose::Tint(int slot) const {
    const float* fields = SlotFields(slot);
    return {fields[kSlotRed], fields[kSlotGreen], fields[kSlotBlue], fields[kSlotAlpha]};
}
