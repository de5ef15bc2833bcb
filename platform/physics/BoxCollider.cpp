/*
 * Fits a Bullet box to the collider's size and scale, and computes the world box around it. The
 * shape is made once and then resized in place.
 */
#include "platform/physics/BoxCollider.hpp"

#include "platform/physics/BulletMath.hpp"

namespace platform {

void BoxCollider::setSize(const Vec3& size) {
  size_ = size;
  shapeChanged();
}

void BoxCollider::fitShape(std::unique_ptr<btCollisionShape>& shape, const Vec3& absScale) const {
  if (!shape) {
    shape = std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f));
    shape->setMargin(kCollisionMargin);
  }
  // The margin is part of the box's half size, not added around it.
  const Vec3 inner = glm::max(glm::abs(size_) * 0.5f * absScale - kCollisionMargin, Vec3(0));
  // The clamp to 0 keeps a box thinner than twice the margin from getting a negative half size.
  static_cast<btBoxShape&>(*shape).setImplicitShapeDimensions(toBullet(inner));
}

Bounds BoxCollider::shapeBounds(const Vec3& origin, const Quat& rotation,
                                const Vec3& absScale) const {
  const glm::mat3 r = glm::mat3_cast(rotation);
  // Absolute values add up each local axis's reach: a unit cube turned 45 degrees about y reaches
  // about 0.707 along x and z.
  const glm::mat3 absR(glm::abs(r[0]), glm::abs(r[1]), glm::abs(r[2]));
  return {origin, absR * (glm::abs(size_) * 0.5f * absScale)};
}

}  // namespace platform
