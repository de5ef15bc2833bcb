#pragma once
// Vector maths in the game's convention: left-handed, y up, a camera looks along its own +z,
// Euler angles in degrees applied z first, then x, then y.
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// 8-bit RGBA, as designers set colours in scenes.
struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Color32&) const = default;
};

// Floating-point RGBA in 0..1.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;
  bool operator==(const Color&) const = default;
  static Color from(Color32 c) { return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f}; }
  Color32 to32() const;
};

Color lerp(const Color& a, const Color& b, float t);
Color32 lerp(const Color32& a, const Color32& b, float t);

inline constexpr float kNormalizeEpsilon = 0.00001f;

// Vectors of length 0.00001 or less normalise to zero instead of to NaN.
Vec3 normalized(const Vec3& v);

// Rotation from Euler degrees: Ry * Rx * Rz.
Quat eulerToQuat(const Vec3& degrees);
// Euler degrees in [0, 360) of a rotation, inverse of eulerToQuat.
Vec3 quatToEuler(const Quat& q);
// z = normalise(forward), x = normalise(up x z), y = z x x.
Quat lookRotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0));
Quat angleAxis(float degrees, const Vec3& axis);

inline Vec3 kForward() { return {0, 0, 1}; }
inline Vec3 kUp() { return {0, 1, 0}; }
inline Vec3 kRight() { return {1, 0, 0}; }

}  // namespace platform
