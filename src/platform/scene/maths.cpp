/*
 * Provides the angle, stepping and smoothing sums of game logic. The public overloads for numbers
 * and vectors share the templates `Damp` and `Approach`, and `Damp` takes its step from the game's
 * frame time, so its callers pass no time themselves.
 */
#include "platform/scene/maths.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/clock.h"

namespace {

/// Below this distance two points are one.
constexpr float kSamePlace = 1e-5f;

template <class T>
T Damp(T from, T to, T& velocity, float smoothTime, float maxSpeed) {
    const float delta = Time::Delta();
    if (delta == 0) return from;

    // The exact step of a critically damped spring, towards a target no farther than the speed allows.
    smoothTime = std::max(smoothTime, 0.0001f);
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * delta);
    T offset = from - to;
    const float reach = maxSpeed * smoothTime;
    const float distance = glm::length(offset);
    // With a speed of 10 and a time of 0.5 the reach is 5, so an offset of 20 is cut to 5 and
    // `chased` lies 5 away. Without a limit the reach is infinite and nothing is cut.
    if (distance > reach) offset *= reach / distance;
    const T chased = from - offset;
    const T pull = (velocity + stiffness * offset) * delta;
    const T next = chased + (offset + pull) * decay;
    velocity = (velocity - stiffness * pull) * decay;

    // Positive when `next` lies beyond `to`, as seen from `from`. The speed is then dropped, or it
    // would carry the value on next frame.
    const bool overshot = glm::dot(to - from, next - to) > 0;
    if (overshot) velocity = T(0);
    return overshot ? to : next;
}

template <class T>
T Approach(T from, T to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The second test matters for a negative step, which moves away from `to`: equal points would
    // otherwise divide zero by zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

}  // namespace

float SignedDegrees(float degrees) {
    // 270 gives −90. 540 gives −180, which the next line turns into 180.
    const float wrapped = std::remainder(degrees, 360.0f);
    return wrapped == -180 ? 180 : wrapped;
}

float AngleBetween(Vec3 a, Vec3 b) {
    if (a == Vec3(0) || b == Vec3(0)) return 0;
    // Needs no unit vectors, and stays accurate for nearly parallel ones, where an arc cosine
    // would not.
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) / kRadiansPerDegree;
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-6f ? vector / length : Vec3(0);
}

float MoveTowards(float from, float to, float maxStep) {
    return Approach(from, to, maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return Approach(from, to, maxStep);
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float maxSpeed) {
    return Damp(from, to, velocity, smoothTime, maxSpeed);
}

Vec2 SmoothDamp(Vec2 from, Vec2 to, Vec2& velocity, float smoothTime, float maxSpeed) {
    return Damp(from, to, velocity, smoothTime, maxSpeed);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float maxSpeed) {
    return Damp(from, to, velocity, smoothTime, maxSpeed);
}

bool SamePlace(Vec2 a, Vec2 b) {
    return glm::distance(a, b) < kSamePlace;
}

bool SamePlace(Vec3 a, Vec3 b) {
    return glm::distance(a, b) < kSamePlace;
}
