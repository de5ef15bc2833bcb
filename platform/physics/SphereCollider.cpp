/*
 * Sizes a Bullet sphere from the radius and the object's scale, with one helper behind both shape
 * and bounds so that they agree.
 */
#include "platform/physics/SphereCollider.hpp"

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletMath.hpp"

namespace platform {

namespace {
float scaledRadius(float radius, const Vec3& absScale) {
  // Radius 0.5 at scale (1, 3, 2) gives 0.5 * 3 = 1.5; a negative radius counts by its size.
  return std::abs(radius) * std::max({absScale.x, absScale.y, absScale.z});
}
}  // namespace

void SphereCollider::setRadius(float radius) {
  radius_ = radius;
  shapeChanged();
}

void SphereCollider::fitShape(std::unique_ptr<btCollisionShape>& shape,
                              const Vec3& absScale) const {
  // A sphere is all margin: its surface is exact without any adjustment.
  if (!shape) shape = std::make_unique<btSphereShape>(1.f);
  // An existing sphere is resized in place, so a change of scale alone allocates nothing here.
  static_cast<btSphereShape&>(*shape).setUnscaledRadius(scaledRadius(radius_, absScale));
}

Bounds SphereCollider::shapeBounds(const Vec3& origin, const Quat& /*rotation*/,
                                   const Vec3& absScale) const {
  return {origin, Vec3(scaledRadius(radius_, absScale))};
}

}  // namespace platform
