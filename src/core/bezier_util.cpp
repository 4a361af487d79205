/*
 * Evaluates Bezier curves and what follows from their slope. Points are blended in the curve's own
 * space, and a derivative is itself a Bezier curve one degree lower, over the differences of
 * neighbouring points, so it reuses the same blending. Velocity, direction and angle are each
 * built on the one before, and the transform enters at the velocity.
 */
#include "core/bezier_util.h"

#include "platform/scene/fault.h"

namespace BezierUtil {

namespace {

constexpr Vec3 kDown{0, -1, 0};
constexpr Vec3 kRight{1, 0, 0};

// A velocity has a direction but no place, so the transform's position is left out. The scale acts
// first, along the unrotated axes.
Vec3 TurnAndScale(Vec3 vector, const Transform& transform) {
    return transform.Rotate(transform.Scale() * vector);
}

// The sign comes from the y of the cross product. For `kRight` that is −direction.z, so a curve
// leaning towards +z gets a negative angle.
float AngleFrom(Vec3 axis, Vec3 direction) {
    return AngleBetween(axis, direction) * Sign(glm::cross(axis, direction).y);
}

}  // namespace

Vec3 BezierCurve(Vec3 p0, Vec3 p1, float t) {
    return (1 - t) * p0 + t * p1;
}

Vec3 BezierCurve(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    const float u = 1 - t;
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

Vec3 BezierCurve(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Vec3 BezierCurve(std::vector<Vec3> p, float t) {
    // Each pass blends neighbours in place and drops the last point. With x of 0, 2, 4 and t = 0.5
    // the list becomes 1, 3 and then 2.
    for (; p.size() > 1; p.pop_back()) {
        for (std::size_t i = 0; i + 1 < p.size(); ++i) p[i] = BezierCurve(p[i], p[i + 1], t);
    }
    return At(p, 0);
}

Vec3 GetDerivative(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    return 2.0f * BezierCurve(p1 - p0, p2 - p1, t);
}

Vec3 GetDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    return 3.0f * BezierCurve(p1 - p0, p2 - p1, p3 - p2, glm::clamp(t, 0.0f, 1.0f));
}

Vec3 GetVelocity(Vec3 p0, Vec3 p1, Vec3 p2, float t, const Transform& transform) {
    return TurnAndScale(GetDerivative(p0, p1, p2, t), transform);
}

Vec3 GetVelocity(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t, const Transform& transform) {
    return TurnAndScale(GetDerivative(p0, p1, p2, p3, t), transform);
}

Vec3 GetDirection(Vec3 p0, Vec3 p1, Vec3 p2, float t, const Transform& transform) {
    return Normalized(GetVelocity(p0, p1, p2, t, transform));
}

Vec3 GetDirection(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t, const Transform& transform) {
    return Normalized(GetVelocity(p0, p1, p2, p3, t, transform));
}

float GetAngle(Vec3 p0, Vec3 p1, Vec3 p2, float t, const Transform& transform) {
    return AngleFrom(kDown, GetDirection(p0, p1, p2, t, transform));
}

float GetAngle(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t, const Transform& transform) {
    return AngleFrom(kRight, GetDirection(p0, p1, p2, p3, t, transform));
}

}  // namespace BezierUtil
