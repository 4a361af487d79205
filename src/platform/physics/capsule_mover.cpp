#include "platform/physics/capsule_mover.h"

#include "platform/physics/physics.h"
#include "platform/physics/slide.h"

namespace {

/// Covers the skin, and the rise of a slope under a standing start.
constexpr double kExtraReach = 0.1;
/// What summing a slide's pieces may lose of a fall that nothing stopped.
constexpr double kRoundingSlack = 1e-9;

}  // namespace

void CapsuleMover::Move(Vec3 distance) {
    if (!IsRunning() || Time::Delta() == 0) return;
    if (!std::isfinite(glm::length(distance))) ThrowFault("a capsule cannot move by a distance that is not finite");

    const Volume capsule = WorldVolume();
    const double reach = std::abs(distance.x) + std::abs(distance.y) + kExtraReach;
    const Extent within = capsule.Bounds().Grown({reach, reach, 0});
    const SlideResult slide = SlideCapsule(capsule, glm::dvec2(distance), Use<Physics>().ObstaclesFor(Owner(), within));

    m_Grounded = distance.y < 0 && slide.moved.y > distance.y + kRoundingSlack;
    const Vec3 before = Owner().Position();
    const Vec3 shift(slide.pushed + slide.moved, distance.z);
    if (shift != Vec3(0)) Owner().Translate(shift);

    // A move too small to change the object's position along an axis did not happen there. A hovering flyer whose
    // smoothing never quite reaches zero would otherwise seem to be on her way for ever, while she hangs still.
    const Vec3 after = Owner().Position();
    m_Velocity = Vec3(slide.moved, distance.z) / Time::Delta();
    for (int axis = 0; axis < 3; ++axis) {
        if (after[axis] == before[axis]) m_Velocity[axis] = 0;
    }
}

Volume CapsuleMover::WorldVolume() const {
    const Pose& pose = Owner().WorldPose();
    Volume volume = CapsuleShape::WorldVolume();
    volume.center = pose.position + pose.scale * glm::dvec3(center);
    volume.rotation = {1, 0, 0, 0};
    return volume;
}
