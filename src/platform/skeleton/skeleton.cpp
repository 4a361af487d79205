/*
 * Plays, poses and draws one figure from a shared rig. The first use binds the rig to the
 * animation state and builds the `Body`, which holds what belongs to this figure alone: two cached
 * poses, driven angles and attachment overrides. Stepping only advances the animation state; bones
 * are worked out when something reads or draws them. Game logic reads the exact pose, while
 * drawing uses the cross-faded one.
 */
#include "platform/skeleton/skeleton.h"

#include <glm/mat4x4.hpp>

#include "platform/render/art.h"
#include "platform/render/draw_list.h"
#include "platform/skeleton/skeleton_pose.h"

/// One skeleton's own share of its rig.
struct Skeleton::Body {
    const Rig& rig;
    // Two poses are kept because each caches its result by revision. Sharing one would hand a
    // cross-faded pose to a caller that asked for the exact one, or the reverse.
    SkeletonPose exact;
    SkeletonPose drawn;
    std::vector<SkeletonPose::DrivenAngle> driven;
    /// What `SetAttachment` has put into slots; null for nothing.
    std::map<int, const Rig::Attachment*> attached;

    const SkeletonPose& Posed(const AnimationState& state, bool asDrawn) {
        SkeletonPose& pose = asDrawn ? drawn : exact;
        pose.Refresh(state, driven, asDrawn);
        return pose;
    }

    const Rig::Attachment* ShownIn(int slot, const SkeletonPose& pose) const {
        // An entry holding null hides the slot, whereas no entry leaves the choice to the
        // animations.
        if (const auto found = attached.find(slot); found != attached.end()) return found->second;
        return pose.Shown(slot) < 0 ? nullptr : &rig.slots[slot].attachments[pose.Shown(slot)];
    }

    int BoneIndex(std::string_view name) const {
        const int bone = rig.FindBone(name);
        if (bone < 0) ThrowFault("Bone not found: {}", name);
        return bone;
    }

    int SlotIndex(std::string_view name) const {
        const int slot = rig.FindSlot(name);
        if (slot < 0) ThrowFault("rig \"{}\" has no slot \"{}\"", rig.name, name);
        return slot;
    }

    const Rig::Attachment& AttachmentFor(int slot, std::string_view name) const {
        // The slot's own attachments come first, then those of all slots in drawing order, so the
        // first match wins when several share a name.
        if (const int own = rig.slots[slot].FindAttachment(name); own >= 0) return rig.slots[slot].attachments[own];
        for (const Rig::Slot& other : rig.slots) {
            if (const int found = other.FindAttachment(name); found >= 0) return other.attachments[found];
        }
        ThrowFault("rig \"{}\" has no attachment \"{}\"", rig.name, name);
    }
};

Skeleton::Skeleton() = default;
// Defined here, where `Body` is complete, because destroying the `unique_ptr` needs its full type.
Skeleton::~Skeleton() = default;

Skeleton::Body& Skeleton::Built() const {
    if (!m_Body) {
        // The state needs its rig before any pose is refreshed. Once the body exists, a change to
        // the `rig` setting has no effect.
        m_State.m_Rig = &Rig::Named(rig);
        m_Body = std::make_unique<Body>(*m_State.m_Rig);
    }
    return *m_Body;
}

AnimationState& Skeleton::State() {
    Built();
    return m_State;
}

bool Skeleton::IsValid() const {
    return Built().rig.isValid;
}

bool Skeleton::HasAnimation(std::string_view name) const {
    return bool(Built().rig.AuthoredAnimations()[name]);
}

void Skeleton::OnCreate() {
    // Leaves track 0 alone if something was played on it before creation. Going through `State()`
    // also binds the rig before the animation is set.
    if (State().IsEmpty(0) && !animation.empty()) m_State.SetAnimation(0, animation, loop);
}

void Skeleton::Step() {
    m_State.Update(Time::Delta() * timeScale);
}

void Skeleton::SetToRestPose() {
    Built().attached.clear();
    m_State.ForgetFinishedPoses();
}

bool Skeleton::HasBone(std::string_view name) const {
    return Built().rig.FindBone(name) >= 0;
}

BonePose Skeleton::ReadBone(std::string_view name, bool asDrawn) const {
    Body& body = Built();
    const SkeletonPose::Bone& bone = body.Posed(m_State, asDrawn).bones[body.BoneIndex(name)];
    // Only the position is mirrored; the angle stays unflipped, and callers such as `BoneMirror`
    // correct its sign.
    return {bone.world[2] * Mirror(), bone.worldAngle, bone.local.at, bone.local.angle};
}

BonePose Skeleton::Bone(std::string_view name) const {
    return ReadBone(name, false);
}

BonePose Skeleton::DrawnBone(std::string_view name) const {
    return ReadBone(name, true);
}

Vec3 Skeleton::BoneInWorld(std::string_view name) const {
    return Owner().LocalToWorld(Vec3(Bone(name).position, 0));
}

void Skeleton::DriveBone(std::string_view name, std::optional<float> localAngle) {
    Body& body = Built();
    const int bone = body.BoneIndex(name);
    // Removing the old entry first keeps at most one angle for a bone, and with no new angle it
    // hands the bone back to the animations.
    std::erase_if(body.driven, [bone](const auto& driven) { return driven.bone == bone; });
    if (localAngle) body.driven.push_back({bone, *localAngle});
    // Poses are recomputed only when the revision changes, so without this the new angle would not
    // show until something else raised it.
    ++m_State.m_Revision;
}

std::vector<std::string> Skeleton::SlotNames() const {
    std::vector<std::string> names;
    for (const Rig::Slot& slot : Built().rig.slots) names.push_back(slot.name);
    return names;
}

std::string_view Skeleton::Attachment(std::string_view slot) const {
    Body& body = Built();
    // The exact pose serves here, because a cross-fade never changes which attachment a slot
    // shows.
    const Rig::Attachment* shown = body.ShownIn(body.SlotIndex(slot), body.Posed(m_State, false));
    return shown ? shown->name : std::string_view();
}

void Skeleton::SetAttachment(std::string_view slotName, std::string_view attachment) {
    Body& body = Built();
    const int index = body.SlotIndex(slotName);
    const Rig::Slot& slot = body.rig.slots[index];
    // Asking for the rest attachment removes the override and does not pin it, so an animation may
    // at once show another.
    if (slot.shown >= 0 && slot.attachments[slot.shown].name == attachment) {
        body.attached.erase(index);
    } else {
        body.attached[index] = attachment.empty() ? nullptr : &body.AttachmentFor(index, attachment);
    }
}

void Skeleton::Draw(DrawList& list) {
    Body& body = Built();
    const SkeletonPose& pose = body.Posed(m_State, true);
    const Pose& object = Owner().WorldPose();
    const Vec2 mirror = Mirror();
    // Turns a direction or offset into world terms without the object's position: flip first, then
    // scale, then rotation.
    const auto turned = [&](Vec2 v) { return Vec3(object.rotation * (object.scale * glm::dvec3(v * mirror, 0))); };
    // The eye looks along +z, so nearer is towards −z.
    const Vec3 nearer(object.rotation * (object.scale * glm::dvec3(0, 0, -zSpacing)));

    for (int i = 0; i < std::ssize(body.rig.slots); ++i) {
        const Rig::Attachment* attachment = body.ShownIn(i, pose);
        const Art* art = attachment ? Art::Find(attachment->art.Text()) : nullptr;
        if (!art) continue;
        const Rig::Slot& slot = body.rig.slots[i];
        const Affine place = Within(pose.bones[slot.bone].world, slot.placement);
        // The step counts slots, not pieces drawn, so hiding one does not shift the others: at a
        // `zSpacing` of 0.1, slot 3 is always 0.3 nearer than slot 0, before the object's scale.
        const Vec3 origin = Position() + turned(place[2]) + nearer * float(i);
        if (zSpacing != 0) list.SetDepth(origin.z);
        // The columns are the slot's x axis, its y axis, an unchanged z axis and its origin.
        list.SetTransform({glm::vec4(turned(place[0]), 0), glm::vec4(turned(place[1]), 0), glm::vec4(0, 0, 1, 0),
                           glm::vec4(origin, 1)});
        list.AddArt(*art, art->WorldBounds(), slot.color * pose.Tint(i));
    }
}

void Skeleton::Lint() {
    const Rig& data = Built().rig;
    if (!animation.empty() && !HasAnimation(animation))
        ReportFault("rig \"{}\" has no animation \"{}\"", rig, animation);
    // Animations are otherwise read on first use, so asking for each one here brings out faults in
    // those not yet played.
    for (const auto& authored : data.AuthoredAnimations().Entries()) data.FindAnimation(authored.key.Text());
    for (const Rig::Slot& slot : data.slots) {
        for (const Rig::Attachment& attachment : slot.attachments) Art::Find(attachment.art.Text());
    }
}
