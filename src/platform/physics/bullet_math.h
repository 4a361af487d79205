/// Conversions between glm's types and Bullet's, for this folder's sources only.
#pragma once

#include <LinearMath/btTransform.h>

#include <glm/gtc/quaternion.hpp>

// btScalar is double only where BT_USE_DOUBLE_PRECISION is defined, and Bullet itself must be
// built the same way.
static_assert(sizeof(btScalar) == sizeof(double), "short ground rays miss long floors in single precision");

inline btVector3 ToBullet(const glm::dvec3& v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(const glm::dvec3& position, const glm::dquat& rotation) {
    // Bullet's quaternion takes w last.
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}

inline glm::dvec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline glm::dquat FromBullet(const btQuaternion& q) {
    // glm's constructor takes w first, so the order differs from the conversion above.
    return {q.w(), q.x(), q.y(), q.z()};
}
