#pragma once
/// Vectors, colours and the small sums that game logic does with them. Angles are in degrees.

#include <limits>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// Red, green, blue and alpha from 0 to 1. Content writes "#rrggbb", "#rrggbbaa" or a list.
using Color = glm::vec4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRadiansPerDegree = kPi / 180;

/// −1 below zero, otherwise +1: there is always a direction.
inline float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

/// How far `elapsed` is through `span`, unclamped. An empty span is over at once.
inline float Progress(float elapsed, float span) {
    return span == 0 ? 1 : elapsed / span;
}

/// Blends from `from` to `to`, and stops at both ends.
template <class T>
T Lerp(const T& from, const T& to, float fraction) {
    return fraction >= 1 ? to : from + (to - from) * glm::max(fraction, 0.0f);
}

/// The same angle within (−180, 180].
float SignedDegrees(float degrees);

/// The unsigned angle between two directions; 0 if either has no length.
float AngleBetween(Vec3 a, Vec3 b);

/// The vector at length 1, or zero if it has no length.
Vec3 Normalized(Vec3 vector);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

inline constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();

/// One frame of a critically damped approach, never past `to`. While the game is paused nothing changes, `velocity`
/// included. With a `maxSpeed`, a far target is chased no faster than that: the pull is as if it were no more than
/// `maxSpeed × smoothTime` away.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float maxSpeed = kNoSpeedLimit);
Vec2 SmoothDamp(Vec2 from, Vec2 to, Vec2& velocity, float smoothTime, float maxSpeed = kNoSpeedLimit);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float maxSpeed = kNoSpeedLimit);

/// Whether two points are the same place as far as the game can tell: closer than a hundred-thousandth of a unit.
bool SamePlace(Vec2 a, Vec2 b);
bool SamePlace(Vec3 a, Vec3 b);
