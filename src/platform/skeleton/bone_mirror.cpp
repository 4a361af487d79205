/*
 * Places an object on a skeleton's bone as drawn, both in its step and when an animation
 * completes. Constraints run in the late step and send their angle back through the mirror's
 * skeleton.
 */
#include "platform/skeleton/bone_mirror.h"

#include "platform/skeleton/skeleton.h"

Ref<Skeleton> BoneMirror::Source() const {
    if (!m_Source && Owner().Parent()) m_Source = Owner().Parent()->GetInParents<Skeleton>();
    return m_Source;
}

Vec2 BoneMirror::UnflippedPosition() const {
    // `Bone` has already applied the flips, and multiplying by the same ±1 again cancels them.
    return Source()->Bone(BoneName()).position * Source()->Mirror();
}

void BoneMirror::OnCreate() {
    Source()->State().Subscribe(*this);
    MoveToBone();
}

void BoneMirror::MoveToBone() {
    if (!IsEnabled()) return;
    const Skeleton& skeleton = *Source();
    const BonePose bone = skeleton.DrawnBone(BoneName());
    const Vec2 mirror = skeleton.Mirror();
    Owner().SetPosition(skeleton.Owner().LocalToWorld(Vec3(bone.position, 0)));
    // One flip reverses the sense of turning, two restore it: 30° becomes −30° under `flipX`
    // alone.
    Owner().SetRotation(skeleton.Owner().Rotation() + Vec3(0, 0, bone.angle * mirror.x * mirror.y));
}

void BoneMirror::Lint() {
    if (!Source() || !Source()->HasBone(BoneName())) ReportFault("Bone not found: {}", BoneName());
}

void BoneConstraint::LateStep() {
    const BoneMirror& mirror = *Sibling<BoneMirror>();
    // Later turns start from the constraint's own last result.
    m_Angle = Constrain(m_Angle ? *m_Angle : mirror.Source()->Bone(mirror.BoneName()).localAngle);
    mirror.Source()->DriveBone(mirror.BoneName(), m_Angle);
}

void BoneConstraint::OnDisable() {
    const Ref<BoneMirror> mirror = Sibling<BoneMirror>();
    if (m_Angle && mirror && mirror->Source()) mirror->Source()->DriveBone(mirror->BoneName(), std::nullopt);
    m_Angle.reset();
}
