#pragma once
/// Bezier curves, along which pipes and tubes are laid. `t` runs from 0 at the first point to 1 at the last.

#include <vector>

#include "platform/scene/transform.h"

namespace BezierUtil {

Vec3 BezierCurve(Vec3 p0, Vec3 p1, float t);
Vec3 BezierCurve(Vec3 p0, Vec3 p1, Vec3 p2, float t);
Vec3 BezierCurve(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
/// Of any degree. An empty list is a content fault.
Vec3 BezierCurve(std::vector<Vec3> p, float t);

Vec3 GetDerivative(Vec3 p0, Vec3 p1, Vec3 p2, float t);
/// Unlike the quadratic, this one stops at the curve's ends.
Vec3 GetDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

/// The derivative, turned and scaled as `transform` is.
Vec3 GetVelocity(Vec3 p0, Vec3 p1, Vec3 p2, float t, const Transform& transform);
Vec3 GetVelocity(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t, const Transform& transform);
Vec3 GetDirection(Vec3 p0, Vec3 p1, Vec3 p2, float t, const Transform& transform);
Vec3 GetDirection(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t, const Transform& transform);

/// Degrees from straight down. The sign is that of the turn about the up axis, so a flat curve's is never negative.
float GetAngle(Vec3 p0, Vec3 p1, Vec3 p2, float t, const Transform& transform);
/// Degrees from the right, signed likewise.
float GetAngle(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t, const Transform& transform);

}  // namespace BezierUtil
