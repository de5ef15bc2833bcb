/*
 * Converts colours between float and byte form, and rotations between quaternions, Euler degrees
 * and look directions. The rotation builders share `normalized`, whose zero result marks a
 * direction too short to use.
 */
#include "platform/core/Math.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Clamps, then rounds to nearest: 0.5 gives 127.5, stored as 128, and 1.2 gives 255.
std::uint8_t toByte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}
float wrapDegrees(float d) {
  d = std::fmod(d, 360.f);
  if (d < 0) d += 360.f;
  // `fmod` keeps the sign, so -90 becomes 270 above; a tiny negative plus 360 can round to exactly
  // 360, which must become 0.
  if (d >= 360.f) d -= 360.f;
  return d;
}
}  // namespace

Color32 Color::to32() const { return {toByte(r), toByte(g), toByte(b), toByte(a)}; }

Color lerp(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

Color32 lerp(const Color32& a, const Color32& b, float t) {
  return lerp(Color::from(a), Color::from(b), t).to32();
}

Vec3 normalized(const Vec3& v) {
  const float len = glm::length(v);
  if (len <= kNormalizeEpsilon) return Vec3(0);
  return v / len;
}

Quat angleAxis(float degrees, const Vec3& axis) {
  return glm::angleAxis(glm::radians(degrees), normalized(axis));
}

Quat eulerToQuat(const Vec3& d) {
  return angleAxis(d.y, kUp()) * angleAxis(d.x, kRight()) * angleAxis(d.z, kForward());
}

Vec3 quatToEuler(const Quat& q) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // glm is column-major: m[col][row].
  const float m12 = m[2][1];
  // Rounding can push the value just past 1, where `asin` would return NaN.
  const float sx = std::clamp(-m12, -1.f, 1.f);
  float x = std::asin(sx);
  float y, z;
  // Near x = ±90 degrees both `atan2` arguments approach zero, so y and z can no longer be told
  // apart.
  if (std::abs(sx) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: fold z into y.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)), wrapDegrees(glm::degrees(z))};
}

Quat lookRotation(const Vec3& forward, const Vec3& up) {
  const Vec3 z = normalized(forward);
  // No direction to face gives the identity rotation.
  if (z == Vec3(0)) return Quat(1, 0, 0, 0);
  Vec3 x = normalized(glm::cross(up, z));
  if (x == Vec3(0)) {
    // Forward parallel to up: choose another up so the result is still a rotation.
    const Vec3 altUp = std::abs(z.z) < 0.9f ? kForward() : kRight();
    x = normalized(glm::cross(altUp, z));
  }
  // Already unit length, since z and x are perpendicular unit vectors.
  const Vec3 y = glm::cross(z, x);
  glm::mat3 m(x, y, z);
  return glm::normalize(glm::quat_cast(m));
}

}  // namespace platform
