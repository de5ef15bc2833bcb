#pragma once
// Conversions between the game's maths types and Bullet's; private to the physics folder.
#include <btBulletCollisionCommon.h>

#include "platform/core/Math.hpp"

namespace platform {

// Shapes keep a thin skin: Bullet's default 0.04 would swallow the game's 0.05 probes.
inline constexpr float kCollisionMargin = 0.001f;

inline btVector3 toBullet(const Vec3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBullet(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 fromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

}  // namespace platform
